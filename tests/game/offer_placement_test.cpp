// Where the placement cycle puts a zone: the nearest free spawn point within
// 500 units of the player, a later point winning a tie, this object's own
// place when none is in reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "game/systems/offers/rewarded_randomize.h"
#include "stand_in_player.h"

namespace {

// One simulated frame. The tests advance game time only in steps of this length, so waits of tens
// of seconds run as fast as the machine allows.
constexpr float kDt = 1.0f / 60.0f;
const glm::vec3 kParked{0.0f, -100.0f, 0.0f};

// Builds the cycle by hand with the player at the origin, so a point's distance is simply the
// length of its position. The root stands at (-7, 0, -7), unlike any point or kParked, so a zone
// put there can be told from one that was placed or left waiting.
class OfferPlacement : public ::testing::Test {
protected:
    OfferPlacement()
    {
        world.Get<engine::Device>().SetLogEnabled(false);
        game_testing::MakeStandInPlayer(world, glm::vec3(0.0f));
        root = world.CreateObject("Offers");
        // Stays inactive until RunTo, so the cycle starts with waitPos, the zones and the points a
        // test adds already in place.
        root->SetActive(false);
        root->transform().SetPosition({-7.0f, 0.0f, -7.0f});
        cycle = root->AddComponent<game::RewardedRandomize>();
        cycle->waitPos = kParked;
        for (const char* name : {"Money0", "Money1"}) cycle->moneyObjects.emplace_back(Zone(name));
    }

    engine::Object* Zone(const std::string& name)
    {
        engine::Object* zone = world.CreateObject(name, &root->transform());
        zone->transform().SetPosition(kParked);
        zone->transform().SetLocalScale(glm::vec3(0.0f));
        return zone;
    }
    // Appends in call order, and ties are decided by that order, so a test has to add its points
    // in the order it means.
    void Point(const std::string& name, const glm::vec3& at)
    {
        engine::Object* point = world.CreateObject(name, &root->transform());
        point->transform().SetPosition(at);
        cycle->rewardedTrasforms.emplace_back(&point->transform());
    }
    glm::vec3 At(const engine::Object* zone) const { return zone->transform().position(); }
    // Takes a point in game time, not a length: RunTo(46.0) after RunTo(26.0) steps only the
    // twenty seconds between.
    void RunTo(double seconds)
    {
        root->SetActive(true);
        while (world.time().time < seconds) world.Step(kDt);
    }

    engine::Engine world;
    engine::Object* root = nullptr;
    game::RewardedRandomize* cycle = nullptr;
};

TEST_F(OfferPlacement, APointInUseIsTakenOutSoTheNextZoneGetsTheNextNearest)
{
    Point("Far", {9.0f, 0.0f, 0.0f});
    Point("Near", {2.0f, 0.0f, 0.0f});
    Point("Middle", {5.0f, 0.0f, 0.0f});
    engine::Object* ticket = Zone("Ticket");
    cycle->rewardedObjects.emplace_back(ticket);
    RunTo(31.0);
    EXPECT_EQ(At(cycle->moneyObjects[0].get()), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(ticket), glm::vec3(5.0f, 0.0f, 0.0f));
    // Three points less the two now occupied by Money0 and the ticket zone leaves Far alone.
    EXPECT_EQ(cycle->rewardedTrasforms.size(), 1u);
}

TEST_F(OfferPlacement, OfTwoPointsAtTheSameDistanceTheLaterOneWins)
{
    Point("East", {4.0f, 0.0f, 0.0f});
    Point("West", {-4.0f, 0.0f, 0.0f});
    RunTo(26.0);
    EXPECT_EQ(At(cycle->moneyObjects[0].get()), glm::vec3(-4.0f, 0.0f, 0.0f));
}

TEST_F(OfferPlacement, APointExactlyAtTheSearchRadiusIsStillTaken)
{
    // The limit is inclusive: 500 is taken here, while 501 in the next test is not.
    Point("Edge", {500.0f, 0.0f, 0.0f});
    RunTo(26.0);
    EXPECT_EQ(At(cycle->moneyObjects[0].get()), glm::vec3(500.0f, 0.0f, 0.0f));
}

// Out of reach: the zone stands where the cycle's object stands, and that
// place joins the free points once the zone leaves.
TEST_F(OfferPlacement, WithNoPointInReachTheZoneStandsAtTheCyclesOwnPlace)
{
    Point("TooFar", {501.0f, 0.0f, 0.0f});
    RunTo(26.0);
    EXPECT_EQ(At(cycle->moneyObjects[0].get()), glm::vec3(-7.0f, 0.0f, -7.0f));
    RunTo(46.0);
    // TooFar was not taken and is still listed, so the cycle's own transform makes two. The assert
    // stops the test before back() could run on an empty vector.
    ASSERT_EQ(cycle->rewardedTrasforms.size(), 2u);
    EXPECT_EQ(cycle->rewardedTrasforms.back().get(), &root->transform());
}

// With no other zones the money zones still come and go.
TEST_F(OfferPlacement, WithoutOtherZonesTheMoneyZonesStillCycle)
{
    Point("A", {2.0f, 0.0f, 0.0f});
    Point("B", {5.0f, 0.0f, 0.0f});
    // Both money zones are out at this moment. Money0 holds the point at 2, which leaves Money1
    // the one at 5.
    RunTo(36.0);
    EXPECT_EQ(At(cycle->moneyObjects[0].get()), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(At(cycle->moneyObjects[1].get()), glm::vec3(5.0f, 0.0f, 0.0f));
    RunTo(46.0);
    EXPECT_EQ(At(cycle->moneyObjects[0].get()), kParked);
}

}  // namespace
