// How the built game picks and leaves its window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../engine/temp_dir.h"

namespace {

std::string Game(const testing_support::TempDir& dir)
{
    return std::string(CONCOURSE_BINARY) + " --content " + CONCOURSE_CONTENT_DIR + " --data-dir " +
           (dir.path() / "data").string() + " --report " + (dir.path() / "report.json").string();
}

int Shell(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowModes, WithNoDisplayTheGameSaysSoAndRunsHeadless)
{
    testing_support::TempDir dir;
    const auto log = dir.path() / "log.txt";
    ASSERT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Game(dir) + " --frames 30 2>" + log.string()), 0);
    EXPECT_NE(Read(log).find("running headless"), std::string::npos) << Read(log);
    const auto report = nlohmann::json::parse(Read(dir.path() / "report.json"), nullptr, false);
    EXPECT_EQ(report["frames"], 30);
}

TEST(WindowModes, ClosingTheWindowEndsTheRunLikeItsEnd)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    // SDL turns the terminate signal into the same quit event a window close sends.
    // Wait for the game to open its save before giving it a few seconds of play: a loaded
    // machine (or a sanitizer build) can take seconds just to start.
    const std::string prefs = (dir.path() / "data" / "prefs.db").string();
    const std::string script = Game(dir) + " --window & pid=$!; i=0; while [ ! -e " + prefs +
                               " ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done; sleep 5; kill -TERM $pid; wait $pid";
    ASSERT_EQ(Shell("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a sh -c '" + script +
                  "' >/dev/null 2>&1"),
              0);
    const auto report = nlohmann::json::parse(Read(dir.path() / "report.json"), nullptr, false);
    ASSERT_TRUE(report.is_object()) << "no report was written at the close";
    EXPECT_GT(report["time"].get<double>(), 0.0) << "the game ran before the close";
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.db"));
}

}  // namespace
