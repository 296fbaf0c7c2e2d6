// Upgrades bought in a whole game run, by an input script that walks onto
// the upgrade pad and presses a row's button, as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "../engine/temp_dir.h"
#include "app/scripted_session.h"
#include "engine/ads/ad_service.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "game/controllers/player_controller.h"

namespace {

// The game scene is up by 8 s; the walk to the pad takes a few seconds.
constexpr const char* kBuyBoth = R"([
  {"at": 8, "walkTo": "Game/Upgrades/Upgrade", "within": 0.3},
  {"at": 13, "press": "HUD/UpgradeMenu/Upgrades/PlayerSpeed/Money"},
  {"at": 13.5, "press": "HUD/UpgradeMenu/Upgrades/PlayerStack/Money"}
])";
// The same walk as above, but the row's Ad button is pressed, so the level comes from a reward and
// not from the balance.
constexpr const char* kWatchForSpeed = R"([
  {"at": 8, "walkTo": "Game/Upgrades/Upgrade", "within": 0.3},
  {"at": 13, "press": "HUD/UpgradeMenu/Upgrades/PlayerSpeed/Ad"}
])";

// Holds plain copies, so a test can compare runs after their sessions have ended.
struct RunResult {
    nlohmann::json report;
    float speedUpgrade = 0.0f;
};

// Plays one complete session on a data directory. Each call builds a new engine, so a second call
// on the same directory acts as a restart that sees what the first one stored. The before hook
// runs ahead of the script, which is the place to seed prefs or set up the ad service.
RunResult Play(const std::filesystem::path& data, const std::string& script, double seconds,
               const std::function<void(engine::Engine&)>& before = {})
{
    testing_support::ScriptedSession session(data);
    engine::Engine& engine = session.engine();
    if (before) before(engine);
    session.Play(script, seconds);
    RunResult result;
    result.report = session.Report();
    // Has to be read while the session is alive. Without a player the amount stays 0.
    if (const auto* player = game::PlayerController::Instance.get()) result.speedUpgrade = player->speedUpgradeAmount();
    return result;
}

TEST(UpgradeRun, AnUpgradeBoughtOnItsPadRaisesSpeedAndCapacityAtOnceAndAfterARestart)
{
    testing_support::TempDir dir;
    const auto seedMoney = [](engine::Engine& engine) { engine.Get<engine::Prefs>().SetInt("MoneyBalance", 1000); };
    // An empty script for 9 s lets the scene come up at 8 s and gives the values without upgrades.
    // The seeded 1000 stays in the directory for the next run.
    const RunResult before = Play(dir.path(), "[]", 9.0, seedMoney);
    const int baseCapacity = before.report["player"]["stackCapacity"].get<int>();
    EXPECT_EQ(before.speedUpgrade, 0.0f);

    // The last press is at 13.5 s, which leaves half a second for the purchase to take effect.
    const RunResult bought = Play(dir.path(), kBuyBoth, 14.0);
    EXPECT_EQ(bought.report["upgrades"]["PlayerSpeed"], 1);
    EXPECT_EQ(bought.report["upgrades"]["PlayerStack"], 1);
    EXPECT_EQ(bought.report["player"]["speedLevel"], 1);
    EXPECT_GT(bought.speedUpgrade, 0.0f);
    EXPECT_GT(bought.report["player"]["stackCapacity"].get<int>(), baseCapacity);

    // Nothing is seeded or pressed, so the levels can come only from storage. The same level must
    // give exactly the same speed, hence the plain equality.
    const RunResult restarted = Play(dir.path(), "[]", 9.0);
    EXPECT_EQ(restarted.report["player"]["speedLevel"], 1);
    EXPECT_EQ(restarted.speedUpgrade, bought.speedUpgrade);
    EXPECT_EQ(restarted.report["player"]["stackCapacity"], bought.report["player"]["stackCapacity"]);
}

// The hub's tables have five levels: a stored 7 and 99 play as the top level
// does, from the start, and are written back as 5.
TEST(UpgradeRun, StoredLevelsAboveTheTablesPlayAsTheTopLevelFromTheStart)
{
    const auto storeLevels = [](int speed, int stack) {
        return [speed, stack](engine::Engine& engine) {
            engine.Get<engine::Prefs>().SetInt("PlayerSpeed", speed);
            engine.Get<engine::Prefs>().SetInt("PlayerStack", stack);
        };
    };
    testing_support::TempDir topDir;
    const RunResult top = Play(topDir.path(), "[]", 9.0, storeLevels(5, 5));
    // A directory of its own keeps the levels stored by the first run out of this one.
    testing_support::TempDir aboveDir;
    const RunResult above = Play(aboveDir.path(), "[]", 9.0, storeLevels(7, 99));
    EXPECT_EQ(above.report["player"]["speedLevel"], 5);
    EXPECT_EQ(above.report["player"]["stackLevel"], 5);
    EXPECT_EQ(above.speedUpgrade, top.speedUpgrade);
    EXPECT_EQ(above.report["player"]["stackCapacity"], top.report["player"]["stackCapacity"]);
    EXPECT_EQ(above.report["upgrades"], top.report["upgrades"]);
}

TEST(UpgradeRun, ARewardedUpgradeIsCreditedOnceWhenTheRewardArrivesTwice)
{
    testing_support::TempDir dir;
    // Makes the ad service report the earned reward twice for one ad. One claim and level 1 show
    // that the repeat was dropped; counting both would give level 2.
    const auto payTwice = [](engine::Engine& engine) { engine.Get<engine::ads::AdService>().script().repeatEarned = true; };
    const RunResult run = Play(dir.path(), kWatchForSpeed, 14.0, payTwice);
    EXPECT_EQ(run.report["ads"]["rewardedShown"], 1);
    EXPECT_EQ(run.report["ads"]["rewardsClaimed"], nlohmann::json::array({"upgrade21"}));
    EXPECT_EQ(run.report["upgrades"]["PlayerSpeed"], 1);
    EXPECT_EQ(run.report["player"]["speedLevel"], 1);
}

}  // namespace
