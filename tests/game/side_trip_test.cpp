/*
 * Lets passengers off a vehicle while one toilet stall and a taxi stand are open, and checks where
 * they go. SetUp builds the stations, LetOff switches each passenger into the state that makes the
 * choice, and the tests then read either the passengers' states straight away or the report once
 * all are back in the pool.
 */
#include <gtest/gtest.h>

#include "game/report/report.h"
#include "taxi_fixture.h"

namespace {

using taxi_testing::RegisterClientController;

// The choice after the vehicle ride, with the toilets and the taxi stand open.
class SideTripTest : public taxi_testing::TaxiFixture {
protected:
    void SetUp() override
    {
        TaxiFixture::SetUp();
        NotTheFirstGame();
        Build(1);
        // Opened before any passenger exists, so the stand seeds nobody.
        BuildStand();
        Run(1.2f);
    }
    // Passengers let off the vehicle, as the vehicle does.
    std::vector<RegisterClientController*> LetOff(int count)
    {
        std::vector<RegisterClientController*> out = MakePassengers(count);
        for (RegisterClientController* c : out) {
            // A passenger still on this list would count as returned, and the second test's wait
            // on the list's size could end too early.
            std::erase(pool->clientList, c);
            c->SwitchState(c->ClientEventState);
        }
        return out;
    }
};

TEST_F(SideTripTest, AFifthTriesEachSideTripAndWhoFindsNoRoomLeaves)
{
    int toToilet = 0, toTaxi = 0, out = 0;
    for (RegisterClientController* c : LetOff(40)) {
        if (c->IsIn(c->ClientGoingOutState)) {
            ++out;
        } else if (c == stalls[0]->currentClient.get()) {
            ++toToilet;
            EXPECT_EQ(c->target.get(), stalls[0]->frontDoorPos.get());
        } else {
            ASSERT_TRUE(game::Contains(stand->clients, c));
            ++toTaxi;
        }
    }
    EXPECT_EQ(toToilet, 1) << "one stall, reserved by the first to try";
    EXPECT_GE(toTaxi, 1);
    EXPECT_LE(toTaxi, taxi_testing::kSlots);
    // Three fifths of 40 is 24, and the slack of 5 lowers the floor to 19. Passengers who tried a
    // trip and found no room count here too, which only raises the number.
    EXPECT_GE(out, 40 * 3 / 5 - 5);
}

TEST_F(SideTripTest, PassengersUseStallsAndTaxisAndAllReturnToThePoolAsTheReportShows)
{
    engine::Collider& player = MakePlayer();
    stand->PlayerEntered(player);
    const std::vector<RegisterClientController*> passengers = LetOff(30);
    ASSERT_TRUE(RunUntil([&] { return pool->clientList.size() == passengers.size(); }, 40.0f));
    nlohmann::json report;
    game::WriteReportSections(report);
    const nlohmann::json& toilets = report["stations"]["toilets"];
    const nlohmann::json& taxi = report["stations"]["taxi"];
    EXPECT_EQ(toilets["uses"], stalls[0]->uses());
    EXPECT_GE(toilets["uses"].get<int>(), 1);
    // There is one stall, so the two counts add up to 1 whichever way the last user left it.
    EXPECT_EQ(toilets["free"].get<int>() + toilets["dirty"].get<int>(), 1);
    EXPECT_EQ(taxi["queue"], 0);
    EXPECT_GE(taxi["served"].get<int>(), 1);
    EXPECT_EQ(taxi["departures"], taxi["served"]);
}

}  // namespace
