/*
 * Steps a taxi stand through its opening, its service and its departures, and checks queue, taxis
 * and bar on the way. Apart from the seeding test, the tests first run 1.2 s so that the opening
 * is over before they queue passengers of their own. Service is triggered either directly with
 * AssignClientToRoom or by PlayerEntered, which starts a timed loop. The limits count on that loop
 * waiting 0.2 s, filling the bar for 1 s, and pausing 0.2 s after a service before it starts over.
 */
#include <gtest/gtest.h>

#include "taxi_fixture.h"

namespace {

using taxi_testing::kDt;
using taxi_testing::RegisterClientController;

class TaxiTest : public taxi_testing::TaxiFixture {
protected:
    // An open stand with `waiting` passengers at its slots and the player stepped onto its zone.
    engine::Collider& PlayerAtAStandWith(size_t waiting)
    {
        BuildStand();
        // The seeding test sees its fourth passenger about 1.12 s after the first frame, so 1.2 s
        // leaves the opening behind.
        Run(1.2f);
        Queue(static_cast<int>(waiting));
        // A passenger joins waitingClients on arrival, not on reservation. EXPECT is used because
        // ASSERT_TRUE does not compile in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return stand->waitingClients.size() == waiting; }, 5.0f));
        engine::Collider& player = MakePlayer();
        // Called directly instead of moving the player, so the times counted by the tests start
        // here.
        stand->PlayerEntered(player);
        return player;
    }
};

TEST_F(TaxiTest, OpeningSeedsFourPassengersFromTheStandsSpawnAndLeavesRoomForOneMore)
{
    // Twice as many as are seeded, so that the limit of four comes from the stand and not from an
    // empty pool.
    MakePassengers(8);
    BuildStand();
    engine.Step(kDt);
    EXPECT_EQ(Count(), "0/5");
    Run(0.3f);
    EXPECT_EQ(Count(), "0/5");
    // Brackets the first arrival: none 0.3 s after the first frame, one at 0.37 s.
    Run(0.07f);
    EXPECT_EQ(Count(), "1/5");
    // At most 0.07 s of walking lies behind the passenger, so it is still close to the spawn.
    EXPECT_LT(glm::distance(stand->clients[0]->transform().position(), stand->spawnPos->position()), 0.2f);
    Run(0.75f);
    EXPECT_EQ(Count(), "4/5");
    ASSERT_TRUE(stand->IsTaxiAvailable());
    RegisterClientController* fifth = pool->clientList.front().get();
    std::erase(pool->clientList, fifth);
    // The last free slot is index 4. Reserving it fills the stand, although the passenger has not
    // moved yet.
    EXPECT_EQ(stand->GetTarget(*fifth), stand->clientOrderTransforms[4].get());
    EXPECT_EQ(Count(), "5/5");
    EXPECT_FALSE(stand->IsTaxiAvailable());
}

TEST_F(TaxiTest, TheEarliestArrivalIsServedFirstAndTheFrontIsSentToTheFirstSlotAgain)
{
    BuildStand();
    Run(1.2f);
    const std::vector<RegisterClientController*> queued = Queue(2);
    RegisterClientController* front = queued[0];
    // The rear passenger starts at its slot, the front one far away.
    const auto startAt = [&](RegisterClientController* c, glm::vec3 at, size_t slot) {
        // Warp comes before the target, so that the walk starts from the new place.
        c->navAgent()->Warp(at);
        c->SetTarget(stand->clientOrderTransforms[slot].get(), c->ClientMovingToTargetState);
    };
    startAt(front, {25, 0, 25}, 0);
    startAt(queued[1], stand->clientOrderTransforms[1]->position(), 1);
    // Ends at the first arrival, while the front passenger is still walking from (25, 0, 25).
    ASSERT_TRUE(RunUntil([&] { return stand->waitingClients.size() == 1u; }, 3.0f));
    ASSERT_TRUE(stand->AssignClientToRoom());
    EXPECT_TRUE(queued[1]->IsIn(queued[1]->ClientGetInTaxiState));
    EXPECT_EQ(queued[1]->target.get(), stand->taxiGetInPos.get());
    EXPECT_TRUE(front->IsIn(front->ClientMovingToTargetState));
    EXPECT_EQ(front->target.get(), stand->clientOrderTransforms[0].get());
    // The passenger still on its way keeps its place in the count.
    EXPECT_EQ(Count(), "1/5");
    EXPECT_FALSE(stand->AssignClientToRoom()) << "nobody else has arrived";
}

TEST_F(TaxiTest, ADepartureMovesTheRowUpAndTheDepartedTaxiParksVisibleAtTheRear)
{
    BuildStand(false);
    Run(1.2f);
    // A copy, because the departure reorders row->taxis and the old order is needed for
    // comparison.
    const std::vector<engine::Ref<game::TaxiModelController>> before = row->taxis;
    stand->StartDeparture();
    Run(0.2f + kDt);
    // A leaf turned by -75 degrees reads back as 285. With isLeft false only the right door opens.
    EXPECT_NEAR(before[0]->rightDoor->localEulerAngles().z, 360.0f - 75.0f, 0.5f);
    EXPECT_NEAR(before[0]->leftDoor->localEulerAngles().z, 0.0f, 1e-3f);
    Run(0.4f);
    EXPECT_NEAR(before[0]->rightDoor->localEulerAngles().z, 0.0f, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !Near(before[0]->transform(), row->taxiPositions[0].get()); }, 0.3f))
        << "the drive out has begun";
    // A long frame ends the drive's wait while the drive itself is 0.15 s short:
    // the drive's own end must not hide the taxi once it is back in the row.
    for (int i = 0; i < 50; ++i) engine.Step(kDt);
    engine.Step(0.2f);
    Run(1.0f + 3 * kDt);
    ASSERT_EQ(row->taxis.size(), 3u);
    EXPECT_EQ(row->taxis[0], before[1]);
    EXPECT_EQ(row->taxis[1], before[2]);
    EXPECT_EQ(row->taxis[2], before[0]);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Near(row->taxis[i]->transform(), row->taxiPositions[i].get())) << "place " << i;
    EXPECT_TRUE(before[0]->object().activeSelf());
    EXPECT_EQ(stand->departures(), 1);
}

