#include "engine/storage/prefs_database.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <limits>

#include "engine/storage/bad_copy.h"

namespace engine {

namespace {

constexpr std::string_view kKindNames[] = {"int", "float", "string"};
constexpr const char* kCreatePrefs = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)";
constexpr const char* kCreateRecord = "CREATE TABLE IF NOT EXISTS pending_renames(target TEXT PRIMARY KEY, temporary TEXT)";

// Past float's range a stored number reads as an infinity, which readers
// refuse, instead of an undefined conversion.
float ToFloat(double v)
{
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (v < std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Past int's range a stored int reads as the nearest int, told with its key,
// as the game's own readers clamp what they cannot hold.
int ToInt(std::string_view key, long long v)
{
    const long long used = std::clamp<long long>(v, INT_MIN, INT_MAX);
    if (used != v)
        std::cerr << "prefs: the stored value of '" << key << "' (" << v
                  << ") is outside what the game can hold; using " << used << '\n';
    return static_cast<int>(used);
}

std::optional<PrefValue> ReadValue(const SqliteStatement& row, std::string_view key, std::string_view kind)
{
    const int type = row.ColumnType(2);
    if (kind == "int" && type == SQLITE_INTEGER) return PrefValue(ToInt(key, row.ColumnInt(2)));
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) return PrefValue(ToFloat(row.ColumnDouble(2)));
    if (kind == "string" && type == SQLITE_TEXT) return PrefValue(row.ColumnText(2));
    return std::nullopt;
}

void BindValue(SqliteStatement& statement, const PrefValue& value)
{
    statement.Bind(2, kKindNames[value.index()]);
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) statement.Bind(3, static_cast<long long>(v));
            else if constexpr (std::is_same_v<V, float>) statement.Bind(3, static_cast<double>(v));
            else statement.Bind(3, std::string_view(v));
        },
        value);
}

PrefMap LoadAll(SqliteDb& db)
{
    PrefMap values;
    SqliteStatement rows = db.Prepare("SELECT key, kind, value FROM prefs");
    while (rows.Step()) {
        std::string key = rows.ColumnText(0);
        const std::string kind = rows.ColumnText(1);
        if (auto value = ReadValue(rows, key, kind)) values.emplace(std::move(key), StoredPref{std::move(*value)});
        else std::cerr << "prefs: ignoring key '" << key << "': its value does not fit kind '" << kind << "'\n";
    }
    return values;
}

// The record of renames, when the file has one (an older save has none).
std::vector<RecordedRename> LoadRecord(SqliteDb& db)
{
    std::vector<RecordedRename> renames;
    SqliteStatement exists =
        db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'pending_renames'");
    if (!exists.Step() || exists.ColumnInt(0) == 0) return renames;
    SqliteStatement rows = db.Prepare("SELECT target, temporary FROM pending_renames");
    while (rows.Step()) renames.push_back({rows.ColumnText(0), rows.ColumnText(1)});
    return renames;
}

void CheckIntegrity(SqliteDb& db)
{
    SqliteStatement check = db.Prepare("PRAGMA quick_check");
    if (!check.Step() || check.ColumnText(0) != "ok") throw SqliteError("integrity check failed", SQLITE_CORRUPT);
}

// A prefs table that lacks the store's columns.
void CheckShape(SqliteDb& db)
{
    SqliteStatement exists = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (exists.Step() && exists.ColumnInt(0) > 0) db.Prepare("SELECT key, kind, value FROM prefs LIMIT 0");
}

SqliteDb OpenWritable(const std::string& path)
{
    SqliteDb db(path);
    db.SetBusyTimeout(PrefsDatabase::kOpenWaitMilliseconds);
    // Read before anything is written, so a file that is locked, damaged or
    // not the store's fails with the file as it was.
    CheckIntegrity(db);
    CheckShape(db);
    db.Exec("PRAGMA journal_mode=WAL");
    // A commit is a write to the log, with no disk sync: it is atomic and
    // survives a kill of the process; a power cut may lose the last commits.
    db.Exec("PRAGMA synchronous=NORMAL");
    db.Exec(kCreatePrefs);
    db.Exec(kCreateRecord);
    // While playing, a commit that finds the file locked is retried next frame.
    db.SetBusyTimeout(0);
    return db;
}

// A folder that cannot hold the log files still lets the file be read as it
// stands.
PrefMap LoadReadOnly(const std::string& path)
{
    try {
        SqliteDb db(path, SqliteDb::Mode::ReadOnly);
        db.SetBusyTimeout(PrefsDatabase::kOpenWaitMilliseconds);
        CheckIntegrity(db);
        return LoadAll(db);
    } catch (const SqliteError& e) {
        if (e.IsBusy() || e.IsCorruption()) throw;
    }
    SqliteDb db(path, SqliteDb::Mode::Immutable);
    CheckIntegrity(db);
    return LoadAll(db);
}

// A log left beside the bad file goes with it: a fresh database must not
// replay it.
void KeepAside(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto bad = KeepBadCopy(file, ec);
    if (!bad) {
        std::cerr << "prefs: cannot keep " << file.string() << " aside (" << ec.message() << ")\n";
        return;
    }
    std::cerr << "prefs: kept as " << bad->filename().string() << '\n';
    std::filesystem::path wal = file;
    wal += "-wal";
    std::filesystem::path badWal = *bad;
    badWal += "-wal";
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, badWal, ec);
    std::filesystem::path shm = file;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
}

