// The maintenance bays: oiling by the player, batches of repairs, pay-outs
// into the maintenance pile and the one-oiling-at-a-time rule.
#include "maintenance_fixture.h"

#include "engine/content/content.h"
#include "game/report/report.h"

namespace {

using namespace maintenance_testing;

class MaintenanceTest : public MaintenanceFixture {};

TEST_F(MaintenanceTest, ABayStartsWithAnOilVehicleWaitingAndListed)
{
    Build(2);
    for (const MaintenanceVehicleController* bay : bays) {
        EXPECT_TRUE(bay->IsWaiting());
        EXPECT_EQ(bay->phase(), Phase::WaitingForOil);
        ASSERT_TRUE(bay->currentModel);
        // Weight 0 is the whole, undamaged look. Oiling raises it to 25, and a repair brings it
        // down from near 100.
        EXPECT_EQ(bay->currentModel->GetBlendShapeWeight(0), 0.0f);
        EXPECT_TRUE(bay->needOilObject->activeSelf());
    }
    ASSERT_EQ(manager->maintenanceVehicleControllers.size(), 2u);
    EXPECT_EQ(manager->maintenanceVehicleControllers[0].get(), bays[0]) << "listed in the order they started waiting";
    // The target is the head of the waiting list, so the bay that has waited longest is served
    // first.
    EXPECT_EQ(manager->GetTarget(), bays[0]);
}

TEST_F(MaintenanceTest, TheReportCountsTheWaitingOfBaysThatHaveStartedOnly)
{
    // Writes a fresh report at each call, so a count from an earlier call cannot linger in the
    // JSON.
    const auto waiting = [] {
        nlohmann::json report;
        game::WriteReportSections(report);
        return report["maintenance"]["waiting"].get<int>();
    };
    Build(2, [](MaintenanceVehicleController&) {}, false);
    EXPECT_EQ(waiting(), 0) << "the station is not bought";
    // Both bays exist already but have not started. Waking the root starts them, and the count
    // goes from 0 to 2, then to 1 after one oiling.
    station->SetActive(true);
    Run(0.05f);
    EXPECT_EQ(waiting(), 2);
    OilAsPlayer(bays[0]);
    EXPECT_EQ(waiting(), 1);
}

TEST_F(MaintenanceTest, TheFirstPlayerOilingEverGivesOneRepairStoresTheMarkerAndPaysCoins)
{
    Build(1, [](MaintenanceVehicleController& bay) { bay.triggerId = "bay0"; });
    MaintenanceVehicleController* bay = bays[0];
    OilAsPlayer(bay);
    EXPECT_TRUE(engine.Get<engine::Prefs>().HasKey(MaintenanceVehicleController::kFirstTimeKey));
    // The oiled vehicle counts as one of the batch, so `vehicleCount` reads one less than the
    // batch size once the oiling is done.
    EXPECT_EQ(bay->vehicleCount, 1) << "a batch of 2: one repair to come";
    EXPECT_FALSE(bay->needOilObject->activeSelf());
    // Comparing the whole list also proves that the id was announced once and nothing else was.
    EXPECT_EQ(announcements, std::vector<std::string>{"bay0"});
    ASSERT_TRUE(FinishBatch(bay));
    EXPECT_EQ(bay->repairs(), 1);
    EXPECT_EQ(bay->oilings(), 1);
    EXPECT_EQ(coins, 3);
    EXPECT_EQ(pile->paidOut(), 1) << "a repair pays half of 3 in whole money";
    EXPECT_TRUE(manager->IsListed(*bay));
}

TEST_F(MaintenanceTest, OilingRaisesTheLookToAQuarterAndTheBarFillsInTheDuration)
{
    Build();
    MaintenanceVehicleController* bay = bays[0];
    StepIn(bay);
    EXPECT_FALSE(manager->IsListed(*bay)) << "taken off the list when the player starts";
    EXPECT_FALSE(bay->IsWaiting());
    // The start delay comes before the oiling proper and has to be added. Half the duration then
    // gives half of 25, so the look follows time evenly. The tolerance of 1 covers the two frames
    // `StepIn` has already run.
    Run(MaintenanceVehicleController::kOilStartSeconds + bay->produceDuration / 2.0f);
    EXPECT_NEAR(bay->currentModel->GetBlendShapeWeight(0), 12.5f, 1.0f);
    EXPECT_NEAR(bay->slider->value(), 2.25f, 0.1f) << "the bar runs ahead of the time spent";
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Departing; }, 2.0f));
    EXPECT_NEAR(bay->currentModel->GetBlendShapeWeight(0), 25.0f, 0.01f);
}

