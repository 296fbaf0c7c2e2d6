/*
 * Runs an x-ray desk with three queued passengers and checks whom it scans, when it holds back and
 * where the bag ends up. Build must come first in each test: it walks the passengers to their
 * slots and gives a bag to the earliest arrival. A scan then starts when the player's collider
 * enters and is given up when it leaves, while SendClientToInside moves a passenger into the hall
 * without the player. Timing is checked by running the engine for set spans of seconds.
 */
#include <gtest/gtest.h>

#include "station_fixture.h"

namespace {

using game::RegisterClientController;
using game::XrayController;

class XrayTest : public station_testing::StationFixture {
protected:
    // An x-ray with its queue full of arrived passengers, one with a bag.
    void Build(bool withHall = true)
    {
        // Without a hall the pointer stays null, so a test that builds this way must not use it.
        if (withHall) hall = MakeHall();
        xray = MakeDesk<XrayController>("Xray", {0, 0, 0}, 3);
        xray->countText.Reset(engine.CreateObject("Count")->AddComponent<engine::Text>());
        Open(xray);
        queued = MakePassengers(3);
        for (RegisterClientController* c : queued) {
            std::erase(pool->clientList, c);
            c->SetTarget(xray->GetTarget(*c), c->ClientMovingToTargetState);
        }
        // The order of waitingClients is the order of arrival, so the first passenger is known
        // only once all three stand in line. If they never arrive, the assert leaves Build early
        // and first stays null.
        ASSERT_TRUE(RunUntil([&] { return xray->waitingClients.size() == 3u; }, 15.0f));
        // The earliest arrival is scanned first: it carries the bag.
        first = xray->waitingClients[0].get();
        engine::Object* bag = engine.CreateObject("Bag", first->body());
        // Tests compare the bag's local position with this one after it has flown back.
        bag->transform().SetLocalPosition({0.3f, 0.8f, 0.0f});
        first->bag.Reset(bag);
        first->isBagOn = true;
    }
    game::WaitAreaManager* hall = nullptr;
    XrayController* xray = nullptr;
    std::vector<RegisterClientController*> queued;
    RegisterClientController* first = nullptr;
};

// The first number counts passengers who have arrived, the second the slots. Sending one inside
// must update the text at once, without a frame.
TEST_F(XrayTest, CountTextShowsArrivedOverSlots)
{
    Build();
    EXPECT_EQ(xray->countText->text(), "3/3");
    ASSERT_TRUE(xray->SendClientToInside());
    EXPECT_EQ(xray->countText->text(), "2/3");
}

TEST_F(XrayTest, ScansTheEarliestArrivalEvenWhenTheFrontStillWalks)
{
    Build();
    RegisterClientController* earliest = xray->waitingClients[0].get();
    // The front walks off and back: it is listed still, behind the others.
    ASSERT_TRUE(xray->SendClientToInside());
    EXPECT_FALSE(earliest->target);
    // The passenger sent inside loses its desk target and heads the hall's list, while those left
    // in the queue close up: client i now aims at slot i.
    EXPECT_EQ(hall->waitingClients.front().get(), earliest);
    for (size_t i = 0; i < xray->clients.size(); ++i)
        EXPECT_EQ(xray->clients[i]->target.get(), xray->clientOrderTransforms[i].get());
}

TEST_F(XrayTest, AFullHallHoldsTheScanUntilSomeoneLeavesIt)
{
    Build();
    engine::Collider& player = MakePlayer();
    // Puts passengers straight into the hall's list, without walking them there, to fill it.
    for (RegisterClientController* c : MakePassengers(12)) hall->waitingClients.emplace_back(c);
    ASSERT_TRUE(hall->IsFull());
    xray->PlayerEntered(player);
    Run(4.0f);
    EXPECT_EQ(xray->served(), 0);
    hall->waitingClients.pop_back();
    // The player never leaves the desk, so the held scan must go ahead by itself within 1.7
    // seconds of a place coming free.
    Run(0.2f + 0.2f + 0.2f + 1.0f + 0.1f);
    EXPECT_EQ(xray->served(), 1);
}

// With no hall there is nowhere to send anyone, so both the player's scan and a direct call must
// refuse, just as with a full one.
TEST_F(XrayTest, NoHallCountsAsFull)
{
    Build(false);
    engine::Collider& player = MakePlayer();
    xray->PlayerEntered(player);
    Run(4.0f);
    EXPECT_EQ(xray->served(), 0);
    EXPECT_FALSE(xray->SendClientToInside());
}

TEST_F(XrayTest, LeavingDuringTheScanReturnsTheBagAndScansNobody)
{
    Build();
    engine::Collider& player = MakePlayer();
    engine::Transform& bag = first->bag->transform();
    xray->PlayerEntered(player);
    // 0.9 seconds in, the scan is under way and the bag rides on bagPos.
    Run(0.2f + 0.2f + 0.5f);
    EXPECT_EQ(bag.parent(), &xray->bagPos.get()->object().transform());
    xray->PlayerLeft(player);
    Run(0.3f);
    EXPECT_EQ(xray->served(), 0);
    // The bag comes back under the passenger's own transform, not the body it was first attached
    // to, and bagPos returns to its start for the next scan.
    EXPECT_EQ(bag.parent(), &first->transform());
    EXPECT_NEAR(glm::distance(bag.localPosition(), glm::vec3(0.3f, 0.8f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(xray->bagPos->position(), xray->animStartPos->position());
}

TEST_F(XrayTest, APlayerScanLeavesTheBagAtTheBeltEndThenItFliesBack)
{
    Build();
    engine::Collider& player = MakePlayer();
    engine::Transform& bag = first->bag->transform();
    xray->PlayerEntered(player);
    ASSERT_TRUE(RunUntil([&] { return xray->served() == 1; }, 3.0f));
    // At the moment the scan counts as served the bag has no parent; it is back with its passenger
    // 0.8 seconds later.
    EXPECT_EQ(bag.parent(), nullptr);
    Run(0.8f);
    EXPECT_EQ(bag.parent(), &first->transform());
}

TEST_F(XrayTest, LeavingDuringThePauseAtTheTopOfACycleStartsNoScanAndNoBag)
{
    Build();
    engine::Collider& player = MakePlayer();
    engine::Transform& bag = first->bag->transform();
    const engine::Transform* body = bag.parent();
    xray->PlayerEntered(player);
    // Leaves after 0.1 seconds, before the scan proper begins, then runs long enough for a loop
    // that was not stopped to show itself. The cleared flag means a later entry can start again.
    Run(0.1f);
    xray->PlayerLeft(player);
    Run(1.5f);
    EXPECT_EQ(xray->served(), 0);
    EXPECT_EQ(bag.parent(), body) << "no bag ride for nobody";
    EXPECT_EQ(xray->slider->transform().localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(xray->isHandleStarted);
}

TEST_F(XrayTest, EnteringLeavingAndReEnteringQuicklyRunsOneLoop)
{
    Build();
    engine::Collider& player = MakePlayer();
    for (int i = 0; i < 3; ++i) {
        xray->PlayerEntered(player);
        // A single frame between entering and leaving gives each loop a chance to start without
        // getting anywhere.
        engine.Step(station_testing::kDt);
        xray->PlayerLeft(player);
    }
    xray->PlayerEntered(player);
    Run(0.2f + 0.2f + 1.0f + 0.1f);
    // Exactly one passenger in the time of one scan: loops left over from the three short visits
    // would have served more.
    EXPECT_EQ(xray->served(), 1);
}

}  // namespace
