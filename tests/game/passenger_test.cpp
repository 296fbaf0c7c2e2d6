/*
 * Follows a passenger from the pool to a destination and back, checking the state, events and pool
 * list along the way. A test takes the passenger off the list, gives it a target and runs frames
 * until a condition holds or a time limit passes. A Transform target ends in WaitingState with an
 * arrival event, while a plain position ends in ClientWaitingWithTimerState with a patience bar
 * and no event. EmptyState is the way back: it puts the passenger on the pool list again.
 */
#include <gtest/gtest.h>

#include "game/utilities/events.h"
#include "station_fixture.h"

namespace {

using game::RegisterClientController;
using station_testing::kDt;
using station_testing::kExit;
using station_testing::kSpawn;

const int kSit = engine::Animator::StringToHash("Sit");
const int kAngry = engine::Animator::StringToHash("Angry");

class PassengerTest : public station_testing::StationFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs before the handler is added, so nothing that happens while the
        // station is being set up is counted.
        StationFixture::SetUp();
        game::Events::ClientArrivedEvent.Add(this, 1, [this](RegisterClientController* c) {
            ++arrivals;
            if (onArrival) onArrival(c);
        });
    }
    void TearDown() override { game::Events::ClientArrivedEvent.Remove(this, 1); }

    // Takes the passenger out of the pool as the register does.
    void SendTo(RegisterClientController& c, engine::Transform* point)
    {
        // Setting a target is not relied on to unlist the passenger; each test that takes one
        // erases it first. The later checks for exactly one entry depend on that.
        std::erase(pool->clientList, &c);
        c.SetTarget(point, c.ClientMovingToTargetState);
    }

    int arrivals = 0;
    // Runs inside the event, after the count has gone up, so it can switch the passenger's state
    // while the arrival is still being handled. Empty means that arrivals are only counted.
    std::function<void(RegisterClientController*)> onArrival;
};

TEST_F(PassengerTest, StartsParkedInThePoolListedOnceAndHidden)
{
    RegisterClientController* c = MakePassengers(1)[0];
    EXPECT_TRUE(c->IsIn(c->EmptyState));
    EXPECT_EQ(c->transform().position(), pool->GetWaitPosition());
    EXPECT_EQ(std::count(pool->clientList.begin(), pool->clientList.end(), c), 1);
    EXPECT_FALSE(c->body()->object().activeSelf());
    EXPECT_FALSE(c->navAgent()->enabled());
}

