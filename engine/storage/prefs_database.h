#pragma once
// The preferences table on disk: opening (with recovery from a bad file),
// loading every row and committing a batch of changes in one transaction,
// together with the record of the save files' renames that a commit still
// has to be followed by.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/sqlite_db.h"

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

struct StoredPref {
    PrefValue value;
    // Set since the last commit, and listed in PrefChanges::sets.
    bool pending = false;
};
using PrefMap = std::map<std::string, StoredPref, std::less<>>;

// What the next commit writes: the table emptied first when clearAll, then
// the erased keys, then the sets. The lists keep their storage from commit to
// commit, so a frame's changes cost no heap allocation.
struct PrefChanges {
    bool clearAll = false;
    std::vector<std::string> erased;
    // Entries of the store's map (its nodes stay put), each listed once.
    std::vector<PrefMap::value_type*> sets;

    bool empty() const { return !clearAll && erased.empty() && sets.empty(); }
};

// A save file's new content waiting in its temporary file to be renamed
// over it, as the record in prefs.db lists it: plain names inside the data
// folder. An empty temporary stands for a removal of the target.
struct FileRename {
    std::string_view target;
    std::string_view temporary;
};

// A rename the record listed when the database was opened.
struct RecordedRename {
    std::string target;
    std::string temporary;
};

// Another process kept prefs.db locked for longer than the store waits at
// start. Every file was left as it was.
class PrefsLockedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrefsDatabase {
public:
    struct Opened;

    // How long opening waits for another process's lock on prefs.db.
    static constexpr int kOpenWaitMilliseconds = 3000;

    // Opens <dataDir>/prefs.db, or a private in-memory store when dataDir is
    // empty. Only a file SQLite reports as not a database or corrupt counts
    // as unreadable: it is kept aside under a name of its own (prefs.db.bad,
    // prefs.db.bad.2, ...) and a fresh one started. A file that cannot be
    // written is loaded read-only and the store lives in memory for this run.
    // Throws PrefsLockedError when the file stays locked.
    static Opened Open(const std::filesystem::path& dataDir);

    // Over an open connection whose prefs and record tables exist.
    PrefsDatabase(SqliteDb db, bool onDisk);

    // Writes the changes and, when renames is given, replaces the record of
    // renames with it (an empty list clears it), in one transaction. A record
    // that lists renames is flushed to disk before this returns, so the
    // renames it is followed by never outlive it on a power cut. Throws
    // SqliteError; the transaction is rolled back first.
    void Commit(const PrefChanges& changes, const std::vector<FileRename>* renames = nullptr);

    // Whether commits reach a file (false for the store of a run that saves nothing).
    bool onDisk() const { return onDisk_; }

private:
    void WriteRecord(const std::vector<FileRename>& renames);

    SqliteDb db_;
    bool onDisk_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
    SqliteStatement clearRecord_;
    SqliteStatement record_;
    SqliteStatement syncFully_;
    SqliteStatement syncNormally_;
};

struct PrefsDatabase::Opened {
    std::unique_ptr<PrefsDatabase> database;
    PrefMap values;
    // What the record listed: renames a kill may have cut short.
    std::vector<RecordedRename> renames;
};

}  // namespace engine
