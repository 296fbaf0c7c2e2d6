#include "engine/storage/prefs_database.h"

#include <climits>
#include <iostream>

namespace engine {

namespace {

constexpr const char* kInMemory = ":memory:";
constexpr std::string_view kKindNames[] = {"int", "float", "string"};

std::optional<PrefValue> ReadValue(const SqliteStatement& row, std::string_view kind)
{
    const int type = row.ColumnType(2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const long long v = row.ColumnInt(2);
        if (v >= INT_MIN && v <= INT_MAX) return PrefValue(static_cast<int>(v));
    }
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        return PrefValue(static_cast<float>(row.ColumnDouble(2)));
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

// The old file and its journal files go, so the fresh database cannot pick
// up a write-ahead log that belonged to the bad one.
void MoveAside(const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::rename(file, std::filesystem::path(file) += ".bad", ec);
    if (ec) std::filesystem::remove(file, ec);
    std::filesystem::remove(std::filesystem::path(file) += "-wal", ec);
    std::filesystem::remove(std::filesystem::path(file) += "-shm", ec);
}

}  // namespace

SqliteDb PrefsDatabase::OpenTable(const std::string& path)
{
    SqliteDb db(path);
    db.Exec("PRAGMA journal_mode=WAL");
    // Every commit reaches the disk: a set survives a crash after its frame.
    db.Exec("PRAGMA synchronous=FULL");
    db.Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)");
    SqliteStatement check = db.Prepare("PRAGMA quick_check");
    if (!check.Step() || check.ColumnText(0) != "ok") throw SqliteError("integrity check failed");
    return db;
}

PrefsDatabase::PrefsDatabase(const std::string& path)
    : db_(OpenTable(path)),
      upsert_(db_.Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)")),
      erase_(db_.Prepare("DELETE FROM prefs WHERE key = ?1")),
      eraseAll_(db_.Prepare("DELETE FROM prefs"))
{
}

PrefMap PrefsDatabase::LoadAll()
{
    PrefMap values;
    SqliteStatement rows = db_.Prepare("SELECT key, kind, value FROM prefs");
    while (rows.Step()) {
        std::string key = rows.ColumnText(0);
        const std::string kind = rows.ColumnText(1);
        if (auto value = ReadValue(rows, kind)) values.emplace(std::move(key), std::move(*value));
        else std::cerr << "prefs: ignoring key '" << key << "': its value does not fit kind '" << kind << "'\n";
    }
    return values;
}

PrefsDatabase::Opened PrefsDatabase::Open(const std::filesystem::path& dataDir)
{
    const auto open = [](const std::string& path) {
        std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(path));
        PrefMap values = database->LoadAll();
        return Opened{std::move(database), std::move(values)};
    };
    if (dataDir.empty()) return open(kInMemory);

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "prefs: cannot create " << dataDir.string() << " (" << ec.message()
                  << "); preferences will not be saved this run\n";
        return open(kInMemory);
    }
    const std::filesystem::path file = dataDir / "prefs.db";
    try {
        return open(file.string());
    } catch (const SqliteError& e) {
        std::cerr << "prefs: " << file.string() << " is unreadable (" << e.what()
                  << "); kept as prefs.db.bad, starting with fresh preferences\n";
    }
    MoveAside(file);
    try {
        return open(file.string());
    } catch (const SqliteError& e) {
        std::cerr << "prefs: cannot create " << file.string() << " (" << e.what()
                  << "); preferences will not be saved this run\n";
    }
    return open(kInMemory);
}

void PrefsDatabase::Commit(const PrefChanges& changes)
{
    db_.Exec("BEGIN IMMEDIATE");
    try {
        if (changes.clearAll) eraseAll_.Run();
        for (const auto& [key, value] : changes.keys) {
            SqliteStatement& statement = value ? upsert_ : erase_;
            statement.Bind(1, std::string_view(key));
            if (value) BindValue(statement, *value);
            statement.Run();
        }
        db_.Exec("COMMIT");
    } catch (const SqliteError&) {
        db_.TryExec("ROLLBACK");
        throw;
    }
}

}  // namespace engine
