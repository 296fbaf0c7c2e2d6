/*
 * Exercises the hall, where passengers stand, together with the seat blocks that take them from
 * there, and the order in which a vehicle draws on both. A passenger is sent by asking the hall
 * for a place, which also lists it as standing. A block that has joined the hall then moves it to
 * a seat, and GetClientForTrain takes it out again. Joining and seating both need engine time, so
 * the length of the first Run in a test decides which stage it starts from.
 */
#include <gtest/gtest.h>

#include <map>

#include "station_fixture.h"

namespace {

using game::RegisterClientController;

class WaitAreaTest : public station_testing::StationFixture {
protected:
    // Lists passengers as standing (sent by the x-ray) and starts them walking.
    std::vector<RegisterClientController*> SendToHall(int count)
    {
        std::vector<RegisterClientController*> sent = MakePassengers(count);
        for (RegisterClientController* c : sent) {
            // The pool's list holds the idle passengers, so one that has been sent is removed from
            // it.
            std::erase(pool->clientList, c);
            c->SetVectorTarget(hall->GetTarget(*c), c->ClientMovingToTargetState);
        }
        return sent;
    }
    game::WaitAreaManager* hall = nullptr;
};

TEST_F(WaitAreaTest, IsFullAtTwelveStandingNotEleven)
{
    hall = MakeHall();
    SendToHall(11);
    EXPECT_FALSE(hall->IsFull());
    // Adds the twelfth with no step run in between: passengers count from the moment they are
    // sent, while still walking.
    SendToHall(1);
    EXPECT_TRUE(hall->IsFull());
}

TEST_F(WaitAreaTest, StandingPlacesLieInTheBorderRectangleAtHeightZero)
{
    // Corners given the other way round, above the floor.
    hall = MakeHall({6, 2, 20}, {-4, 2, 12});
    RegisterClientController* c = MakePassengers(1)[0];
    // The place is drawn anew on each call, so many draws are needed to catch one outside the
    // rectangle. Here x must lie in -4 to 6 and z in 12 to 20, though the first corner has the
    // larger values.
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = hall->GetTarget(*c);
        EXPECT_GE(p.x, -4.0f);
        EXPECT_LE(p.x, 6.0f);
        EXPECT_GE(p.z, 12.0f);
        EXPECT_LE(p.z, 20.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

TEST_F(WaitAreaTest, APassengerSentWhileASeatIsFreeIsRedirectedAndNeverShowsItsBar)
{
    hall = MakeHall();
    game::WaitAreaController* block = MakeBlock(2);
    // Long enough for the block to grow in and join the hall, so its seats are free when the
    // passenger is sent.
    Run(1.1f);
    RegisterClientController* c = SendToHall(1)[0];
    bool sawBar = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled along the way, since a bar shown for a moment would be gone by the time the
            // passenger sits.
            sawBar = sawBar || c->IsIn(c->ClientWaitingWithTimerState);
            return c->IsIn(c->WaitingState);
        },
        15.0f));
    EXPECT_FALSE(sawBar);
    // Gives the sitting pose and the turn a moment to finish after the waiting state is entered.
    Run(0.3f);
    EXPECT_TRUE(c->animator()->GetBool("Sit"));
    EXPECT_EQ(c->target.get(), block->seatTransforms[0].seatTransformList[0].get());
    EXPECT_NEAR(c->transform().eulerAngles().y, 180.0f, 0.5f);
    EXPECT_TRUE(hall->waitingClients.empty());
    // A seat moves between the two lists: one passenger seated and one seat free add up to the two
    // seats of the block.
    EXPECT_EQ(block->clients.size() + block->emptySeats.size(), 2u);
}

TEST_F(WaitAreaTest, FreedSeatsGoBackInTheOrderTheyWereFreedAfterTheFreeOnes)
{
    hall = MakeHall();
    game::WaitAreaController* block = MakeBlock(4);
    Run(1.1f);
    SendToHall(2);
    Run(0.5f);
    const auto& seats = block->seatTransforms[0].seatTransformList;
    ASSERT_EQ(block->clients.size(), 2u);
    block->GetSittingClients();  // frees seat 0
    block->GetSittingClients();  // frees seat 1
    // Free seats form a queue. Two passengers take seats 0 and 1 and leave 2 and 3, then the freed
    // ones join at the back, which gives 2, 3, 0, 1.
    ASSERT_EQ(block->emptySeats.size(), 4u);
    EXPECT_EQ(block->emptySeats[0], seats[2]);
    EXPECT_EQ(block->emptySeats[1], seats[3]);
    EXPECT_EQ(block->emptySeats[2], seats[0]);
    EXPECT_EQ(block->emptySeats[3], seats[1]);
}

TEST_F(WaitAreaTest, TheVehicleTakesSeatHoldersByBlockThenTheEarliestStanding)
{
    hall = MakeHall();
    game::WaitAreaController* first = MakeBlock(1, {0, 0, 25});
    game::WaitAreaController* second = MakeBlock(1, {5, 0, 25});
    Run(0.8f);  // both blocks have joined, neither has seated anyone
    std::vector<RegisterClientController*> sent = SendToHall(4);
    Run(0.35f);  // each block has taken one passenger, still walking to its seat
    ASSERT_EQ(first->clients.size() + second->clients.size(), 2u);
    RegisterClientController* seatedFirst = first->clients[0].get();
    RegisterClientController* seatedSecond = second->clients[0].get();
    // A passenger holds its seat from the moment it is assigned, so the vehicle can take it before
    // it has sat down.
    EXPECT_TRUE(seatedFirst->IsIn(seatedFirst->ClientMovingToTargetState));

    ASSERT_TRUE(hall->IsThereAnyClient());
    EXPECT_EQ(hall->GetClientForTrain(), seatedFirst);
    // Calling the passenger away returns its seat to the block at once, without a step.
    EXPECT_EQ(first->emptySeats.size(), 1u);
    EXPECT_EQ(hall->GetClientForTrain(), seatedSecond);
    // The blocks took the two earliest, sent[0] and sent[1], so the remaining two follow in the
    // order they were sent.
    EXPECT_EQ(hall->GetClientForTrain(), sent[2]);
    EXPECT_EQ(hall->GetClientForTrain(), sent[3]);
    EXPECT_FALSE(hall->IsThereAnyClient());
}

