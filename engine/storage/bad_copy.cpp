/*
 * Moves a file aside by renaming it within its own folder, after trying numbered names until one
 * is free.
 */
#include "engine/storage/bad_copy.h"

namespace engine {

std::string FreeBadCopyName(const std::string& name, const std::function<bool(const std::string&)>& taken)
{
    std::string candidate = name + ".bad";
    for (int n = 2; taken(candidate); ++n) candidate = name + ".bad." + std::to_string(n);
    return candidate;
}

std::optional<std::filesystem::path> KeepBadCopy(const std::filesystem::path& file, std::error_code& ec)
{
    const std::filesystem::path folder = file.parent_path();
    const std::string badName = FreeBadCopyName(file.filename().string(), [&](const std::string& candidate) {
        std::error_code ignored;
        // symlink_status looks at the entry itself, so even a link that leads nowhere counts as
        // taken and is not replaced by the rename.
        return std::filesystem::exists(std::filesystem::symlink_status(folder / candidate, ignored));
    });
    const std::filesystem::path bad = folder / badName;
    std::filesystem::rename(file, bad, ec);
    if (ec) return std::nullopt;
    return bad;
}

}  // namespace engine
