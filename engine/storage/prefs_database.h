#pragma once
// The preferences table on disk: opening (with recovery from a bad file),
// loading every row and committing a batch of changes in one transaction.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/sqlite_db.h"

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

struct PrefChanges {
    bool clearAll = false;
    // A key mapped to nullopt is deleted.
    std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

    bool empty() const { return !clearAll && keys.empty(); }
};

class PrefsDatabase {
public:
    struct Opened;

    // Opens <dataDir>/prefs.db, or a private in-memory store when dataDir is
    // empty. An unreadable file is moved aside as prefs.db.bad and a fresh one
    // started; if even that fails, the store lives in memory for this run.
    static Opened Open(const std::filesystem::path& dataDir);

    // Throws SqliteError; the transaction is rolled back first.
    void Commit(const PrefChanges& changes);

private:
    explicit PrefsDatabase(const std::string& path);
    static SqliteDb OpenTable(const std::string& path);
    PrefMap LoadAll();

    SqliteDb db_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
};

struct PrefsDatabase::Opened {
    std::unique_ptr<PrefsDatabase> database;
    PrefMap values;
};

}  // namespace engine
