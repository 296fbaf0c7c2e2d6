/*
 * Brings the data folder in line with the record read at start. The listed renames and removals
 * are made first, then leftover temporaries are swept. That order matters: a listed temporary
 * holds committed content, and the sweep would delete it. The folder is flushed once at the end,
 * and only if something changed.
 */
#include "engine/storage/save_recovery.h"

#include <iostream>

#include "engine/storage/atomic_file.h"
#include "engine/storage/data_files.h"
#include "engine/storage/fault_injection.h"

namespace engine {

namespace {

constexpr double kStartTime = 0.0;

// A record that names anything but a save file and one of its temporaries
// is not followed.
bool IsSaneRename(const RecordedRename& rename)
{
    if (!DataFiles::IsValidName(rename.target)) return false;
    return rename.temporary.empty() || IsTemporaryOf(rename.target, rename.temporary);
}

void Report(std::string_view what, const std::filesystem::path& path, const std::error_code& ec)
{
    std::cerr << "data files: cannot " << what << " '" << path.filename().string() << "' left by an earlier run: "
              << ec.message() << '\n';
}

// Makes one listed change and returns whether it altered the folder. Running it again is harmless:
// a target already removed or a temporary already renamed gives false and no message.
bool Finish(const std::filesystem::path& folder, const RecordedRename& rename)
{
    const std::filesystem::path target = folder / rename.target;
    std::error_code ec;
    if (rename.temporary.empty()) {
        if (!std::filesystem::remove(target, ec)) return false;
    } else {
        const std::filesystem::path temporary = folder / rename.temporary;
        // The temporary is gone when its rename was made before the kill. symlink_status does not
        // follow links, so a link under that name is refused as well.
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, ec))) return false;
        ec = RenameOver(temporary.string(), target);
        if (ec) {
            Report("finish the save", target, ec);
            return false;
        }
    }
    fault_injection::AfterDiskWrite(kStartTime);
    return true;
}

bool SweepTemporaries(const std::filesystem::path& folder)
{
    bool swept = false;
    std::error_code ec;
    // If the folder cannot be opened, the error-code form yields an end iterator and the loop does
    // nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!IsTemporary(entry.path())) continue;
        std::error_code removed;
        if (std::filesystem::remove(entry.path(), removed)) {
            fault_injection::AfterDiskWrite(kStartTime);
            // A file that vanished in the meantime makes remove return false with no error, so it
            // is neither counted nor reported.
            swept = true;
        } else if (removed) {
            Report("remove the temporary file", entry.path(), removed);
        }
    }
    return swept;
}

}  // namespace

bool FinishCommittedRenames(const std::filesystem::path& folder, const std::vector<RecordedRename>& renames)
{
    bool changed = false;
    // Finish stands left of the || so that it still runs once changed is true.
    for (const RecordedRename& rename : renames)
        if (IsSaneRename(rename)) changed = Finish(folder, rename) || changed;
    changed = SweepTemporaries(folder) || changed;
    if (changed) {
        if (const std::error_code ec = SyncFolder(folder)) std::cerr << "data files: cannot flush the data folder: " << ec.message() << '\n';
    }
    return changed;
}

}  // namespace engine
