/*
 * Replaces files in a temporary folder and then looks at what is on disk: the content, the number
 * of entries and the type of whatever held the target name. Success is an empty error code, so the
 * checks read it as false. Targets that are not regular files must be refused without being
 * changed, both by the check made in advance and by the replacement itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/atomic_file.h"
#include "temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(ReplaceFileAtomically, WritesAndReplacesARegularFileLeavingNoTemporary)
{
    TempDir dir;
    const auto target = dir.path() / "report.json";
    ASSERT_FALSE(engine::ReplaceFileAtomically(target, "first"));
    ASSERT_FALSE(engine::ReplaceFileAtomically(target, "second"));
    EXPECT_EQ(dir.ReadRaw("report.json"), "second");
    // One entry means the target is alone in the folder; a leftover temporary would make it two.
    EXPECT_EQ(dir.EntryCount(), 1u);
}

// The temporary name a plain open once used: a link planted there is never written through.
TEST(ReplaceFileAtomically, ALinkPlantedAtATemporaryNameIsNotFollowed)
{
    TempDir dir;
    dir.WriteRaw("victim", "precious");
    for (const char* planted : {"report.json.tmp", ".report.json.tmp"})
        std::filesystem::create_symlink(dir.path() / "victim", dir.path() / planted);
    // The write must succeed with both names already taken, and without passing through either
    // link to the victim file.
    ASSERT_FALSE(engine::ReplaceFileAtomically(dir.path() / "report.json", "report"));
    EXPECT_EQ(dir.ReadRaw("victim"), "precious");
    EXPECT_EQ(dir.ReadRaw("report.json"), "report");
}

// What already sits at the target name before the write is tried.
enum class Occupant { Fifo, Folder, LinkToFile, DanglingLink };

class ReplaceFileAtomicallyRefuses : public ::testing::TestWithParam<Occupant> {};

TEST_P(ReplaceFileAtomicallyRefuses, ATargetThatIsNotARegularFileAndLeavesItAsItWas)
{
    TempDir dir;
    const auto target = dir.path() / "target";
    // The victim is written for each case, not just for the link to it, so the folder holds two
    // entries every time.
    dir.WriteRaw("victim", "precious");
    switch (GetParam()) {
    case Occupant::Fifo: ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); break;
    case Occupant::Folder: std::filesystem::create_directory(target); break;
    case Occupant::LinkToFile: std::filesystem::create_symlink(dir.path() / "victim", target); break;
    case Occupant::DanglingLink: std::filesystem::create_symlink(dir.path() / "nowhere", target); break;
    }
    // symlink_status reports the link itself; status would follow it, giving the victim's type or
    // not found for a dangling link.
    const auto before = std::filesystem::symlink_status(target).type();

    EXPECT_EQ(engine::CheckReplaceable(target), engine::FileWriteError::NotARegularFile);
    const std::error_code ec = engine::ReplaceFileAtomically(target, "new");
    EXPECT_EQ(ec, engine::FileWriteError::NotARegularFile);
    EXPECT_NE(ec.message().find("not a regular file"), std::string::npos);
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), before);
    EXPECT_EQ(dir.ReadRaw("victim"), "precious");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
    EXPECT_EQ(dir.EntryCount(), 2u) << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Occupants, ReplaceFileAtomicallyRefuses,
                         ::testing::Values(Occupant::Fifo, Occupant::Folder, Occupant::LinkToFile, Occupant::DanglingLink),
                         [](const auto& info) {
                             switch (info.param) {
                             case Occupant::Fifo: return "Fifo";
                             case Occupant::Folder: return "Folder";
                             case Occupant::LinkToFile: return "LinkToFile";
                             case Occupant::DanglingLink: return "DanglingLink";
                             }
                             // Follows a switch that handles each enumerator, so that no path
                             // leaves the function without a value.
                             return "";
                         });

TEST(ReplaceFileAtomically, AMissingFolderIsAnErrorNotACrash)
{
    TempDir dir;
    // An error code that is set reads as true. The missing parent folders are not created along
    // the way, so the temporary folder stays empty.
    EXPECT_TRUE(engine::ReplaceFileAtomically(dir.path() / "no" / "such" / "file", "x"));
    EXPECT_EQ(dir.EntryCount(), 0u);
}

}  // namespace