TEST_F(TaxiTest, AServedPassengerBoardsSendsTheFrontTaxiOffAndReturnsToThePool)
{
    BuildStand();
    Run(1.2f);
    RegisterClientController* client = Queue(1).front();
    ASSERT_TRUE(RunUntil([&] { return stand->waitingClients.size() == 1u; }, 5.0f));
    ASSERT_TRUE(stand->AssignClientToRoom());
    ASSERT_TRUE(RunUntil([&] { return client->IsIn(client->EmptyState); }, 10.0f));
    EXPECT_EQ(stand->departures(), 1);
    // Exactly one entry: a second would let the pool hand out the same passenger twice.
    EXPECT_EQ(std::count(pool->clientList.begin(), pool->clientList.end(), client), 1);
    EXPECT_EQ(client->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TaxiTest, LeavingMidFillDrainsTheBarAndServesNobody)
{
    engine::Collider& player = PlayerAtAStandWith(2);
    // The opening wait plus half of the 1 s fill, so the bar is partly full when the player
    // leaves.
    Run(0.2f + 0.5f);
    EXPECT_GT(stand->slider->value(), 0.0f);
    stand->PlayerLeft(player);
    Run(0.2f + 2 * kDt);
    EXPECT_EQ(stand->served(), 0);
    EXPECT_FLOAT_EQ(stand->slider->value(), 0.0f);
    EXPECT_NEAR(stand->slider->transform().localScale().x, 0.0f, 1e-4f);
}

struct ReEntryCase {
    const char* name;
    // When the player steps out, after stepping in with passengers waiting.
    float leaveAfter;
    // GoogleTest finds this through argument-dependent lookup and prints the case's name instead
    // of its raw bytes.
    friend void PrintTo(const ReEntryCase& c, std::ostream* os) { *os << c.name; }
};

class TaxiReEntry : public TaxiTest, public ::testing::WithParamInterface<ReEntryCase> {};

// Out and back in a frame later: the zone serves again, at the rate of one loop.
TEST_P(TaxiReEntry, StandingInTheZoneAgainServesAtTheRateOfOneLoop)
{
    engine::Collider& player = PlayerAtAStandWith(3);
    Run(GetParam().leaveAfter);
    stand->PlayerLeft(player);
    engine.Step(kDt);
    stand->PlayerEntered(player);
    ASSERT_TRUE(RunUntil([&] { return stand->served() == 1; }, 0.2f + 1.0f + 0.1f)) << "the zone went dead";
    // The next service is due 1.4 s after the first: pause, wait and fill. At 1.3 s the count must
    // still be 1, and the last line then gives it 0.2 s to reach 2.
    Run(0.2f + 0.2f + 1.0f - 0.1f);
    EXPECT_EQ(stand->served(), 1) << "a second loop serves at double rate";
    ASSERT_TRUE(RunUntil([&] { return stand->served() == 2; }, 0.2f));
}

// Leaving after 0.1 s falls inside the 0.2 s opening wait; leaving after 0.7 s falls halfway
// through the fill.
INSTANTIATE_TEST_SUITE_P(Moments, TaxiReEntry,
                         ::testing::Values(ReEntryCase{"InTheOpeningWait", 0.1f}, ReEntryCase{"MidFill", 0.2f + 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaxiTest, LeavingAndReEnteringInThePauseKeepsOneServiceLoop)
{
    engine::Collider& player = PlayerAtAStandWith(3);
    ASSERT_TRUE(RunUntil([&] { return stand->served() == 1; }, 0.2f + 1.0f + 0.1f));
    // In the pause after the service.
    stand->PlayerLeft(player);
    engine.Step(kDt);
    stand->PlayerEntered(player);
    // 1.5 s has room for one more service at about 1.4 s, but not for another at about 2.8 s.
    Run(0.2f + 0.2f + 1.0f + 0.1f);
    EXPECT_EQ(stand->served(), 2) << "two loops would serve at double rate";
}

}  // namespace
