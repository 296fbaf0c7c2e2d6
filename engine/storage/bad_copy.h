#pragma once
// Keeps a file that could not be loaded beside it, under a name no earlier
// bad copy holds: <name>.bad, then <name>.bad.2, <name>.bad.3, ...
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// The first of <name>.bad, <name>.bad.2, ... for which taken is false.
std::string FreeBadCopyName(const std::string& name, const std::function<bool(const std::string&)>& taken);

// Renames file to its free bad-copy name in the same folder and returns the
// new path; nullopt with ec set when it cannot.
std::optional<std::filesystem::path> KeepBadCopy(const std::filesystem::path& file, std::error_code& ec);

}  // namespace engine