TEST_F(MaintenanceTest, LaterPlayerOilingsGiveBatchesOfTwoToFourEachRepairedInFull)
{
    NotTheFirstTime();
    // Two seconds make each leg one second long, which keeps ten full batches short.
    Build(1, [](MaintenanceVehicleController& bay) { bay.shipMovementDuration = 2; });
    MaintenanceVehicleController* bay = bays[0];
    // Indexed by batch size, so it needs a slot for `kMaxBatch` itself; the lowest slots stay
    // zero.
    std::vector<int> seen(MaintenanceVehicleController::kMaxBatch + 1, 0);
    for (int round = 0; round < 10; ++round) {
        OilAsPlayer(bay);
        // Has to be read before the repairs run, as `FinishBatch` brings the count down to 0.
        const int repairsDue = bay->vehicleCount;
        ASSERT_GE(repairsDue, 1);
        // Batches of 2 to 4 leave 1 to 3 repairs. Being an ASSERT, this also keeps the index below
        // inside `seen`.
        ASSERT_LE(repairsDue, 3);
        // Turns repairs back into batch size: 3 repairs due means a batch of 4 and counts in
        // `seen[4]`.
        ++seen[static_cast<size_t>(repairsDue + 1)];
        const int before = bay->repairs();
        ASSERT_TRUE(FinishBatch(bay));
        EXPECT_EQ(bay->repairs() - before, repairsDue);
        EXPECT_EQ(bay->vehicleCount, 0);
    }
    // The sizes are drawn, so all that is asked is one batch of 3 or 4 among the ten.
    EXPECT_GT(seen[3] + seen[4], 0) << "not always the first-time batch";
    // Each repair pays 3 / 2 = 1 in whole money and the lost half is not carried over: three
    // repairs pay 3, not 4.
    EXPECT_EQ(pile->paidOut(), bays[0]->repairs());
}

struct LegCase {
    const char* name;
    int shipMovementDuration;
    float legSeconds;
};

// Derives from the fixture and the parameter interface separately, because the fixture already is
// a gtest test class.
class MaintenanceLegTest : public MaintenanceFixture, public ::testing::WithParamInterface<LegCase> {};

TEST_P(MaintenanceLegTest, EachLegOfAVehicleChangeLastsHalfTheDurationInWholeSeconds)
{
    NotTheFirstTime();
    Build(1, [](MaintenanceVehicleController& bay) { bay.shipMovementDuration = GetParam().shipMovementDuration; });
    MaintenanceVehicleController* bay = bays[0];
    // Exact comparison is fine here: the expected values are whole seconds, which a float holds
    // exactly.
    EXPECT_EQ(bay->LegSeconds(), GetParam().legSeconds);
    OilAsPlayer(bay);
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Returning; }, 20.0f));
    // The holder may already have started back in the frame that shows the new phase, hence the
    // wide tolerance. In the berth the movement has ended, so the check there is tight.
    EXPECT_NEAR(bay->shipParent->localPosition().z, MaintenanceVehicleController::kOutZ, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Repairing; }, 20.0f));
    EXPECT_NEAR(bay->shipParent->localPosition().z, 0.0f, 1e-3f);
}

// An odd duration shows the whole-number division: 15 / 2 gives 7 seconds, not 7.5.
INSTANTIATE_TEST_SUITE_P(Durations, MaintenanceLegTest,
                         ::testing::Values(LegCase{"Sixteen", 16, 8.0f}, LegCase{"Fifteen", 15, 7.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaintenanceTest, ARepairSwapsInADamagedVehicleThatHealsUnderTheCountdown)
{
    NotTheFirstTime();
    Build();
    MaintenanceVehicleController* bay = bays[0];
    OilAsPlayer(bay);
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Repairing; }, 20.0f));
    // Gives the new vehicle, hammer and countdown two frames to show, yet little enough time that
    // the weight is still above 90.
    Run(kDt * 2);
    EXPECT_GT(bay->currentModel->GetBlendShapeWeight(0), 90.0f);
    EXPECT_TRUE(bay->hammerObject->activeSelf());
    const std::string& text = bay->counterText->text();
    // An ASSERT because `std::stoi` below throws when no digit follows the "0:".
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(0, 2), "0:");
    const int shown = std::stoi(text.substr(2));
    // The repair time varies between vehicles, so the first number shown is only held to a range.
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, 8);
    // One second more than the longest countdown accepted above.
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Departing; }, 9.0f));
    EXPECT_EQ(bay->counterText->text(), "0:0") << "never a negative time";
    EXPECT_NEAR(bay->currentModel->GetBlendShapeWeight(0), 0.0f, 1.0f);
}

