// The tutorial on screen, under a virtual display with Mesa's software
// renderer: the player walks away from the first step's target, so the
// banner reads the step and the arrow at the player's feet points back.
// Each part is found by taking it out of a copy of the content and comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"

namespace {

using nlohmann::json;

// The game scene is up from about 7 s; the walk west takes the player more
// than 5 m from the gift pile, the first step's target.
constexpr const char* kWalkAway = R"([{"at": 7, "stick": [-1, 0]}, {"at": 8.6, "stick": [0, 0]}])";
constexpr const char* kShotAt = "11";

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    json report;
};

struct Rect {
    int x0, y0, x1, y1;
};

// The banner under the counters on the 540 x 960 window, a few pixels in from its edges.
constexpr Rect kBanner{90, 75, 450, 140};
// Around the player, who stays in the middle of the picture.
constexpr Rect kAroundPlayer{170, 460, 370, 680};

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

class TutorialScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
        dir.WriteRaw("walk.json", kWalkAway);
    }

    std::filesystem::path ChangedContent(const std::string& file, const std::function<void(json&)>& change)
    {
        const auto root = dir.path() / ("content-" + std::to_string(++copies));
        std::filesystem::copy(CONCOURSE_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
        json j = ReadJson(root / file);
        change(j);
        std::ofstream(root / file) << j.dump(1);
        return root;
    }

    Shot Take(const std::filesystem::path& content)
    {
        const std::string name = "shot-" + std::to_string(++shots);
        const auto png = dir.path() / (name + ".png");
        const auto report = dir.path() / (name + ".json");
        const std::string command =
            "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a " +
            std::string(CONCOURSE_BINARY) + " --window --content " + content.string() + " --data-dir " +
            (dir.path() / (name + "-data")).string() + " --input " + (dir.path() / "walk.json").string() +
            " --seconds " + kShotAt + " --screenshot " + png.string() + " --report " + report.string() + " >" +
            (dir.path() / (name + ".log")).string() + " 2>&1";
        Shot s;
        if (std::system(command.c_str()) != 0) {
            ADD_FAILURE() << "the game did not run: " << dir.ReadRaw(name + ".log");
            return s;
        }
        int channels = 0;
        unsigned char* pixels = stbi_load(png.c_str(), &s.width, &s.height, &channels, 3);
        if (pixels) s.rgb.assign(pixels, pixels + static_cast<size_t>(s.width) * s.height * 3);
        stbi_image_free(pixels);
        s.report = ReadJson(report);
        return s;
    }

    static int ChangedIn(const Shot& a, const Shot& b, Rect r)
    {
        int changed = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const size_t i = (static_cast<size_t>(y) * a.width + x) * 3;
                changed += std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
                               std::abs(a.rgb[i + 2] - b.rgb[i + 2]) >
                           24;
            }
        return changed;
    }
    static bool Comparable(const Shot& a, const Shot& b)
    {
        return !a.rgb.empty() && a.width == 540 && a.height == 960 && a.width == b.width && a.height == b.height;
    }

    testing_support::TempDir dir;
    int copies = 0;
    int shots = 0;
};

TEST_F(TutorialScreenshot, TheBannerReadsTheStepAndTheArrowShowsBesideThePlayer)
{
    const Shot full = Take(CONCOURSE_CONTENT_DIR);
    ASSERT_FALSE(full.rgb.empty()) << "no screenshot was written";
    EXPECT_EQ(full.report["tutorial"]["step"], 0);
    EXPECT_EQ(full.report["tutorial"]["banner"], "Pick up your welcome gift");

    const Shot noBanner = Take(ChangedContent("scenes/game.json", [](json& scene) {
        for (json& root : scene["objects"])
            if (root.value("template", "") == "templates/hud/hud.json") {
                json& children = root["children"];
                for (auto it = children.begin(); it != children.end(); ++it)
                    if (it->value("template", "") == "templates/tutorial/quest_banner.json") {
                        children.erase(it);
                        break;
                    }
            }
    }));
    ASSERT_TRUE(Comparable(full, noBanner));
    EXPECT_GT(ChangedIn(full, noBanner, kBanner), 8000) << "no banner on screen";

    const Shot noArrow = Take(ChangedContent("templates/player/player.json", [](json& player) {
        for (json& child : player["children"])
            if (child.value("name", "") == "Arrow") child.erase("children");
    }));
    ASSERT_TRUE(Comparable(full, noArrow));
    EXPECT_GT(ChangedIn(full, noArrow, kAroundPlayer), 300) << "no arrow beside the player";
    EXPECT_EQ(ChangedIn(full, noArrow, kBanner), 0);
}

}  // namespace
