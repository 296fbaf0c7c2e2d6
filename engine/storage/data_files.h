#pragma once
// Whole-file text storage in the data folder, for save files.
//
// Names are plain file names chosen by game code: no folders, no absolute
// paths, and no leading dot (that space is kept for the temporary files of
// writes in progress). Any other name is refused with a message.
//
// A write goes to a fresh temporary file in the same folder that is flushed to
// disk and then renamed over the old file, so a kill leaves the old or the new
// content, never a mix (a power cut may lose the last rename, as it may the
// preferences' last commits, and then leaves the old content); a name held by anything but a regular file is not
// replaced. A write of the text the file already holds writes nothing: the
// store remembers what it last wrote or found in each file, and the file's
// identity then, so a save of every few frames neither reads the file back
// nor allocates, while a file another process replaced is read again. With
// no data folder the files live in memory.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

class DataFiles : public Service {
public:
    explicit DataFiles(Engine& engine);

    std::optional<std::string> Read(std::string_view name);
    bool Write(std::string_view name, std::string_view text);
    bool Exists(std::string_view name);
    bool Remove(std::string_view name);
    // Renames name to name.bad (name.bad.2, ... when older bad copies are
    // there), so a file that could not be loaded is kept for inspection while
    // its state starts fresh. Gives the bad copy's name.
    std::optional<std::string> KeepAsBad(std::string_view name);

    static bool IsValidName(std::string_view name);

    // A file's identity and size and the time it was last changed: a
    // rename over it or a write into it changes the stamp.
    struct Stamp {
        unsigned long long device = 0, inode = 0, size = 0;
        long long changedSeconds = 0, changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

private:
    struct KnownFile {
        std::filesystem::path path;
        std::string text;
        std::optional<Stamp> stamp;
        // Temporaries an earlier, killed run left are removed at the first write.
        bool swept = false;
    };

    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    KnownFile* Known(std::string_view name);
    bool HoldsAlready(KnownFile& file, std::string_view text);
    bool WriteToDisk(std::string_view name, KnownFile& file, std::string_view text);
    void Forget(std::string_view name);
    bool inMemory() const { return folder_.empty(); }

    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> memory_;
    std::map<std::string, KnownFile, std::less<>> known_;
};

}  // namespace engine