struct CountdownCase {
    const char* name;
    float secondsLeft;
    const char* shown;
};

// `CountdownText` is called on the class without a bay, so no fixture or engine is needed.
class CountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTextTest, ShowsWholeSecondsRoundedHalfAwayFromZeroNeverNegative)
{
    EXPECT_EQ(MaintenanceVehicleController::CountdownText(GetParam().secondsLeft), GetParam().shown);
}

// 2.5 tells the rounding rules apart: half away from zero gives 3, half to even would give 2. The
// value just below zero checks that a last frame running past the end shows a plain 0 with no
// minus sign.
INSTANTIATE_TEST_SUITE_P(Texts, CountdownTextTest,
                         ::testing::Values(CountdownCase{"Seven", 7.4f, "0:7"}, CountdownCase{"HalfUp", 2.5f, "0:3"},
                                           CountdownCase{"LastFrame", 0.3f, "0:0"},
                                           CountdownCase{"PastTheEnd", -0.01f, "0:0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaintenanceTest, LeavingMidOilingKeepsTheBayWaitingListsItAgainAndTheNextEntryStartsFromZero)
{
    Build();
    MaintenanceVehicleController* bay = bays[0];
    StepIn(bay);
    // Long enough to be well into the oiling, short enough that it has not ended.
    Run(1.5f);
    StepOut();
    Run(0.3f);
    EXPECT_EQ(bay->phase(), Phase::WaitingForOil);
    EXPECT_TRUE(bay->IsWaiting());
    EXPECT_TRUE(manager->IsListed(*bay)) << "workers may take it again";
    EXPECT_EQ(bay->slider->value(), 0.0f);
    StepIn(bay);
    // Passes the start delay and a moment of oiling. Had the look resumed where it was broken off,
    // the weight would already be past the limit of 2.
    Run(MaintenanceVehicleController::kOilStartSeconds + 0.1f);
    EXPECT_LT(bay->currentModel->GetBlendShapeWeight(0), 2.0f) << "the look restarts with the bar";
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Departing; }, 4.0f));
    // The oiling that was broken off does not count; only the finished one does.
    EXPECT_EQ(bay->oilings(), 1);
}

// Each entry could leave its own start delay pending. If more than one survived, they would oil
// the same vehicle several times and pay the coins again.
TEST_F(MaintenanceTest, AQuickReEntryDuringTheStartRunsOneOilingOnly)
{
    Build();
    MaintenanceVehicleController* bay = bays[0];
    player->transform().SetPosition(bay->transform().position());
    // Single frames are used instead of `StepIn` and `StepOut`, so that all the entries have a
    // chance to fall within the start delay.
    engine.Step(kDt);
    for (int i = 0; i < 3; ++i) {
        player->transform().SetPosition(kFarAway);
        engine.Step(kDt);
        // The loop ends with the player inside, so the last entry is the one that may finish.
        player->transform().SetPosition(bay->transform().position());
        engine.Step(kDt);
    }
    ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Departing; }, 5.0f));
    StepOut();
    ASSERT_TRUE(FinishBatch(bay));
    EXPECT_EQ(bay->oilings(), 1);
    // One oiling gives the first-time batch of 2, hence one repair; the coins stay at 3 where a
    // second oiling would make 6.
    EXPECT_EQ(bay->repairs(), 1);
    EXPECT_EQ(bay->vehicleCount, 0);
    EXPECT_EQ(coins, 3);
}

TEST_F(MaintenanceTest, StandingInTheZoneWhenTheNextOilVehicleArrivesStartsNothing)
{
    Build();
    MaintenanceVehicleController* bay = bays[0];
    StepIn(bay);
    // The player never leaves, so no new entry is raised when the next oil vehicle arrives. The
    // second of waiting after this would let a wrongly started oiling show itself.
    ASSERT_TRUE(FinishBatch(bay, 60.0f));
    Run(1.0f);
    EXPECT_EQ(bay->phase(), Phase::WaitingForOil) << "a new entry is needed";
    EXPECT_EQ(bay->oilings(), 1);
}

