#pragma once
// Whole-file text storage in the data folder, for save files.
//
// Names are plain file names chosen by game code: no folders, no absolute
// paths, and no leading dot (that space is kept for the temporary files of
// writes in progress). Any other name is refused with a message.
//
// A write goes to a fresh temporary file in the same folder, flushed to disk
// at once, and waits there: the end of the frame commits it together with
// the preferences (see Prefs) and only then renames it over the old file,
// so a kill leaves every change of a frame or none, never a mix. Reads, and
// later writes, within the frame see the new content. A removal waits the
// same way. A name held by anything but a regular file is not replaced.
//
// A write of the text the file already holds writes nothing: the store
// remembers what it last wrote or found in each file, and the file's
// identity then, so a save of every few frames neither reads the file back
// nor allocates, while a file another process replaced is read again.
//
// A write that fails (a full disk) keeps its text and is tried again at
// each end of frame; until it succeeds nothing is committed (see Prefs).
//
// A save that exists but cannot be read (no permission, an I/O error) is
// left exactly as it is: its reads see nothing, so its part of the game
// starts fresh, and its writes stay in memory for the run. So do all
// writes when the run saves nothing (no data folder, or one that cannot be
// written).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/service.h"
#include "engine/storage/prefs_database.h"

namespace engine {

class Prefs;

class DataFiles : public Service {
public:
    explicit DataFiles(Engine& engine);
    ~DataFiles() override;

    std::optional<std::string> Read(std::string_view name);
    bool Write(std::string_view name, std::string_view text);
    bool Exists(std::string_view name);
    bool Remove(std::string_view name);
    // Renames name to name.bad (name.bad.2, ... when older bad copies are
    // there), so a file that could not be loaded is kept for inspection while
    // its state starts fresh. Gives the bad copy's name.
    std::optional<std::string> KeepAsBad(std::string_view name);

    static bool IsValidName(std::string_view name);

    // The commit at the end of a frame, in Prefs:
    // whether writes or removals wait for it;
    bool HasStaged() const { return !staged_.empty(); }
    // writes the temporaries a failure left unwritten and flushes the folder,
    // giving an error while something cannot be written (called only while
    // something waits);
    std::error_code PrepareCommit();
    // the renames to record, valid until FinishCommit;
    const std::vector<FileRename>& record() const { return record_; }
    // and, once committed, the renames and removals themselves.
    void FinishCommit();

    // A file's identity and size and the time it was last changed: a
    // rename over it or a write into it changes the stamp.
    struct Stamp {
        unsigned long long device = 0, inode = 0, size = 0;
        long long changedSeconds = 0, changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    enum class State {
        // As on disk (or not known yet).
        Settled,
        // New text waiting, not yet in a temporary (a write failed).
        Unwritten,
        // New text in its flushed temporary, waiting for the commit.
        Written,
        // A removal waiting for the commit.
        Removed,
    };
    struct KnownFile {
        std::filesystem::path path;
        // What the file holds: on disk when settled, waiting otherwise.
        std::string text;
        std::optional<Stamp> stamp;
        std::string temporary;
        State state = State::Settled;
        // Read and written in memory_ for the rest of the run.
        bool inMemory = false;

        // New text waits for the commit; reads see it.
        bool holdsNewText() const { return state == State::Unwritten || state == State::Written; }
    };
    using Entry = std::map<std::string, KnownFile, std::less<>>::value_type;

    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    Entry* Known(std::string_view name);
    bool Saving();
    void KeepInMemory(Entry& entry);
    // Whether the file's changes stay in memory_: it could not be read, or the run saves nothing.
    bool WritesInMemory(KnownFile& file);
    bool HoldsAlready(KnownFile& file, std::string_view text);
    std::error_code WriteTemporaryOf(KnownFile& file);
    // Lets a new change of the file wait for the commit, in place of any waiting one.
    void Stage(Entry& entry, State state);
    void Unstage(Entry& entry);
    void FinishOne(Entry& entry);
    void Forget(std::string_view name);
    double Now() const;
    // Every file lives in memory_: there is no data folder.
    bool inMemory() const { return folder_.empty(); }

    std::filesystem::path folder_;
    Prefs& prefs_;
    std::map<std::string, std::string, std::less<>> memory_;
    std::map<std::string, KnownFile, std::less<>> known_;
    std::vector<Entry*> staged_;
    std::vector<FileRename> record_;
};

}  // namespace engine
