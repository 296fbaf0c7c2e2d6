#pragma once
// One game per data folder. A run holds an flock on the data folder itself
// for as long as it lives; the system drops it when the process ends, however
// it ends, so a killed game never blocks the next start.
//
// The folder is locked rather than a lock file in it: a folder the game
// cannot write (loaded as it stands, saving nothing) is locked just the same,
// and no start adds or touches a file. Where the file system cannot lock a
// folder (some network mounts) the run goes on unguarded without a word: the
// saves' own messages say what else is wrong there.
#include <filesystem>

namespace app {

class DataFolderLock {
public:
    enum class Outcome {
        Held,
        // Another process holds the folder's lock: another copy of the game.
        Busy,
        // The folder could not be made, opened or locked.
        Unavailable,
    };

    // Makes the folder when it is missing (its first save would), then locks it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace app
