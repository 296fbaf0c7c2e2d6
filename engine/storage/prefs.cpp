/*
 * Answers reads from a map in memory and collects changes in pending_ until a commit writes them.
 * Reads, sets and deletions reach the map through values(), which opens the database first if
 * needed. Save runs at the end of a frame, at shutdown and after teardown, and has Commit write
 * the changes together with the staged save files. pending_.sets points at entries of the map, so
 * code that removes an entry must drop its pointer too.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/storage/data_files.h"
#include "engine/storage/fault_injection.h"
#include "engine/storage/save_recovery.h"
#include "engine/storage/save_status.h"

namespace engine {

Prefs::Prefs(Engine& engine) : Service(engine) {}

Prefs::~Prefs() = default;

PrefMap& Prefs::values()
{
    // Opened on first use so that engines which never touch preferences
    // or save files never create the file.
    if (!database_) Open();
    return values_;
}

void Prefs::Open()
{
    const std::filesystem::path& folder = engine().options().dataDir;
    // If this throws because the file is locked, database_ stays null and the next call to
    // values() tries again.
    auto opened = PrefsDatabase::Open(folder);
    database_ = std::move(opened.database);
    values_ = std::move(opened.values);
    if (folder.empty()) return;
    if (!database_->onDisk()) {
        engine().Get<SaveStatus>().Post(SaveNotice::NotSavedThisRun);
        return;
    }
    FinishCommittedRenames(folder, opened.renames);
}

bool Prefs::savesToDisk()
{
    values();
    return database_->onDisk();
}

template <class T>
T Prefs::Get(std::string_view key, T def)
{
    const PrefMap& all = values();
    const auto it = all.find(key);
    if (it == all.end()) return def;
    // Gives null when the stored value is of another kind, which leads to the default.
    const T* value = std::get_if<T>(&it->second.value);
    return value ? *value : def;
}

int Prefs::GetInt(std::string_view key, int def) { return Get(key, def); }

float Prefs::GetFloat(std::string_view key, float def) { return Get(key, def); }

std::string Prefs::GetString(std::string_view key, std::string def) { return Get(key, std::move(def)); }

void Prefs::Load() { values(); }

void Prefs::Set(std::string_view key, PrefValue value)
{
    PrefMap& all = values();
    auto it = all.find(key);
    // The comparison covers the kind as well: int 1 over float 1.0 counts as a change.
    if (it != all.end() && it->second.value == value) return;
    if (it != all.end()) it->second.value = std::move(value);
    else it = all.emplace(std::string(key), StoredPref{std::move(value)}).first;
    // An entry is listed once. Setting a key to 1 and then 2 in a frame writes one row holding 2,
    // since the commit reads the value through the pointer.
    if (it->second.pending) return;
    it->second.pending = true;
    pending_.sets.push_back(&*it);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value)) {
        std::cerr << "prefs: refusing to store a non-finite value for '" << key << "'\n";
        return;
    }
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) { return values().contains(key); }

void Prefs::DeleteKey(std::string_view key)
{
    PrefMap& all = values();
    const auto it = all.find(key);
    if (it == all.end()) return;
    // Must come before the erase below, which would leave the pointer dangling. A key set again
    // later in the frame survives, because the database runs deletions before sets.
    if (it->second.pending) std::erase(pending_.sets, &*it);
    pending_.erased.emplace_back(it->first);
    all.erase(it);
}

void Prefs::DeleteAll()
{
    values().clear();
    // Deleting every row makes the single deletions needless; sets made after this call are still
    // written, as the commit clears the table first.
    pending_.clearAll = true;
    pending_.erased.clear();
    pending_.sets.clear();
}

void Prefs::Save()
{
    const bool filesWaiting = files_ && files_->HasStaged();
    if (!database_ || (pending_.empty() && !filesWaiting)) return;
    if (!Commit()) return;
    auto& status = engine().Get<SaveStatus>();
    if (!status.failing()) return;
    std::cerr << "saving: the game is saved again\n";
    status.SaveWorked();
}

// The preferences, the record of the renames and then the renames: a frame's
// changes all land, or none do and they wait for the next try.
bool Prefs::Commit()
{
    const double now = engine().time().time;
    const std::vector<FileRename>* renames = nullptr;
    if (files_ && files_->HasStaged()) {
        // The temporaries must be complete before the database records renames that depend on
        // them.
        if (const std::error_code ec = files_->PrepareCommit()) {
            CommitFailed(ec.message());
            return false;
        }
        renames = &files_->record();
    }
    if (fault_injection::DiskFull(now)) {
        CommitFailed("database or disk is full");
        return false;
    }
    try {
        database_->Commit(pending_, renames);
    } catch (const SqliteError& e) {
        CommitFailed(e.what());
        return false;
    }
    // A kill here falls between the recorded renames and the renames themselves, the state that
    // Open finishes at the next start.
    fault_injection::AfterDiskWrite(now);
    ++commits_;
    // Reached only after a successful commit. After a failure the flags and lists stay as they
    // are, so the next try writes the same changes.
    for (auto* entry : pending_.sets) entry->second.pending = false;
    pending_.clearAll = false;
    pending_.erased.clear();
    pending_.sets.clear();
    if (renames) files_->FinishCommit();
    return true;
}

// Kept pending: the next frame tries again. One message per outage.
void Prefs::CommitFailed(std::string_view reason)
{
    auto& status = engine().Get<SaveStatus>();
    if (status.failing()) return;
    std::cerr << "saving: cannot save the game (" << reason
              << "); the last saved progress is kept and saving is tried again\n";
    status.SaveFailed();
}

void Prefs::OnPhase(Phase phase)
{
    if (phase == Phase::EndOfFrame) Save();
}

void Prefs::Shutdown() { Save(); }

// Picks up changes made after Shutdown; with nothing waiting, Save returns at once.
void Prefs::AfterTeardown() { Save(); }

}  // namespace engine
