// The windowed game under a virtual display with Mesa's software renderer:
// it must draw something, and what it draws must follow the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"

namespace {

// The splash screen hands over to the game scene after six or seven seconds.
constexpr double kGameShownAt = 8.0;
constexpr double kLaterShotAt = 10.0;
// Held from the start, so the player walks as soon as the game scene is up.
constexpr const char* kHoldStickForward = R"([{"at": 0, "stick": [0.3, 1]}])";

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    nlohmann::json report;
};

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

Shot TakeShot(const testing_support::TempDir& dir, double seconds, const std::string& name)
{
    const auto png = dir.path() / (name + ".png");
    const auto report = dir.path() / (name + ".json");
    const auto data = dir.path() / (name + "-data");
    // Under the sanitizers, the desktop libraries (D-Bus, Mesa's unloaded
    // drivers) hold memory to the end that no suppression can name; the
    // game's own leaks are checked by the headless runs.
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a " +
                                std::string(CONCOURSE_BINARY) +
                                " --window --content " + CONCOURSE_CONTENT_DIR + " --data-dir " + data.string() +
                                " --input " + (dir.path() / "walk.json").string() + " --seconds " +
                                std::to_string(seconds) + " --screenshot " + png.string() + " --report " +
                                report.string() + " >" + (dir.path() / (name + ".log")).string() + " 2>&1";
    Shot shot;
    if (std::system(command.c_str()) != 0) return shot;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3);
    if (pixels) shot.rgb.assign(pixels, pixels + static_cast<size_t>(shot.width) * shot.height * 3);
    stbi_image_free(pixels);
    std::ifstream in(report);
    shot.report = nlohmann::json::parse(in, nullptr, false);
    return shot;
}

// The share of pixels of the most common colour.
double LargestColourShare(const Shot& s)
{
    std::vector<unsigned> counts(1u << 15, 0);
    unsigned most = 0;
    for (size_t i = 0; i + 2 < s.rgb.size(); i += 3) {
        const unsigned key = (s.rgb[i] >> 3) << 10 | (s.rgb[i + 1] >> 3) << 5 | (s.rgb[i + 2] >> 3);
        most = std::max(most, ++counts[key]);
    }
    return static_cast<double>(most) / (s.rgb.size() / 3.0);
}

double ChangedShare(const Shot& a, const Shot& b)
{
    size_t changed = 0;
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        const int d = std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
                      std::abs(a.rgb[i + 2] - b.rgb[i + 2]);
        if (d > 48) ++changed;
    }
    return static_cast<double>(changed) / (a.rgb.size() / 3.0);
}

double Distance(const nlohmann::json& a, const nlohmann::json& b)
{
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<double>() - b[i].get<double>(), 2.0);
    return std::sqrt(sum);
}

// Each shot is a run of several seconds: taken once, when a test first needs it.
class WindowedScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    }
    static void TearDownTestSuite()
    {
        shots_.clear();
        dir_.reset();
    }

    static const Shot& ShotAt(double seconds)
    {
        if (!dir_) {
            dir_ = std::make_unique<testing_support::TempDir>();
            std::ofstream(dir_->path() / "walk.json") << kHoldStickForward;
        }
        auto& shot = shots_[seconds];
        if (!shot) shot = std::make_unique<Shot>(TakeShot(*dir_, seconds, "shot-" + std::to_string(shots_.size())));
        return *shot;
    }

    static inline std::unique_ptr<testing_support::TempDir> dir_;
    static inline std::map<double, std::unique_ptr<Shot>> shots_;
};

TEST_F(WindowedScreenshot, IsAPortraitPictureOfTheGameSceneWithManyColours)
{
    const Shot& shot = ShotAt(kGameShownAt);
    ASSERT_FALSE(shot.rgb.empty()) << "no screenshot was written";
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    EXPECT_EQ(shot.report["scene"]["name"], "Game");
    EXPECT_LT(LargestColourShare(shot), 0.6) << "one colour fills the picture";
}

TEST_F(WindowedScreenshot, ShowsThePlayerWalkingWhileTheStickIsHeld)
{
    const Shot& early = ShotAt(kGameShownAt);
    const Shot& late = ShotAt(kLaterShotAt);
    ASSERT_FALSE(early.rgb.empty());
    ASSERT_EQ(early.rgb.size(), late.rgb.size());
    ASSERT_TRUE(early.report["player"].is_object());
    ASSERT_TRUE(late.report["player"].is_object());
    EXPECT_GT(Distance(early.report["player"]["position"], late.report["player"]["position"]), 3.0);
    EXPECT_GT(ChangedShare(early, late), 0.002) << "the picture did not change as the player walked";
}

}  // namespace