struct PayCase {
    const char* name;
    bool doubled;
    int coins;
    // Bills that one repair lays in the pile.
    int repairBills;
};

class MaintenancePayTest : public MaintenanceFixture, public ::testing::WithParamInterface<PayCase> {};

TEST_P(MaintenancePayTest, APlayerOilingPaysCoinsAndARepairPaysHalfIntoThePile)
{
    // Comes before `Build`, so the multiplier is already set when the bays start.
    if (GetParam().doubled) DoubledIncome();
    Build();
    MaintenanceVehicleController* bay = bays[0];
    OilAsPlayer(bay);
    ASSERT_TRUE(FinishBatch(bay));
    // Gives a pay-out still running when the batch ends time to finish.
    Run(1.0f);
    EXPECT_EQ(coins, GetParam().coins);
    EXPECT_EQ(pile->paidOut(), GetParam().repairBills);
}

// The doubled row fixes the order of the sums: half of 3 is cut to 1 and then doubled to 2.
// Doubling first would give 6 / 2 = 3.
INSTANTIATE_TEST_SUITE_P(Income, MaintenancePayTest,
                         ::testing::Values(PayCase{"Normal", false, 3, 1}, PayCase{"Doubled", true, 6, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three calls run side by side with no frame in between. If they shared one amount, a later
// call would change what an earlier one pays and the total would miss 1 + 3 + 1 = 5.
TEST_F(MaintenanceTest, OverlappingPaymentsEachPayTheirOwnAmount)
{
    Build();
    manager->MoneyPayment(1, bays[0]->transform());
    manager->MoneyPayment(3, bays[0]->transform());
    manager->MoneyPayment(1, bays[0]->transform());
    Run(1.0f);
    EXPECT_EQ(pile->paidOut(), 5);
}

TEST_F(MaintenanceTest, AGoneBayLeavesTheWaitingList)
{
    Build(2);
    engine::Destroy(&bays[0]->object());
    // The frame lets the removal take effect. From here on `bays[0]` points to a gone object, so
    // only `bays[1]` is used.
    engine.Step(kDt);
    EXPECT_EQ(manager->GetTarget(), bays[1]);
    EXPECT_EQ(manager->maintenanceVehicleControllers.size(), 1u);
}

struct BadBayCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*spoil)(MaintenanceVehicleController&);
    const char* message;
};

class MaintenanceValidateTest : public MaintenanceFixture, public ::testing::WithParamInterface<BadBayCase> {};

TEST_P(MaintenanceValidateTest, NamesTheMissingPart)
{
    Build();
    MaintenanceVehicleController* bay = bays[0];
    // Shows that the fixture's bay is complete, so a complaint further down can come only from the
    // part just spoiled.
    EXPECT_EQ(bay->Validate(), "");
    GetParam().spoil(*bay);
    // No frame runs between spoiling and checking, so the bay never has to work with the part
    // missing.
    EXPECT_NE(bay->Validate().find(GetParam().message), std::string::npos) << bay->Validate();
}

// Messages are matched as substrings. That is enough to keep the two template lists apart, since
// `vehicleModels` does not occur inside `vehicleMaintenanceModels`.
INSTANTIATE_TEST_SUITE_P(
    Parts, MaintenanceValidateTest,
    ::testing::Values(
        BadBayCase{"NoRepairTemplates", [](MaintenanceVehicleController& b) { b.vehicleModels.clear(); }, "vehicleModels"},
        BadBayCase{"NoOilTemplates", [](MaintenanceVehicleController& b) { b.vehicleMaintenanceModels.clear(); },
                   "vehicleMaintenanceModels"},
        BadBayCase{"HolderElsewhere", [](MaintenanceVehicleController& b) { b.shipParent->SetParent(nullptr, true); },
                   "shipParent"},
        BadBayCase{"NoCoin", [](MaintenanceVehicleController& b) { b.money = {}; }, "money"},
        BadBayCase{"NoOilingTime", [](MaintenanceVehicleController& b) { b.produceDuration = 0.0f; }, "produceDuration"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
