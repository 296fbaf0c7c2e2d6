/*
 * Checks who gets a data folder: the first lock is Held, a second one on the same folder is Busy
 * while the first lives, and a path that cannot be a folder is Unavailable. Destroying a lock
 * frees the folder, so the tests keep the first one in an optional and reset it midway.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <optional>

#include "app/data_folder_lock.h"
#include "engine/temp_dir.h"

extern char** environ;

namespace {

using app::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

// Each lock opens the folder anew, so two in one process stand for two copies.
TEST(DataFolderLock, OneHolderAtATimeWhateverPathNamesTheFolder)
{
    const testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    std::optional<DataFolderLock> first(std::in_place, data);
    ASSERT_EQ(first->outcome(), Outcome::Held);
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "a missing folder is made";
    std::filesystem::create_directory_symlink(data, dir.path() / "link");
    // Each unnamed lock is gone at the end of its statement, so none of these tries can block the
    // next.
    EXPECT_EQ(DataFolderLock(data).outcome(), Outcome::Busy);
    EXPECT_EQ(DataFolderLock(dir.path() / "link").outcome(), Outcome::Busy);
    EXPECT_EQ(DataFolderLock(dir.path() / "link" / ".").outcome(), Outcome::Busy);
    first.reset();
    EXPECT_EQ(DataFolderLock(data).outcome(), Outcome::Held);
}

// A program the game starts (the link handler) may outlive it: it must not
// keep the folder locked.
TEST(DataFolderLock, AProgramStartedWhileHeldDoesNotKeepIt)
{
    const testing_support::TempDir dir;
    std::optional<DataFolderLock> held(std::in_place, dir.path());
    ASSERT_EQ(held->outcome(), Outcome::Held);
    pid_t child = 0;
    char sleep[] = "sleep", seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    // With no file actions given, the child inherits each descriptor that is not marked
    // close-on-exec, and it is still running when the lock is dropped.
    ASSERT_EQ(posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ), 0);
    held.reset();
    EXPECT_EQ(DataFolderLock(dir.path()).outcome(), Outcome::Held);
    kill(child, SIGKILL);
    // Collects the killed child, so no zombie is left behind.
    waitpid(child, nullptr, 0);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsUnavailable)
{
    const testing_support::TempDir dir;
    dir.WriteRaw("file", "");
    EXPECT_EQ(DataFolderLock(dir.path() / "file" / "data").outcome(), Outcome::Unavailable);
    EXPECT_EQ(DataFolderLock(dir.path() / "file").outcome(), Outcome::Unavailable);
}

}  // namespace
