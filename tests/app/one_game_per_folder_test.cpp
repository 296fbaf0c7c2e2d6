// One game per data folder, through the real executable: a second copy
// started on a folder another copy plays on refuses and changes nothing, and
// a killed copy never blocks the next start.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/game_process.h"
#include "engine/temp_dir.h"

namespace {

using game_process::FolderContents;
using game_process::FolderTimes;
using game_process::ReadText;
using game_process::Spawn;
using game_process::StorePref;
using game_process::Wait;

enum class Folder { Writable, ReadOnly };

// Whether some process holds the folder's lock; probed without keeping it.
bool LockedByAnother(const std::filesystem::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return busy;
}

class OneGamePerFolder : public ::testing::TestWithParam<Folder> {
protected:
    void SetUp() override
    {
        StorePref(data, "MoneyBalance", "int", 500);
        if (GetParam() == Folder::Writable) return;
        // Root writes anywhere, so as root the copies run as nobody over root's files.
        if (geteuid() == 0) {
            install = game_process::CopyForAnyUser(dir.path() / "install");
            options.user = 65534;
        } else {
            std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
    }
    void TearDown() override { std::filesystem::permissions(data, std::filesystem::perms::owner_all); }

    pid_t Start(const std::string& seconds, const std::string& errors)
    {
        game_process::SpawnOptions o = options;
        o.errors = dir.path() / errors;
        return Spawn(game_process::HeadlessArgs({"--data-dir", data.string(), "--seconds", seconds}, install), o);
    }
    std::string Errors(const std::string& name) const { return ReadText(dir.path() / name); }

    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    game_process::Install install;
    game_process::SpawnOptions options;
};

TEST_P(OneGamePerFolder, ASecondCopyRefusesAndChangesNothingAndAKilledOneNeverBlocks)
{
    const pid_t first = Start("3600", "first.txt");
    // Playing in the game scene, whose saves a writable folder then holds.
    const auto playing = [&] {
        return LockedByAnother(data) &&
               (GetParam() == Folder::ReadOnly || std::filesystem::exists(data / "weeklyQuests.json"));
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!playing() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(playing()) << Errors("first.txt");
    // Held still, so whatever changes in the folder is the second copy's doing.
    kill(first, SIGSTOP);
    int status = 0;
    waitpid(first, &status, WUNTRACED);
    const auto bytes = FolderContents(data);
    const auto times = FolderTimes(data);

    EXPECT_EQ(Wait(Start("10", "second.txt")), 1);
    EXPECT_NE(Errors("second.txt").find("the game is already running on the data folder"), std::string::npos)
        << Errors("second.txt");
    EXPECT_TRUE(FolderContents(data) == bytes) << "a file in the data folder changed";
    EXPECT_TRUE(FolderTimes(data) == times) << "a file in the data folder was touched";

    kill(first, SIGKILL);
    EXPECT_EQ(Wait(first), -1);
    EXPECT_EQ(Wait(Start("1", "third.txt")), 0) << Errors("third.txt");
    EXPECT_EQ(Errors("third.txt").find("already running"), std::string::npos) << Errors("third.txt");
}

INSTANTIATE_TEST_SUITE_P(Folders, OneGamePerFolder, ::testing::Values(Folder::Writable, Folder::ReadOnly),
                         [](const auto& info) { return info.param == Folder::Writable ? "Writable" : "ReadOnly"; });

}  // namespace
