#pragma once
// The preferences store: small named ints, floats and strings kept in
// <data folder>/prefs.db.
//
// Reads come from an in-memory copy; sets update it at once and are written
// to the database in one transaction at the end of the frame (or by Save, or
// when the engine shuts down). A set of the value already stored changes
// nothing, and a frame with no change commits nothing.
//
// That commit is the frame's one save point: the save files the frame wrote
// (DataFiles) wait in their flushed temporaries, the same transaction records
// the renames still to make, and only then are they renamed. A kill at any
// instant leaves all of a frame's changes or none; the next start makes the
// renames a kill cut short before anything reads a save. The record stays
// until the next commit with renames replaces it, after a flush of the
// folder: a start skips the renames it lists whose temporaries are gone.
//
// A commit of values alone goes to the write-ahead log without a disk sync:
// it is atomic and survives a kill of the process (the log is in the
// operating system's cache). A commit that lists renames is flushed first, so
// a power cut, too, loses at most the last frames' changes, all together,
// and never corrupts the file.
//
// When a commit cannot be made (a full disk) nothing of the frame is, the
// changes wait, each later frame tries again, and SaveStatus tells once that
// saving fails and once that it works again.
//
// A get for a key stored as another kind returns the default. With no data
// folder, or one that cannot be written, the store lives in memory only.
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/storage/prefs_database.h"

namespace engine {

class DataFiles;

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
    // Whether this run's changes reach the disk: false with no data folder,
    // or one that cannot be written.
    bool savesToDisk();

    // The save files whose writes each commit takes along.
    void AttachFiles(DataFiles* files) { files_ = files; }

    void OnPhase(Phase phase) override;
    void Shutdown() override;
    void AfterTeardown() override;

private:
    template <class T>
    T Get(std::string_view key, T def);
    void Set(std::string_view key, PrefValue value);
    PrefMap& values();
    void Open();
    bool Commit();
    void CommitFailed(std::string_view reason);

    std::unique_ptr<PrefsDatabase> database_;
    PrefMap values_;
    PrefChanges pending_;
    DataFiles* files_ = nullptr;
    int commits_ = 0;
};

}  // namespace engine
