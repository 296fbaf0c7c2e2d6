#pragma once
// Replaces a file's content so that a kill at any instant leaves either the
// old or the new content on disk. The new content is flushed to disk before
// the rename; the folder is not, as the preferences' log is not: the rename
// lives in the operating system's cache, which a kill of the process does not
// touch, so only a power cut can lose it, and then the old content stays.
// A file is never left half written.
#include <filesystem>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

enum class FileWriteError {
    // The target exists and is a link, a folder, a FIFO, a device or a socket.
    NotARegularFile = 1,
};

std::error_code make_error_code(FileWriteError e);

// Absent or a regular file: something ReplaceFileAtomically may replace.
std::error_code CheckReplaceable(const std::filesystem::path& target);

// Writes text to a temporary file created exclusively in target's folder
// (a fresh name; a link planted there is never followed), flushes it to disk
// and renames it over target. A target that is not a
// regular file is refused with FileWriteError::NotARegularFile.
std::error_code ReplaceFileAtomically(const std::filesystem::path& target, std::string_view text);

// The two halves of that, for a caller that renames later: the text in a
// fresh temporary beside target, flushed to disk, its path put in
// `temporary` (which keeps its storage from call to call)...
std::error_code WriteTemporary(const std::filesystem::path& target, std::string_view text, std::string& temporary);
// ...and the rename over target, refused when target is not a regular file.
std::error_code RenameOver(const std::string& temporary, const std::filesystem::path& target);

// Flushes a folder's entries, so that files made, renamed or removed in it
// survive a power cut.
std::error_code SyncFolder(const std::filesystem::path& folder);

// Whether a folder entry is a temporary file that a write of target made and
// a kill left behind.
bool IsTemporaryOf(const std::filesystem::path& target, const std::filesystem::path& entry);
// The same for any target in the entry's folder.
bool IsTemporary(const std::filesystem::path& entry);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileWriteError> : std::true_type {};
