// The advertising service in whole headless runs: the timed interstitials
// and, with the ad network failing, the retry delays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "../engine/temp_dir.h"
#include "app/game_session.h"
#include "app/input_script.h"
#include "engine/ads/ad_service.h"
#include "engine/device/device.h"

namespace {

using engine::ads::AdFormat;
using engine::ads::AdService;

// One frame of a 60 Hz run; the tolerances below are a few of these.
constexpr float kDt = 1.0f / 60.0f;

// Each test gets its own session over an empty data folder and steps it by hand, so game time does
// not depend on the machine's speed.
class AdsRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::Options options;
        options.contentDir = CONCOURSE_CONTENT_DIR;
        options.dataDir = dir.path();
        session = std::make_unique<app::GameSession>(options);
        session->engine().Get<engine::Device>().SetLogEnabled(false);
    }

    // Plays the script to `seconds`; returns the game times at which interstitials opened.
    std::vector<double> Play(const char* steps, double seconds)
    {
        app::InputScript script = app::InputScript::Parse(nlohmann::json::parse(steps)).script;
        engine::Engine& engine = session->engine();
        session->Begin();
        std::vector<double> shownAt;
        while (engine.time().time < seconds) {
            // Due steps are applied before the frame, so a step at 0 is in force when the first
            // frame runs.
            EXPECT_EQ(script.ApplyDue(engine, engine.time().time), "");
            // The counter is compared across a single step, which dates an opening to within one
            // frame.
            const int before = ads().counters().interstitialShown;
            session->Step(kDt);
            if (ads().counters().interstitialShown > before) shownAt.push_back(engine.time().time);
        }
        return shownAt;
    }
    AdService& ads() { return session->engine().Get<AdService>(); }

    // Declared before the session, so it is destroyed after it and the folder outlasts its user.
    testing_support::TempDir dir;
    std::unique_ptr<app::GameSession> session;
};

TEST_F(AdsRun, FillingInterstitialsShowAt180AndAt330SecondsOfGameTime)
{
    // Ends 5 seconds after the second showing is due, 150 seconds behind the first.
    const std::vector<double> shownAt = Play("[]", 335.0);
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_NEAR(shownAt[0], 180.0, 0.05);
    EXPECT_NEAR(shownAt[1], 330.0, 0.05);
    EXPECT_EQ(session->Report()["ads"]["interstitialShown"], 2);
}

TEST_F(AdsRun, FailingInterstitialLoadsAreRetriedAfter2To64Seconds)
{
    // The delays add up to 190 seconds, and the last second leaves room for the frame each load
    // takes. The run also passes the 180 second mark, where an ad would open if loads succeeded.
    const std::vector<double> shownAt = Play(R"([{"at": 0, "ad": "fail"}])", 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    EXPECT_TRUE(shownAt.empty());
    const std::vector<double>& loads = ads().loadTimes(AdFormat::Interstitial);
    // Seven delays lie between eight loads.
    ASSERT_GE(loads.size(), 8u);
    // The delay doubles up to 64 and then stays there, which the second 64 checks.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // Each load takes a frame before it fails.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i] + kDt, 1.5 * kDt) << "retry " << i + 1;
}

}  // namespace
