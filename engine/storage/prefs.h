#pragma once
// The preferences store: small named ints, floats and strings kept in
// <data folder>/prefs.db.
//
// Reads come from an in-memory copy; sets update it at once and are written
// to the database in one transaction at the end of the frame (or by Save, or
// when the engine shuts down). A set of the value already stored changes
// nothing, and a frame with no change commits nothing.
//
// A commit goes to the write-ahead log without a disk sync: it is atomic, and
// once its frame has ended it survives a kill of the process at any instant
// (the log is in the operating system's cache). A power cut can lose the last
// moments of play but never corrupts the file.
//
// A get for a key stored as another kind returns the default. With no data
// folder, or one that cannot be written, the store lives in memory only.
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/storage/prefs_database.h"

namespace engine {

class Prefs : public Service {
public:
    explicit Prefs(Engine& engine);
    ~Prefs() override;

    int GetInt(std::string_view key, int def = 0);
    float GetFloat(std::string_view key, float def = 0);
    std::string GetString(std::string_view key, std::string def = "");

    void SetInt(std::string_view key, int value);
    // Non-finite values are refused with a message: they cannot be stored.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits pending sets now instead of at the end of the frame.
    void Save();

    // Opens the database now rather than on first use. Throws
    // PrefsLockedError when another process keeps it locked.
    void Load();
    // Transactions committed so far.
    int commits() const { return commits_; }

    void OnPhase(Phase phase) override;
    void Shutdown() override;

private:
    template <class T>
    T Get(std::string_view key, T def);
    void Set(std::string_view key, PrefValue value);
    PrefMap& values();

    std::unique_ptr<PrefsDatabase> database_;
    PrefMap values_;
    PrefChanges pending_;
    bool reportedSaveFailure_ = false;
    int commits_ = 0;
};

}  // namespace engine
