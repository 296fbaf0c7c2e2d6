// Colour tags as the window draws them, under a virtual display: a label
// marked up in green looks like the same words in a green label, with no
// tag drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"

namespace {

using nlohmann::json;

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

class RichTextLook : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    }

    // A copy of the content with one more label in the boost rows' corner.
    std::filesystem::path ContentWithLabel(const json& text)
    {
        const auto root = dir.path() / ("content-" + std::to_string(++runs));
        std::filesystem::copy(CONCOURSE_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
        const auto file = root / "templates/hud/boosts.json";
        json boosts = json::parse(std::ifstream(file));
        boosts["children"] = json::array({{{"name", "Probe"},
                                           {"components", json::array({{{"type", "RectTransform"},
                                                                        {"anchoredPosition", {0, 0}},
                                                                        {"sizeDelta", {400, 100}}},
                                                                       text})}}});
        std::ofstream(file) << boosts.dump(1);
        // The tutorial's banner would cover the corner.
        const auto bannerFile = root / "templates/tutorial/quest_banner.json";
        json banner = json::parse(std::ifstream(bannerFile));
        banner["active"] = false;
        std::ofstream(bannerFile) << banner.dump(1);
        return root;
    }

    // Pure green pixels of the label's area in a screenshot once the game scene is up.
    int GreenPixels(const std::filesystem::path& content)
    {
        const std::string name = "shot-" + std::to_string(runs);
        const auto png = dir.path() / (name + ".png");
        const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a " +
                                    std::string(CONCOURSE_BINARY) + " --window --content " + content.string() +
                                    " --data-dir " + (dir.path() / (name + "-data")).string() +
                                    " --seconds 8.5 --screenshot " + png.string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
        if (!pixels) {
            ADD_FAILURE() << "no screenshot was written";
            return 0;
        }
        // The label's box on the 540 x 960 window, a margin around it.
        int green = 0;
        for (int y = 120; y < 210 && y < height; ++y)
            for (int x = 0; x < 260 && x < width; ++x) {
                const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
                green += p[1] > 180 && p[0] < 90 && p[2] < 90;
            }
        stbi_image_free(pixels);
        return green;
    }

    testing_support::TempDir dir;
    int runs = 0;
};

TEST_F(RichTextLook, ATaggedLabelDrawsItsWordsInTheTagsColour)
{
    const int tagged = GreenPixels(
        ContentWithLabel({{"type", "Text"}, {"text", "<color=#00FF00>$650</color>"}, {"fontSize", 64}}));
    const int green = GreenPixels(
        ContentWithLabel({{"type", "Text"}, {"text", "$650"}, {"fontSize", 64}, {"color", {0, 1, 0, 1}}}));
    const int white = GreenPixels(ContentWithLabel({{"type", "Text"}, {"text", "$650"}, {"fontSize", 64}}));
    EXPECT_GT(green, 100);
    EXPECT_NEAR(tagged, green, green / 10);
    EXPECT_LT(white, green / 10);
}

}  // namespace
