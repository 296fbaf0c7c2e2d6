#pragma once
// Replaces a file's content so that a crash at any point leaves either the
// old or the new content on disk.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// Writes text to temporary, flushes it to disk, renames it over target and
// flushes the folder. Both paths must be in the same folder.
std::error_code ReplaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                      std::string_view text);

}  // namespace engine
