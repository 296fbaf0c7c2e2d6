#pragma once
// The built game and its content copied into a fresh folder under the system
// temp folder that every user may enter and read. A run as another user (as
// root, tests run the game as nobody) cannot reach the build itself when the
// checkout sits inside a folder only its owner can enter.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/temp_dir.h"

namespace game_process {

class GameCopy {
public:
    GameCopy()
    {
        namespace fs = std::filesystem;
        fs::copy_file(CONCOURSE_BINARY, binary());
        fs::copy(CONCOURSE_CONTENT_DIR, content(), fs::copy_options::recursive);
        OpenToEveryone(dir_.path());
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) OpenToEveryone(entry.path());
    }

    // The copy headless on the copied content, plus extra arguments.
    std::vector<std::string> HeadlessArgs(const std::vector<std::string>& extra) const
    {
        std::vector<std::string> args = {binary().string(), "--headless", "--content", content().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

private:
    std::filesystem::path binary() const { return dir_.path() / "concourse"; }
    std::filesystem::path content() const { return dir_.path() / "content"; }

    // Whatever the umask and the checkout's modes: folders and the executable
    // can be entered or run by anyone, every file read.
    void OpenToEveryone(const std::filesystem::path& path) const
    {
        namespace fs = std::filesystem;
        const bool runs = fs::is_directory(path) || path == binary();
        const fs::perms read = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
        const fs::perms run = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(path, runs ? read | run : read);
    }

    testing_support::TempDir dir_;
};

}  // namespace game_process
