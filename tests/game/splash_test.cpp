/*
 * Steps the loading scene in fixed 1/60 s frames and checks the timing and text of its progress
 * display. PlayLoader drives one seeded run and returns what it saw; the test repeats this for
 * five seeds and judges the recorded times and texts.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/engine.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

// A time of -1 means the moment was not seen, which the test's comparisons then reject.
struct LoaderRun {
    double activatedAt = -1;
    double firstFullAt = -1;
    std::vector<std::string> texts;
};

LoaderRun PlayLoader(unsigned long long seed)
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.seed = seed;
    engine::Engine engine(o);
    auto& scenes = engine.Get<engine::Scenes>();
    scenes.Load(0);
    LoaderRun run;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 60 * 30 && run.activatedAt < 0; ++frame) {
        engine.Step(dt);
        // Checked before the canvas lookups, whose results are dereferenced unchecked and belong
        // to the loading scene.
        if (scenes.activeIndex() == 1) {
            run.activatedAt = engine.time().time;
            break;
        }
        const auto* text = engine.Find("Canvas/LoadingText")->GetComponent<engine::Text>();
        if (run.texts.empty() || run.texts.back() != text->text()) run.texts.push_back(text->text());
        const auto* bar = engine.Find("Canvas/LoadingBar")->GetComponent<engine::Slider>();
        if (bar->value() >= 1.0f && run.firstFullAt < 0) run.firstFullAt = engine.time().time;
    }
    return run;
}

TEST(Loader, ClimbsForAtLeastASecondHoldsASecondAtFullThenActivates)
{
    for (unsigned long long seed : {1ull, 2ull, 7ull, 42ull, 1234ull}) {
        const LoaderRun run = PlayLoader(seed);
        ASSERT_GT(run.activatedAt, 0) << "seed " << seed;
        // One second of waiting before loading starts, at least one of climbing.
        EXPECT_GE(run.firstFullAt, 2.0 - 1e-6) << "seed " << seed;
        EXPECT_GE(run.activatedAt - run.firstFullAt, 1.0 - 1e-6) << "seed " << seed;
        EXPECT_EQ(run.texts.back(), "100%");
        // Accepts 0% to 100% without leading zeros: 7% and 42% match, 07% and 101% do not.
        const std::regex percent("^(100|[1-9]?[0-9])%$");
        for (const std::string& t : run.texts) EXPECT_TRUE(std::regex_match(t, percent)) << t;
    }
}

}  // namespace
