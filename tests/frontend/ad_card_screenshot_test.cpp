// The windowed ad card under a virtual display: the upgrade menu's ad button
// brings it up over the game, game time stands still under it, and it goes
// away by itself with the reward paid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"

namespace {

// Repeats the time of the press in kWatchForSpeed, so the two must change together.
constexpr double kAdPressedAt = 12.5;
// Two seconds after the press, well inside the card's five. The card goes at about 17.5, which
// leaves the later shot at 20.0 some 2.5 seconds of margin.
constexpr double kCardUpShot = 14.5;
// The card stays five seconds of real time.
constexpr double kCardGoneShot = 20.0;
constexpr const char* kWatchForSpeed = R"([
  {"at": 8, "walkTo": "Game/Upgrades/Upgrade", "within": 0.3},
  {"at": 12.5, "press": "HUD/UpgradeMenu/Upgrades/PlayerSpeed/Ad"}
])";

// Pixels are packed three bytes each. A failed run leaves rgb empty and report null, so tests
// assert on both before reading values.
struct Shot {
    std::vector<unsigned char> rgb;
    nlohmann::json report;
};

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs the game as a child process and gathers its picture and report from a temporary directory.
Shot TakeShot(double seconds)
{
    testing_support::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the game starts.
    std::ofstream(dir.path() / "script.json") << kWatchForSpeed;
    const auto png = dir.path() / "shot.png";
    const auto report = dir.path() / "report.json";
    // The leak setting is appended to the caller's ASAN_OPTIONS, keeping the others. Software
    // rendering needs no graphics card, and -a lets xvfb-run pick a free display number.
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a " +
                                std::string(CONCOURSE_BINARY) + " --window --content " + CONCOURSE_CONTENT_DIR +
                                " --data-dir " + (dir.path() / "data").string() + " --input " +
                                (dir.path() / "script.json").string() + " --seconds " + std::to_string(seconds) +
                                " --screenshot " + png.string() + " --report " + report.string() + " >" +
                                (dir.path() / "log").string() + " 2>&1";
    Shot shot;
    if (std::system(command.c_str()) != 0) return shot;
    int width = 0, height = 0, channels = 0;
    // The final 3 forces RGB whatever the file holds, so the buffer is width * height * 3 bytes;
    // channels only reports the file's own count.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    if (pixels) shot.rgb.assign(pixels, pixels + static_cast<size_t>(width) * height * 3);
    stbi_image_free(pixels);
    std::ifstream in(report);
    // With exceptions off, malformed JSON gives a discarded value, which fails the tests'
    // is_object check instead of throwing.
    shot.report = nlohmann::json::parse(in, nullptr, false);
    return shot;
}

// The share of pixels in the card's yellow.
double CardShare(const Shot& s)
{
    // Writing the bound as i + 2 < size keeps an empty buffer from wrapping below zero. An empty
    // shot would still divide zero by zero, so callers first assert that rgb has pixels.
    size_t card = 0;
    for (size_t i = 0; i + 2 < s.rgb.size(); i += 3)
        if (std::abs(s.rgb[i] - 250) < 12 && std::abs(s.rgb[i + 1] - 209) < 12 && std::abs(s.rgb[i + 2] - 64) < 16) ++card;
    return static_cast<double>(card) / (s.rgb.size() / 3.0);
}

class AdCardScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running too.
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    }
};

TEST_F(AdCardScreenshot, TheCardCoversTheGameAndGameTimeStandsStillUnderIt)
{
    const Shot shot = TakeShot(kCardUpShot);
    ASSERT_FALSE(shot.rgb.empty()) << "no screenshot was written";
    EXPECT_GT(CardShare(shot), 0.25) << "the card is not on the screen";
    ASSERT_TRUE(shot.report.is_object());
    // Shown but not yet claimed: the reward must wait for the card to end.
    EXPECT_EQ(shot.report["ads"]["rewardedShown"], 1);
    EXPECT_TRUE(shot.report["ads"]["rewardsClaimed"].empty());
    // Had game time kept pace with real time it would be near 14.5, beyond this bound of 13.0.
    EXPECT_LT(shot.report["time"].get<double>(), kAdPressedAt + 0.5) << "game time ran on under the card";
}

TEST_F(AdCardScreenshot, TheCardEndsByItselfPaysTheRewardAndTheGameRunsOn)
{
    const Shot shot = TakeShot(kCardGoneShot);
    ASSERT_FALSE(shot.rgb.empty()) << "no screenshot was written";
    EXPECT_LT(CardShare(shot), 0.02) << "the card is still up";
    ASSERT_TRUE(shot.report.is_object());
    EXPECT_EQ(shot.report["ads"]["rewardsClaimed"], nlohmann::json::array({"upgrade21"}));
    EXPECT_EQ(shot.report["upgrades"]["PlayerSpeed"], 1);
    const double gameTime = shot.report["time"].get<double>();
    // Twenty seconds less the five under the card is about 15, between the bounds 13.5 and 17.0.
    EXPECT_GT(gameTime, kAdPressedAt + 1.0);
    EXPECT_LT(gameTime, kCardGoneShot - 3.0) << "game time did not stop under the card";
}

}  // namespace
