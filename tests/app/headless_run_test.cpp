/*
 * Starts the built game through the shell in headless mode and judges it by its exit code and the
 * JSON report it writes. The tests with a report use their own temporary data folder, so saved
 * progress cannot carry over between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../engine/temp_dir.h"

namespace {

// Runs the built game headless and returns its exit code.
int RunGame(const std::string& args)
{
    const std::string command = std::string(CONCOURSE_BINARY) + " --headless --content " + CONCOURSE_CONTENT_DIR +
                                " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which matches neither 0 nor 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing or broken report parses to a discarded value instead of
    // throwing here.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

TEST(HeadlessRun, ReachesTheGameSceneAfterTheLoaderAndReportsIt)
{
    testing_support::TempDir dir;
    const auto report = dir.path() / "report.json";
    ASSERT_EQ(RunGame("--seconds 15 --data-dir " + dir.path().string() + " --report " + report.string()), 0);
    const nlohmann::json r = ReadJson(report);
    EXPECT_EQ(r["scene"]["index"], 1);
    // Fifteen seconds at 60 frames a second make 900 frames.
    EXPECT_EQ(r["frames"], 900);
    EXPECT_NEAR(r["time"].get<double>(), 15.0, 1e-3);
    EXPECT_GT(r["objects"].get<int>(), 0);
    EXPECT_GT(r["pools"]["bills"].get<int>(), 0);
}

TEST(HeadlessRun, TheLoaderIsStillActiveAfterOneAndAHalfSeconds)
{
    testing_support::TempDir dir;
    const auto report = dir.path() / "report.json";
    ASSERT_EQ(RunGame("--seconds 1.5 --data-dir " + dir.path().string() + " --report " + report.string()), 0);
    EXPECT_EQ(ReadJson(report)["scene"]["index"], 0);
}

TEST(HeadlessRun, ABadFlagExitsWithTwo)
{
    EXPECT_EQ(RunGame("--frames lots"), 2);
    EXPECT_EQ(RunGame("--no-such-flag"), 2);
}

}  // namespace