// A block refills a freed seat within one seating step; the vehicle must
// still reach the passengers of every other block.
TEST_F(WaitAreaTest, WithTwoBlocksAndASteadySupplyEverySeatedPassengerBoardsInBoundedTime)
{
    constexpr float kBoardEvery = 1.0f;
    // Serving six seats at one a second takes about 6 s if blocks are treated evenly. The rest of
    // the bound covers walking and seating time.
    constexpr double kBound = 10.0;  // six seats, one boarding a second
    hall = MakeHall();
    const game::WaitAreaController* blocks[] = {MakeBlock(3, {0, 0, 25}), MakeBlock(3, {-6, 0, 25})};
    MakePassengers(14);
    std::map<RegisterClientController*, double> seatedSince;
    double longestWait = 0.0;
    int boardedFromSecond = 0;
    float untilBoarding = kBoardEvery;
    for (float t = 0.0f; t < 60.0f; t += station_testing::kDt) {
        const double now = engine.time().time;
        // Keeps two passengers standing while the pool has any left, so a freed seat is soon
        // refilled. That is the supply under which one block could crowd out the other.
        while (hall->waitingClients.size() < 2 && !pool->clientList.empty()) {
            RegisterClientController* c = pool->clientList.back().get();
            pool->clientList.pop_back();
            c->SetVectorTarget(hall->GetTarget(*c), c->ClientMovingToTargetState);
        }
        // try_emplace leaves an existing entry alone, so the stored time is that of the first step
        // the passenger was seen holding a seat.
        for (const game::WaitAreaController* block : blocks)
            for (const auto& c : block->clients) seatedSince.try_emplace(c.get(), now);
        // The timer keeps running below zero while nobody is there, so the next passenger to
        // appear boards without a further second's wait.
        if ((untilBoarding -= station_testing::kDt) <= 0.0f && hall->IsThereAnyClient()) {
            untilBoarding = kBoardEvery;
            // Read before the call below, which removes the passenger from its block.
            const RegisterClientController* secondFront =
                blocks[1]->clients.empty() ? nullptr : blocks[1]->clients.front().get();
            RegisterClientController* boarded = hall->GetClientForTrain();
            ASSERT_NE(boarded, nullptr);
            // Passengers taken while standing have no entry and do not count towards the seated
            // wait.
            if (const auto it = seatedSince.find(boarded); it != seatedSince.end()) {
                longestWait = std::max(longestWait, now - it->second);
                // Removed so that the same passenger, if seated again later, is timed from its new
                // seat.
                seatedSince.erase(it);
            }
            boardedFromSecond += boarded == secondFront ? 1 : 0;
            boarded->SwitchState(boarded->EmptyState);
        }
        engine.Step(station_testing::kDt);
    }
    // Whoever still holds a seat at the end is counted too. A passenger left sitting for the whole
    // run would otherwise never enter the maximum.
    for (const auto& [client, since] : seatedSince) longestWait = std::max(longestWait, engine.time().time - since);
    EXPECT_LE(longestWait, kBound);
    EXPECT_GT(boardedFromSecond, 5);
}

TEST_F(WaitAreaTest, ABlockThatGrowsInWithoutAHallStaysOutAndSeatsNobody)
{
    game::WaitAreaController* block = MakeBlock(2);
    // Longer than the 1.1 s after which blocks in the other tests have joined, so growing in is
    // over and the missing hall is what keeps this one out.
    Run(2.0f);
    EXPECT_TRUE(block->clients.empty());
    EXPECT_EQ(block->emptySeats.size(), 2u);
}

TEST_F(WaitAreaTest, OnlyTheFirstSeatGroupIsUsed)
{
    hall = MakeHall();
    engine::Object* o = engine.CreateObject("Block");
    // Built by hand and switched off while the seats are filled in, because the list of free seats
    // is made once the block is active.
    o->SetActive(false);
    auto* block = o->AddComponent<game::WaitAreaController>();
    block->seatTransforms.resize(2);
    block->seatTransforms[0].seatTransformList.emplace_back(Point("A", {0, 0, 25}));
    block->seatTransforms[1].seatTransformList.emplace_back(Point("B", {2, 0, 25}));
    o->SetActive(true);
    Run(0.1f);
    ASSERT_EQ(block->emptySeats.size(), 1u);
    EXPECT_EQ(block->emptySeats[0]->object().name(), "A");
}

TEST_F(WaitAreaTest, SceneDataThatWouldJamTheHallIsALoadError)
{
    // Validate reads just the filled-in fields, so bare objects outside the engine are enough
    // here.
    game::WaitAreaManager oneBorder;
    oneBorder.areaBorders.emplace_back(Point("A", {0, 0, 0}));
    EXPECT_NE(oneBorder.Validate().find("two area borders"), std::string::npos);
    game::WaitAreaController noSeats;
    EXPECT_NE(noSeats.Validate().find("seats"), std::string::npos);
    // One seat group with nothing in it: the list of groups is no longer empty, but there is still
    // nowhere to sit.
    noSeats.seatTransforms.emplace_back();
    EXPECT_NE(noSeats.Validate().find("seats"), std::string::npos);
}

}  // namespace
