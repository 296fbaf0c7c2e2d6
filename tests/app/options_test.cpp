/*
 * Exercises app::ParseOptions and app::CheckPaths by direct calls, without starting the game. A
 * parse reports failure as text in `error`, which stays empty on success; a path check answers
 * with an exit code and a message. Parsing tests compare single fields or look for a fragment of
 * the error. Path cases come from a table, each run in its own temporary folder, where the check
 * must also leave the disk as it found it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "app/path_checks.h"
#include "engine/temp_dir.h"

namespace {

TEST(Options, ParsesEveryFlag)
{
    const auto r = app::ParseOptions({"--headless", "--seconds", "2.5", "--dt", "0.05", "--data-dir", "d", "--seed",
                                      "9", "--report", "r.json", "--input", "i.json"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.display, app::DisplayMode::Headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_FLOAT_EQ(r.options.dt, 0.05f);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(r.options.report, "r.json");
    EXPECT_EQ(r.options.input, "i.json");
}

TEST(Options, BadFlagsAreClearErrors)
{
    // Each text is a fragment to find in the error; an empty one means the arguments must parse.
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. 1.6e17 s makes at
    // least 1.6e17 frames even at the longest step of 1 s, while 100 s at 0.000001 s is 1e8 frames
    // and passes. "nan" needs its own row because comparisons such as below or above a limit are
    // false for it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "--seconds needs a number"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--frames", "1.5"}, "--frames needs a whole number"},
        {{"--dt", "0"}, "--dt needs seconds"},
        {{"--dt", "nan"}, "--dt needs seconds"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--dt", "1e-45"}, "--dt needs seconds in [1e-06, 1]"},
        {{"--seconds", "1e300"}, "frames, more than the game can count"},
        {{"--seconds", "1.6e17"}, "frames, more than the game can count"},
        {{"--seconds", "100", "--dt", "0.000001"}, ""},
        {{"--frames", "9007199254740993"}, "more frames than the game can count"},
        {{"--now"}, "--now needs a value"},
        {{"--now", "yesterday"}, "--now needs a date and time in ISO 8601"},
        {{"--now", "2027-13-01T00:00:00Z"}, "--now needs a date and time in ISO 8601"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = app::ParseOptions(args);
        // Searching for an empty fragment succeeds in any string, so a case that must parse
        // compares the whole error instead.
        if (message.empty()) EXPECT_EQ(r.error, "") << args[0];
        else EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << ": " << r.error;
    }
}

TEST(Options, NowTakesIso8601InAnyOffset)
{
    using namespace std::chrono;
    const auto utc = app::ParseOptions({"--now", "2027-01-04T09:00:00Z"});
    const auto berlin = app::ParseOptions({"--now", "2027-01-04T10:00:00+01:00"});
    // Stops here on a parse error, since the next line dereferences `now`.
    ASSERT_TRUE(utc.error.empty() && berlin.error.empty()) << utc.error << berlin.error;
    EXPECT_EQ(*utc.options.now, sys_days{year(2027) / 1 / 4} + hours(9));
    // 10:00 at +01:00 is 09:00 UTC, so both spellings must give one instant.
    EXPECT_EQ(berlin.options.now, utc.options.now);
    EXPECT_FALSE(app::ParseOptions({}).options.now);
}

// Each case names the report, screenshot and data folder paths inside a
// folder holding a file "file" and a folder "folder".
struct PathCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Relative to the temporary folder; an empty string leaves the option unset, as for the two
    // paths below.
    const char* report;
    const char* screenshot;
    const char* dataDir;
    int exitCode;
    // A fragment of the message; the empty one of the accepted cases matches anything, so there
    // the exit code decides.
    const char* message;
};

class StartPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(StartPaths, AreCheckedBeforeTheRun)
{
    const testing_support::TempDir dir;
    dir.WriteRaw("file", "kept");
    std::filesystem::create_directory(dir.path() / "folder");
    std::filesystem::create_directory_symlink(dir.path() / "folder", dir.path() / "link");
    const PathCase& c = GetParam();
    app::Options options;
    // Joining an empty string to the folder would name the folder itself, so an empty entry has to
    // become an empty path.
    const auto inside = [&](const char* path) { return *path ? dir.path() / path : std::filesystem::path(); };
    options.report = inside(c.report);
    options.screenshot = inside(c.screenshot);
    options.dataDir = inside(c.dataDir);

    const app::PathProblem problem = app::CheckPaths(options);
    EXPECT_EQ(problem.exitCode, c.exitCode) << problem.message;
    EXPECT_NE(problem.message.find(c.message), std::string::npos) << problem.message;
    // One accepted case names this file as its report: checking a path must not truncate what is
    // there.
    EXPECT_EQ(dir.ReadRaw("file"), "kept");
    // A report's missing parent is refused, not created on the way.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

// A data folder that does not exist yet is accepted, unlike a missing folder around a report or
// screenshot. In "file/data/deeper" the obstacle is not the direct parent but the file further up.
INSTANTIATE_TEST_SUITE_P(
    Paths, StartPaths,
    ::testing::Values(
        PathCase{"AllUsable", "r.json", "folder/s.png", "data", 0, ""},
        PathCase{"AnExistingReportAndDataFolder", "file", "", "folder", 0, ""},
        PathCase{"ADataFolderThroughALink", "", "", "link/data", 0, ""},
        PathCase{"AReportInAMissingFolder", "missing/r.json", "", "data", 2, "folder"},
        PathCase{"AScreenshotInAMissingFolder", "", "missing/deeper/s.png", "data", 2, "does not exist"},
        PathCase{"AReportInsideAFile", "file/r.json", "", "data", 2, "is not a folder"},
        PathCase{"AReportAtAFolder", "folder", "", "data", 2, "not a regular file"},
        PathCase{"ADataFolderThatIsAFile", "", "", "file", 2, "as the data folder"},
        PathCase{"ADataFolderUnderAFile", "", "", "file/data/deeper", 2, "exists and is not a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
