/*
 * Drives one vehicle through its round of boarding, departing, travelling, unloading and being
 * dirty, and checks the order and timing of each change. Most tests step the engine until a state
 * or count is reached, while some report an arrival or a cleaning straight to the controller to
 * get an order that walking would not give. Two lists matter throughout: clients holds the
 * passengers called, _waitingClients those who have boarded. The last suite checks that broken
 * scene data is named by Validate before anything runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/utilities/events.h"
#include "vehicle_fixture.h"

namespace {

using game::RegisterClientController;
using game::VehicleState;
using vehicle_testing::kDt;

class VehicleTest : public vehicle_testing::VehicleFixture {
protected:
    // Runs until the vehicle has made `trips` trips.
    bool RunTrips(int trips, float limit = 60.0f)
    {
        // Once this holds for a new trip, the passengers have been let off and the vehicle is
        // dirty. It does not board again until the patches are reported clean.
        return RunUntil([&] { return vehicle->trips() >= trips; }, limit);
    }
    void CleanAllPatches()
    {
        for (auto* patch : patches) area->MessCleaned(patch);
    }
    engine::Collider& PlayerAt(const glm::vec3& where)
    {
        engine::Collider& body = MakePlayer();
        body.transform().SetPosition(where);
        return body;
    }
};

TEST_F(VehicleTest, FourSeatsCallExactlyFourAndDepartWhenTheFourthBoardsNotWhenCalled)
{
    SendToHall(6);
    MakeVehicle(4);
    ASSERT_TRUE(RunUntil([&] { return vehicle->clients.size() == 4; }, 10.0f));
    EXPECT_EQ(vehicle->state(), VehicleState::Boarding);
    // All four are called but still walking, so a departure tied to the calling would show up from
    // here on.
    EXPECT_LT(vehicle->_waitingClients.size(), 4u);

    std::vector<std::string> counts;
    bool departedEarly = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition is checked as the engine steps, so it doubles as a sampler: it notes
            // each change of the text and any departure with fewer than four aboard.
            if (counts.empty() || counts.back() != CountText()) counts.push_back(CountText());
            departedEarly = departedEarly || (vehicle->state() != VehicleState::Boarding && !Boarded(4));
            return Boarded(4);
        },
        30.0f));
    EXPECT_FALSE(departedEarly);
    EXPECT_EQ(vehicle->state(), VehicleState::Departing);
    EXPECT_EQ(vehicle->clients.size(), 4u);
    EXPECT_EQ(hall->waitingClients.size(), 2u) << "the two left over stay in the hall";
    // Before the first passenger boards the text is still blank, and that sample is dropped. "0/4"
    // appears only after a trip.
    counts.erase(std::remove(counts.begin(), counts.end(), std::string()), counts.end());
    EXPECT_EQ(counts, (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4"}));

    ASSERT_TRUE(RunTrips(1));
    EXPECT_EQ(CountText(), "0/4");
    EXPECT_EQ(vehicle->passengersCarried(), 4);
    EXPECT_TRUE(vehicle->clients.empty());
    EXPECT_TRUE(vehicle->_waitingClients.empty());
}

TEST_F(VehicleTest, ArrivalsOfForeignOrAlreadyBoardedPassengersChangeNothing)
{
    const auto passengers = SendToHall(2);
    // Made but not sent to the hall, so the vehicle has no way to call it and it stays foreign.
    RegisterClientController* stranger = MakePassengers(1)[0];
    MakeVehicle(4);
    ASSERT_TRUE(RunUntil([&] { return vehicle->clients.size() == 2; }, 10.0f));
    RegisterClientController* called = vehicle->clients[0].get();
    vehicle->ClientArrived(stranger);
    EXPECT_TRUE(vehicle->_waitingClients.empty());
    vehicle->ClientArrived(called);
    // The repeated report must not count again: the text stays at "1/4", where counting reports
    // would give "2/4".
    vehicle->ClientArrived(called);
    EXPECT_EQ(vehicle->_waitingClients.size(), 1u);
    EXPECT_EQ(CountText(), "1/4");
    // A boarded passenger hangs under the moving body, so it is carried along, and its visible
    // model is switched off until it is let off.
    EXPECT_EQ(&called->transform().parent()->object(), &vehicle->vehicleObject->object());
    EXPECT_FALSE(called->body()->object().activeSelf());
}

TEST_F(VehicleTest, APlayerInsideHoldsTheDoorsOpenUntilAFifthOfASecondAfterLeaving)
{
    SendToHall(1);
    // The player stands at z = 27, within the interior, before the vehicle exists, so it is inside
    // from the start.
    engine::Collider& player = PlayerAt(vehicle_testing::kOnPatch);
    MakeVehicle(1);
    ASSERT_TRUE(RunUntil([&] { return Boarded(1); }, 20.0f));
    // Far longer than the closing delay, so doors still open after it are being held and not
    // merely slow.
    Run(3.0f);
    EXPECT_TRUE(vehicle->isPlayerHere);
    EXPECT_FALSE(upper->object().activeSelf()) << "the roof is off while the player is inside";
    EXPECT_EQ(vehicle->state(), VehicleState::Departing);
    EXPECT_TRUE(DoorsAt(vehicle_testing::kLeafOpen));

    player.transform().SetPosition(vehicle_testing::kFarAway);
    engine.Step(kDt);
    EXPECT_FALSE(vehicle->isPlayerHere);
    EXPECT_TRUE(upper->object().activeSelf());
    float closedAfter = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            closedAfter += kDt;
            return !DoorsAt(vehicle_testing::kLeafOpen);
        },
        1.0f));
    // Measures when the leaf starts to move, not when it is shut. The three extra steps allow for
    // the order in which leaving, waiting and moving are handled.
    EXPECT_LE(closedAfter, 0.2f + 3 * kDt);
    EXPECT_TRUE(obstacleCollider->enabled());
}

TEST_F(VehicleTest, CountdownReadsTwelveDownToOneNeverZeroWhileTheBarEmptiesOverTenAndAHalfSeconds)
{
    SendToHall(1);
    // With a duration of 10 the text starts two seconds higher, at 12, and the bar takes half a
    // second longer, 10.5 s, to empty.
    MakeVehicle(1, 10.0f);
    ASSERT_TRUE(RunUntil([&] { return vehicle->state() == VehicleState::Travelling; }, 30.0f));
    std::vector<std::string> texts;
    float travelled = 0.0f;
    float emptyAt = -1.0f;
    // The second condition ends the loop after 20 s if the vehicle never leaves the travelling
    // state, so the test fails and does not hang.
    while (vehicle->state() == VehicleState::Travelling && travelled < 20.0f) {
        const std::string& shown = vehicle->counterText->text();
        // A text is stored when it differs from the last one. Twelve entries from "0:12" to "0:1"
        // therefore mean no second was skipped or shown twice.
        if (!shown.empty() && (texts.empty() || texts.back() != shown)) texts.push_back(shown);
        if (emptyAt < 0.0f && counter->value() <= 0.0f) emptyAt = travelled;
        engine.Step(kDt);
        travelled += kDt;
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "0:12");
    EXPECT_EQ(texts.back(), "0:1");
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "0:0"), texts.end());
    EXPECT_EQ(texts.size(), 12u) << "every whole second from 12 down to 1";
    EXPECT_NEAR(emptyAt, 10.5f, 2 * kDt);
}

TEST_F(VehicleTest, PassengersLeaveInCallingOrderAQuarterSecondApartEachPayingAQuarterSecondLater)
{
    SendToHall(3);
    MakeVehicle(3);
    ASSERT_TRUE(RunUntil([&] { return vehicle->clients.size() == 3; }, 10.0f));
    // A copy, because the vehicle empties its own list in the course of the trip and the calling
    // order is compared afterwards.
    const game::ClientList called = vehicle->clients;
    // Boarding in the reverse of the calling order.
    for (auto it = called.rbegin(); it != called.rend(); ++it) vehicle->ClientArrived(it->get());
    // No step has run since the last report, so the arrival that fills the final seat starts the
    // departure itself.
    ASSERT_EQ(vehicle->state(), VehicleState::Departing);

    ASSERT_TRUE(RunUntil([&] { return vehicle->state() == VehicleState::Unloading; }, 30.0f));
    EXPECT_TRUE(glm::distance(vehicle->vehicleObject->position(), vehicle_testing::kHome) < 0.05f)
        << "one waypoint each way brings the vehicle back before the first let-off";
    std::vector<RegisterClientController*> leftOrder;
    std::vector<float> leftAt;
    const int unitsBefore = pile->moneyCount;
    float firstPaidAt = -1.0f;
    float dirtyAt = -1.0f;
    // Time counts from the start of unloading. The expected course is passengers out at 0.25, 0.5
    // and 0.75 s, payments at 0.5, 0.75 and 1.0 s, dirt at 1.25 s.
    for (float t = 0.0f; dirtyAt < 0.0f && t < 5.0f; t += kDt) {
        // A model that is visible again marks its passenger as let off. Each is stored once, at
        // the first step it is seen.
        for (const auto& c : called)
            if (c->body()->object().activeSelf() &&
                std::find(leftOrder.begin(), leftOrder.end(), c.get()) == leftOrder.end()) {
                leftOrder.push_back(c.get());
                leftAt.push_back(t);
            }
        if (firstPaidAt < 0.0f && pile->moneyCount > unitsBefore) firstPaidAt = t;
        if (vehicle->state() == VehicleState::Dirty) dirtyAt = t;
        engine.Step(kDt);
    }
    ASSERT_EQ(leftOrder.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(leftOrder[i], called[i].get()) << "place " << i;
    EXPECT_NEAR(leftAt[0], 0.25f, 2 * kDt);
    EXPECT_NEAR(leftAt[1] - leftAt[0], 0.25f, 2 * kDt);
    EXPECT_NEAR(leftAt[2] - leftAt[1], 0.25f, 2 * kDt);
    EXPECT_NEAR(firstPaidAt - leftAt[0], 0.25f, 2 * kDt);
    EXPECT_NEAR(dirtyAt - leftAt[2], 0.5f, 3 * kDt) << "the last payment 0.25 s after leaving, the dirt 0.25 s later";
    for (const auto& c : called) EXPECT_FALSE(c->IsIn(c->WaitingState));
    // The units reach the pile over some time, so the total is read later.
    Run(3.0f);
    EXPECT_EQ(pile->moneyCount - unitsBefore, 30) << "three pay-outs of the pile's base amount";
}

TEST_F(VehicleTest, EveryTripDirtiesTheInteriorAndNothingBoardsUntilEveryPatchIsClean)
{
    SendToHall(4);
    MakeVehicle(1, 2.0f, 2);
    ASSERT_TRUE(RunTrips(1));
    EXPECT_EQ(vehicle->state(), VehicleState::Dirty);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(obstacleCollider->enabled()) << "the player can walk in to clean";
    EXPECT_EQ(area->currentDirtyMesses.size(), 2u);
    // Three passengers are still in the hall, so an empty list after five seconds means the dirt
    // holds boarding back, not a lack of people.
    Run(5.0f);
    EXPECT_TRUE(vehicle->clients.empty());

    area->MessCleaned(patches[0]);
    Run(1.0f);
    EXPECT_EQ(vehicle->state(), VehicleState::Dirty);
    area->MessCleaned(patches[1]);
    // Checked without a step in between: the report for the last patch starts the boarding at
    // once.
    EXPECT_EQ(vehicle->state(), VehicleState::Boarding);
    EXPECT_FALSE(marker->activeSelf());
    ASSERT_TRUE(RunTrips(2));
}

TEST_F(VehicleTest, TwoCleanedReportsForOneTripStartOneBoarding)
{
    SendToHall(1);
    MakeVehicle(1, 2.0f);
    ASSERT_TRUE(RunTrips(1));
    // Four more wait for the single seat, so a second boarding set off by the repeated report
    // would find someone to call.
    SendToHall(4);
    vehicle->VehicleCleaned();
    vehicle->VehicleCleaned();
    Run(3.0f);
    EXPECT_EQ(vehicle->clients.size(), 1u);
    ASSERT_TRUE(RunTrips(2));
    // Nothing has been cleaned since the second trip, so the vehicle should stay put. A leftover
    // departure would raise the count to 3.
    Run(5.0f);
    EXPECT_EQ(vehicle->trips(), 2) << "one departure per trip";
    EXPECT_EQ(vehicle->passengersCarried(), 2);
}

TEST_F(VehicleTest, ACleanedReportWhileBoardingIsIgnored)
{
    // One passenger more than there are seats, so a boarding started twice could show as a third
    // call.
    SendToHall(3);
    MakeVehicle(2);
    ASSERT_TRUE(RunUntil([&] { return vehicle->state() == VehicleState::Boarding; }, 2.0f));
    vehicle->VehicleCleaned();
    Run(3.0f);
    EXPECT_EQ(vehicle->clients.size(), 2u);
}

TEST_F(VehicleTest, OpenAnimTrueClosesTheLeavesAndFalseOpensThem)
{
    MakeVehicle(1);
    doors->OpenAnim(false);
    Run(1.0f);
    EXPECT_TRUE(DoorsAt(vehicle_testing::kLeafOpen));
    // The second leaf mirrors the first, so its open x is +1.2.
    EXPECT_NEAR(doors->gates[1]->localPosition().x, -vehicle_testing::kLeafOpen.x, 1e-3f);
    doors->OpenAnim(true);
    Run(1.0f);
    EXPECT_TRUE(DoorsAt(vehicle_testing::kLeafClosed));
}

struct BadVehicle {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the fixture and
    // the vehicle as arguments.
    void (*spoil)(vehicle_testing::VehicleFixture&, game::VehicleController&);
    const char* complaint;
};

class VehicleValidateTest : public vehicle_testing::VehicleFixture,
                            public ::testing::WithParamInterface<BadVehicle> {};

TEST_P(VehicleValidateTest, StallingDataIsALoadError)
{
    // The pool size sets the limit for the seats: 4 pass against 8 passengers, while the 9 of one
    // case could not be filled.
    pool->poolCount = 8;
    MakeVehicle(4);
    // The untouched vehicle must pass first, otherwise a complaint found below might not come from
    // the spoiled field.
    ASSERT_EQ(vehicle->Validate(), "");
    ASSERT_EQ(doors->Validate(), "");
    GetParam().spoil(*this, *vehicle);
    // The messages of both validators are joined because one case spoils the doors and the others
    // the vehicle.
    const std::string problems = vehicle->Validate() + doors->Validate();
    EXPECT_NE(problems.find(GetParam().complaint), std::string::npos) << problems;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VehicleValidateTest,
    ::testing::Values(
        BadVehicle{"NoSeats", [](auto&, auto& v) { v.vehicleSize = 0; }, "at least 1"},
        BadVehicle{"MoreSeatsThanPassengers", [](auto&, auto& v) { v.vehicleSize = 9; }, "never depart"},
        BadVehicle{"NoPool", [](auto&, auto& v) { v.objectPooling.Reset(); }, "objectPooling"},
        BadVehicle{"NoReturn", [](auto&, auto& v) { v.vehicleReturnTargets.clear(); }, "never comes back"},
        BadVehicle{"NoPatch",
                   [](auto& f, auto&) {
                       // Destroyed at once and not at the end of a step, as Validate runs next
                       // with no step between.
                       for (auto* p : f.patches) engine::Engine::Current().DestroyImmediately(&p->object());
                   },
                   "no dirt patch"},
        BadVehicle{"FewerDoorPositionsThanDoors", [](auto& f, auto&) { f.doors->closeRot.pop_back(); },
                   "a position for every door leaf"},
        BadVehicle{"NoCleanArea", [](auto&, auto& v) { v.cleanAreaController.Reset(); }, "cleanAreaController"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