[[noreturn]] void ThrowLocked(const std::filesystem::path& file)
{
    throw PrefsLockedError("the saved preferences " + file.string() + " stayed locked by another process for " +
                           std::to_string(PrefsDatabase::kOpenWaitMilliseconds / 1000) +
                           " s; close any other copy of the game or tool using it and start again. "
                           "Nothing was changed.");
}

PrefsDatabase::Opened OpenInMemory(PrefMap values = {})
{
    SqliteDb db(":memory:");
    db.Exec(kCreatePrefs);
    db.Exec(kCreateRecord);
    return {std::make_unique<PrefsDatabase>(std::move(db), false), std::move(values), {}};
}

PrefsDatabase::Opened OpenFresh(const std::filesystem::path& file)
{
    try {
        return {std::make_unique<PrefsDatabase>(OpenWritable(file.string()), true), {}, {}};
    } catch (const SqliteError& e) {
        std::cerr << "prefs: cannot create " << file.string() << " (" << e.what()
                  << "); preferences will not be saved this run\n";
    }
    return OpenInMemory();
}

}  // namespace

PrefsDatabase::PrefsDatabase(SqliteDb db, bool onDisk)
    : db_(std::move(db)),
      onDisk_(onDisk),
      begin_(db_.Prepare("BEGIN IMMEDIATE")),
      commit_(db_.Prepare("COMMIT")),
      rollback_(db_.Prepare("ROLLBACK")),
      // An update in place keeps the row and its key's index entry, so a commit
      // rewrites one page of the table rather than two.
      upsert_(db_.Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      erase_(db_.Prepare("DELETE FROM prefs WHERE key = ?1")),
      eraseAll_(db_.Prepare("DELETE FROM prefs")),
      clearRecord_(db_.Prepare("DELETE FROM pending_renames")),
      record_(db_.Prepare("INSERT INTO pending_renames(target, temporary) VALUES(?1, ?2)")),
      // A commit that lists renames is flushed to the disk; the others, the
      // many frames that only move numbers, are not.
      syncFully_(db_.Prepare("PRAGMA synchronous=FULL")),
      syncNormally_(db_.Prepare("PRAGMA synchronous=NORMAL"))
{
}

PrefsDatabase::Opened PrefsDatabase::Open(const std::filesystem::path& dataDir)
{
    if (dataDir.empty()) return OpenInMemory();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "prefs: cannot create " << dataDir.string() << " (" << ec.message()
                  << "); preferences will not be saved this run\n";
        return OpenInMemory();
    }
    const std::filesystem::path file = dataDir / "prefs.db";
    const std::string path = file.string();
    try {
        SqliteDb db = OpenWritable(path);
        PrefMap values = LoadAll(db);
        std::vector<RecordedRename> renames = LoadRecord(db);
        return Opened{std::make_unique<PrefsDatabase>(std::move(db), true), std::move(values), std::move(renames)};
    } catch (const SqliteError& e) {
        if (e.IsBusy()) ThrowLocked(file);
        if (e.IsCorruption()) {
            std::cerr << "prefs: " << path << " is unreadable (" << e.what() << "); starting with fresh preferences\n";
            KeepAside(file);
            return OpenFresh(file);
        }
        std::cerr << "prefs: " << path << " cannot be written (" << e.what() << ")\n";
    }
    try {
        PrefMap values = LoadReadOnly(path);
        std::cerr << "prefs: your progress is loaded but will not be saved this run\n";
        return OpenInMemory(std::move(values));
    } catch (const SqliteError& e) {
        if (e.IsBusy()) ThrowLocked(file);
        std::cerr << "prefs: " << path << " cannot be read either (" << e.what()
                  << "); starting with fresh preferences that will not be saved this run\n";
    }
    return OpenInMemory();
}

void PrefsDatabase::Commit(const PrefChanges& changes, const std::vector<FileRename>* renames)
{
    const bool flush = renames && !renames->empty();
    if (flush) syncFully_.Run();
    try {
        begin_.Run();
        try {
            if (changes.clearAll) eraseAll_.Run();
            for (const std::string& key : changes.erased) erase_.Bind(1, key).Run();
            for (const auto* entry : changes.sets) {
                upsert_.Bind(1, entry->first);
                BindValue(upsert_, entry->second.value);
                upsert_.Run();
            }
            if (renames) WriteRecord(*renames);
            commit_.Run();
        } catch (const SqliteError&) {
            try {
                rollback_.Run();
            } catch (const SqliteError&) {
                // Nothing left to roll back: the failed statement ended the transaction.
            }
            throw;
        }
    } catch (const SqliteError&) {
        if (flush) syncNormally_.Run();
        throw;
    }
    if (flush) syncNormally_.Run();
}

void PrefsDatabase::WriteRecord(const std::vector<FileRename>& renames)
{
    clearRecord_.Run();
    for (const FileRename& rename : renames) record_.Bind(1, rename.target).Bind(2, rename.temporary).Run();
}

}  // namespace engine
