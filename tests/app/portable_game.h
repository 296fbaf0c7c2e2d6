#pragma once
// The built game and its content in a folder of their own that every user
// may read and enter, for runs as another user: a checkout inside a folder
// only its owner may enter (mode 700) is out of that user's reach.
#include <filesystem>
#include <string>
#include <vector>

namespace portable_game {

class PortableGame {
public:
    explicit PortableGame(const std::filesystem::path& folder)
        : binary_(folder / "concourse"), content_(folder / "content")
    {
        std::filesystem::create_directories(folder);
        // A link shares the executable's own mode; a copy where links cannot be made.
        std::error_code linked;
        std::filesystem::create_hard_link(CONCOURSE_BINARY, binary_, linked);
        if (linked) std::filesystem::copy_file(CONCOURSE_BINARY, binary_);
        std::filesystem::copy(CONCOURSE_CONTENT_DIR, content_, std::filesystem::copy_options::recursive);
        OpenToAll(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content_)) OpenToAll(entry.path());
    }

    // The game headless on the copied content, plus extra arguments.
    std::vector<std::string> HeadlessArgs(const std::vector<std::string>& extra) const
    {
        std::vector<std::string> args = {binary_.string(), "--headless", "--content", content_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

private:
    static void OpenToAll(const std::filesystem::path& path)
    {
        using std::filesystem::perms;
        const perms readable = perms::owner_read | perms::group_read | perms::others_read;
        const perms enterable = perms::owner_exec | perms::group_exec | perms::others_exec;
        std::filesystem::permissions(path, std::filesystem::is_directory(path) ? readable | enterable : readable,
                                     std::filesystem::perm_options::add);
    }

    std::filesystem::path binary_;
    std::filesystem::path content_;
};

}  // namespace portable_game
