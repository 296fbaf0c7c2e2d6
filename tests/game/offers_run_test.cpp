// The offer zones in whole runs: the player walks to a zone, stands until the
// offer panel opens and takes the offer with an ad or with tickets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/temp_dir.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "game/systems/offers/rewarded_manager.h"
#include "offers_fixture.h"

namespace {

using offers_test::Boost;
using offers_test::Play;
using offers_test::SetInts;
using offers_test::Zone;

// The first money zone shows from 25 s to 45 s after the scene starts (6 s in).
constexpr const char* kWatchMoney = R"([
  {"at": 33, "walkTo": "Game/Offers/Money0", "within": 0.3},
  {"at": 38, "press": "HUD/Offers/Watch"}
])";
constexpr const char* kStandOnMoney = R"([
  {"at": 33, "walkTo": "Game/Offers/Money0", "within": 0.3}
])";

TEST(OfferRun, AMoneyZoneOpensThePanelWithItsNextPayoutsAndItsBagPlays)
{
    testing_support::TempDir dir;
    bool bagPlaying = false;
    const auto run = Play(dir.path(), kStandOnMoney, 38.0, {}, [&bagPlaying](engine::Engine& engine, double) {
        bagPlaying = engine.Find("Game/Offers/Money0/MoneyBag")->GetComponent<engine::Animator>()->GetBool("Play");
    });
    EXPECT_TRUE(bagPlaying);
    const auto& panel = run.report["offers"]["panel"];
    EXPECT_EQ(panel["open"], true);
    EXPECT_EQ(panel["title"], "Free money");
    EXPECT_EQ(panel["description"], "$100\nNext Value: $200");
    EXPECT_EQ(panel["tickets"], false);
}

TEST(OfferRun, AWatchedAdPaysTheMoneyZoneAndHidesIt)
{
    testing_support::TempDir dir;
    const auto run = Play(dir.path(), kWatchMoney, 40.0);
    EXPECT_EQ(run.report["wallet"]["money"], 100);
    EXPECT_EQ(run.report["offers"]["moneyRewardCounter"], 1);
    EXPECT_EQ(run.report["offers"]["panel"]["open"], false);
    const auto* zone = Zone(run.report, "Game/Offers/Money0");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ((*zone)["visible"], false);
    EXPECT_EQ((*zone)["position"], nlohmann::json::array({500.0, 500.0, 500.0}));
}

// Money1 copies Money0: one claim on either pays once, from the paying zone,
// and both count it.
TEST(OfferRun, AClaimOnTheCopyZonePaysOnceAndBothZonesCountIt)
{
    testing_support::TempDir dir;
    constexpr const char* kBoth = R"([
      {"at": 33, "walkTo": "Game/Offers/Money0", "within": 0.3},
      {"at": 38, "press": "HUD/Offers/Watch"},
      {"at": 42, "walkTo": "Game/Offers/Money1", "within": 0.3}
    ])";
    const auto shown = Play(dir.path(), kBoth, 52.0);
    EXPECT_EQ(shown.report["offers"]["panel"]["description"], "$200\nNext Value: $300");

    const std::string claim = std::string(kBoth).insert(std::string(kBoth).rfind(']'),
                                                         R"(,{"at": 52, "press": "HUD/Offers/Watch"})");
    testing_support::TempDir again;
    const auto run = Play(again.path(), claim, 54.0);
    // The walk may cross the gift pile: only the claim's own pay-out counts here.
    EXPECT_EQ(run.report["wallet"]["money"].get<int>() - shown.report["wallet"]["money"].get<int>(), 200);
    EXPECT_EQ(run.report["offers"]["moneyRewardCounter"], 2);
    for (const char* path : {"Game/Offers/Money0", "Game/Offers/Money1"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ((*Zone(run.report, path))["visible"], false);
    }
}

TEST(OfferRun, AnAdClosedEarlyPaysNothingAndClosesThePanel)
{
    testing_support::TempDir dir;
    constexpr const char* kClosed = R"([
      {"at": 33, "walkTo": "Game/Offers/Money0", "within": 0.3},
      {"at": 37, "ad": "close"},
      {"at": 38, "press": "HUD/Offers/Watch"}
    ])";
    const auto run = Play(dir.path(), kClosed, 40.0);
    EXPECT_EQ(run.report["wallet"]["money"], 0);
    EXPECT_EQ(run.report["offers"]["moneyRewardCounter"], 0);
    EXPECT_EQ(run.report["offers"]["panel"]["open"], false);
}

// A stable zone pays its first entry on every claim and never counts (the
// copy zone, which would count, gets an identifier of its own here).
TEST(OfferRun, AStableZonePaysTheSameEveryTime)
{
    testing_support::TempDir dir;
    const auto content = dir.path() / "content";
    std::filesystem::copy(CONCOURSE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const auto file = content / "templates/offers/offers.json";
    nlohmann::json offers = nlohmann::json::parse(std::ifstream(file));
    for (auto& zone : offers["children"])
        if (zone["name"] == "Money0") zone["components"][1]["isRewardStable"] = true;
        else if (zone["name"] == "Money1") zone["components"][1]["rewardedAttributes"]["title"] = "another.offer";
    std::ofstream(file) << offers.dump(1);

    // Money0 shows again 50.3 s after the start, at the point nearest the player.
    constexpr const char* kTwice = R"([
      {"at": 33, "walkTo": "Game/Offers/Money0", "within": 0.3},
      {"at": 38, "press": "HUD/Offers/Watch"},
      {"at": 57, "walkTo": "Game/Offers/Money0", "within": 0.3},
      {"at": 62, "press": "HUD/Offers/Watch"}
    ])";
    std::string description;
    const auto run = Play(dir.path() / "data", kTwice, 63.0, {}, [&description](engine::Engine&, double) {
        if (const auto* panel = game::RewardedManager::Instance.get(); panel && panel->isOpen())
            description = panel->rewardDescriptionText->text();
    }, content);
    EXPECT_EQ(description, "$100");
    EXPECT_EQ(run.report["wallet"]["money"], 200);
    EXPECT_EQ(run.report["offers"]["moneyRewardCounter"], 0);
}

}  // namespace