TEST_F(PassengerTest, ArrivalAtAPointRaisesOneEventAndWaitsFacingIt)
{
    RegisterClientController* c = MakePassengers(1)[0];
    // The point is turned 90 degrees, so the last check can tell turning to match the point from
    // merely keeping the walking direction.
    engine::Transform* slot = Point("Slot", {0, 0, 0}, nullptr, {0, 90, 0});
    SendTo(*c, slot);
    // Leaving the pool from its parking point puts it at the spawn point.
    EXPECT_NEAR(glm::distance(c->transform().position(), kSpawn), 0.0f, 0.2f);
    EXPECT_TRUE(c->body()->object().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Arrived(c); }, 10.0f));
    EXPECT_EQ(arrivals, 1);
    // Half a second more gives the turn time to finish and would expose an event raised again on
    // each waiting frame.
    Run(0.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(c->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(c->transform().position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(c->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(PassengerTest, AHandlerThatSeatsItLeavesItWaitingWithSitOn)
{
    RegisterClientController* c = MakePassengers(1)[0];
    // This switch happens in the middle of the arrival, yet the passenger must end in
    // WaitingState. Of the seating, only the Sit flag stays behind.
    onArrival = [](RegisterClientController* p) { p->SwitchState(p->ClientSittingState); };
    SendTo(*c, Point("Seat", {2, 0, 2}));
    ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }, 10.0f));
    EXPECT_TRUE(c->IsIn(c->WaitingState));
    EXPECT_TRUE(c->animator()->GetBool("Sit"));
}

TEST_F(PassengerTest, APointDestinationStartsThePatienceBarWithoutAnEvent)
{
    game::WaitAreaManager* hall = MakeHall();
    RegisterClientController* c = MakePassengers(1)[0];
    std::erase(pool->clientList, c);
    c->SetVectorTarget(hall->GetTarget(*c), c->ClientMovingToTargetState);
    ASSERT_TRUE(RunUntil([&] { return c->IsIn(c->ClientWaitingWithTimerState); }, 15.0f));
    EXPECT_EQ(arrivals, 0);
    Run(0.5f);
    EXPECT_EQ(c->waitingSlider->transform().localScale(), glm::vec3(1.0f));
    // The bar's maximum is the patience in seconds, between 35 and 45, and its value counts up
    // towards it.
    EXPECT_GE(c->waitingSlider->maxValue(), 35.0f);
    EXPECT_LE(c->waitingSlider->maxValue(), 45.0f);
    EXPECT_GT(c->waitingSlider->value(), 0.0f);
}

class PatienceTest : public PassengerTest {
protected:
    // Puts the passenger in the hall, standing with its bar running.
    RegisterClientController* Standing()
    {
        if (!hall) hall = MakeHall();
        // A second call reuses the hall and the same passenger, which lets a test check what a
        // first visit leaves behind. The passenger must be back in the pool by then.
        RegisterClientController* c = clients.empty() ? MakePassengers(1)[0] : clients[0];
        clients = {c};
        std::erase(pool->clientList, c);
        c->SetVectorTarget(hall->GetTarget(*c), c->ClientMovingToTargetState);
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(RunUntil([&] { return c->IsIn(c->ClientWaitingWithTimerState); }, 15.0f));
        return c;
    }
    game::WaitAreaManager* hall = nullptr;
    std::vector<RegisterClientController*> clients;
};

TEST_F(PatienceTest, RunningOutLeavesTheHallAngryThenWalksOutFastAndBackToThePool)
{
    RegisterClientController* c = Standing();
    const float patience = c->waitingSlider->maxValue();
    ASSERT_TRUE(RunUntil([&] { return c->animator()->GetBool("Angry"); }, patience + 1.0f));
    EXPECT_TRUE(hall->waitingClients.empty());
    EXPECT_EQ(hall->leftAngry(), 1);
    EXPECT_EQ(c->waitingSlider->transform().localScale(), glm::vec3(0.0f));
    // The angry passenger stays put for about three seconds: still waiting after 2.9, on its way
    // out by 3.1.
    Run(2.9f);
    EXPECT_TRUE(c->IsIn(c->ClientWaitingWithTimerState));
    Run(0.2f);
    EXPECT_TRUE(c->IsIn(c->ClientGoingOutState));
    EXPECT_FALSE(c->animator()->GetBool("Angry"));
    EXPECT_EQ(c->navAgent()->speed, 5.0f);
    ASSERT_TRUE(RunUntil([&] { return c->IsIn(c->EmptyState); }, 20.0f));
    EXPECT_EQ(std::count(pool->clientList.begin(), pool->clientList.end(), c), 1);
    // The hurry stays for later trips.
    EXPECT_EQ(c->navAgent()->speed, 5.0f);
}

TEST_F(PatienceTest, CalledAwayInTheFrameItsTimeRunsOutItIsNeverAngry)
{
    RegisterClientController* c = Standing();
    const float patience = c->waitingSlider->maxValue();
    // Step to the frame in which the bar reaches its end, then call it away.
    ASSERT_TRUE(RunUntil([&] { return c->waitingSlider->value() >= patience; }, patience + 1.0f));
    std::erase(hall->waitingClients, c);
    c->SetTarget(Point("Door", {0, 0, 5}), c->ClientMovingToTargetState);
    Run(5.0f);
    EXPECT_FALSE(c->animator()->GetBool("Angry"));
    EXPECT_EQ(hall->leftAngry(), 0);
    EXPECT_TRUE(c->IsIn(c->WaitingState));
}

TEST_F(PatienceTest, ASecondVisitTimesOutLikeTheFirst)
{
    RegisterClientController* c = Standing();
    // 80 seconds covers the longest patience (45), the angry pause (3) and the 20 allowed for the
    // walk out.
    ASSERT_TRUE(RunUntil([&] { return c->IsIn(c->EmptyState); }, 80.0f));
    Standing();
    // The bar must start again from zero; a value kept from the first visit would end the second
    // one at once.
    EXPECT_LT(c->waitingSlider->value(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return c->IsIn(c->EmptyState); }, 80.0f));
    EXPECT_EQ(hall->leftAngry(), 2);
}

TEST_F(PassengerTest, TheChoiceAfterTheRideSendsEveryoneOutWithoutToiletsOrTaxis)
{
    std::vector<RegisterClientController*> all = MakePassengers(6);
    for (RegisterClientController* c : all) {
        std::erase(pool->clientList, c);
        c->transform().SetPosition({0, 0, 0});
        c->SwitchState(c->ClientEventState);
        // The choice switches again inside its own Enter; the inner switch stands.
        EXPECT_TRUE(c->IsIn(c->ClientGoingOutState));
    }
    // No frame runs inside the loop, so the list is empty here and reaches six only when all of
    // them have walked back.
    ASSERT_TRUE(RunUntil([&] { return pool->clientList.size() == all.size(); }, 20.0f));
}

TEST_F(PassengerTest, ReturnToThePoolRestoresParentScaleAndTarget)
{
    RegisterClientController* c = MakePassengers(1)[0];
    engine::Object* elsewhere = engine.CreateObject("Vehicle");
    SendTo(*c, Point("Slot", {1, 0, 1}));
    // Parent, scale and target are all changed first, so each check after the return to EmptyState
    // proves a real reset.
    c->transform().SetParent(&elsewhere->transform());
    c->transform().SetLocalScale(glm::vec3(0.3f));
    c->SwitchState(c->EmptyState);
    EXPECT_EQ(c->transform().parent(), &poolObject->transform());
    EXPECT_EQ(c->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(c->target);
    EXPECT_EQ(std::count(pool->clientList.begin(), pool->clientList.end(), c), 1);
    // A taker that placed it away from the parking point keeps that place.
    std::erase(pool->clientList, c);
    // The place has to be set before SetTarget, which moves a passenger to the spawn point only
    // when it still stands at the parking point.
    c->transform().SetPosition({3, 0, 3});
    c->SetTarget(Point("Stand", {4, 0, 3}), c->ClientMovingToTargetState);
    EXPECT_NEAR(c->transform().position().x, 3.0f, 0.2f);
}

}  // namespace
