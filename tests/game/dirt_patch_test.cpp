/*
 * Steps a small engine frame by frame to check how dirt patches appear, get cleaned and pay out.
 * The fixture tallies the coin, quest and tutorial events, and the tests compare those tallies
 * with the state of the patch and its area. A typical test builds the area, dirties it, moves the
 * player or starts a cleaner, and lets time pass. The last two groups use no player: one spoils a
 * patch and reads its load errors, the other drives a blend shape tween alone.
 */
#include <gtest/gtest.h>

#include "engine/animation/blend_shape_tween.h"
#include "game/managers/ui_manager.h"
#include "game/systems/cleaning/cleaning_bar.h"
#include "game/utilities/events.h"
#include "vehicle_fixture.h"

namespace {

using game::CleanBlendShapeController;
using vehicle_testing::kDt;

// A clean area with patches in a row along +z from the origin, and a player
// that can step onto them.
class DirtPatchTest : public vehicle_testing::VehicleFixture {
protected:
    void SetUp() override
    {
        VehicleFixture::SetUp();
        // The events do not belong to this fixture and the callbacks capture it, so TearDown must
        // remove them under the same pair (this, 1). One left behind would write into a dead
        // fixture on a later raise.
        game::Events::MoneyGainingEvent.Add(this, 1, [this](int amount) {
            coinTimes.push_back(static_cast<float>(engine.time().time));
            coinUnits += amount;
        });
        game::Events::WeeklyQuestUpdateEvent.Add(this, 1, [this](const game::WeeklyQuestSO*, int) { ++questSteps; });
        game::Events::TutorialEvent.Add(this, 1, [this](const std::string& id) { allClean += id.compare("clean") == 0 ? 1 : 0; });
    }
    void TearDown() override
    {
        game::Events::MoneyGainingEvent.Remove(this, 1);
        game::Events::WeeklyQuestUpdateEvent.Remove(this, 1);
        game::Events::TutorialEvent.Remove(this, 1);
    }

    void Build(int count = 1, float produceDuration = 2.0f)
    {
        engine::Object* o = MakeCleanArea(nullptr, count, produceDuration);
        area->triggerId = "clean";
        o->SetActive(true);
        player = &MakePlayer();
        engine.Step(kDt);
    }
    void Dirty()
    {
        area->SetDirtyMess();
        Run(0.5f);
    }
    // Only the position changes here. The patch reacts on a later engine step, so callers run at
    // least one frame afterwards.
    void StepOn(const CleanBlendShapeController* patch) { player->transform().SetPosition(patch->transform().position()); }
    void StepOff() { player->transform().SetPosition(vehicle_testing::kFarAway); }
    float Bar(const CleanBlendShapeController* patch) const { return patch->slider->value(); }
    // 100 is fully dirty and 0 is clean; only the first mesh is read.
    float Weight(const CleanBlendShapeController* patch) const { return patch->meshes[0]->GetBlendShapeWeight(0); }
    void WithIncomeMultiplier(int multiplier)
    {
        engine::Object* o = engine.CreateObject("UI");
        // The multiplier comes on top of the plain pay: with 1, a patch that otherwise brings
        // three coins brings six.
        o->AddComponent<game::UIManager>()->SetMultiplier(multiplier);
    }
    // A hired cleaner stand-in: a component the worker routine runs on.
    engine::RoutineHandle StartCleaner(CleanBlendShapeController* patch)
    {
        engine::Component* cleaner = engine.CreateObject("Cleaner")->AddComponent<engine::ParticleEffect>();
        return cleaner->StartRoutine(patch->WorkerStartedWorking([this] { ++cleanersSentHome; }));
    }

    engine::Collider* player = nullptr;
    std::vector<float> coinTimes;
    int coinUnits = 0;
    int questSteps = 0;
    int allClean = 0;
    int cleanersSentHome = 0;
};

TEST(CleaningBar, RunsAheadOfTheTimeSpentAndIsFullExactlyWhenTheTimeIs)
{
    struct Case {
        float elapsed, duration, bar;
    };
    // The expected values fit duration * (1 - (1 - p)^2) with p = elapsed / duration. One second
    // of two gives 2 * (1 - 0.25) = 1.5, and half a second gives 2 * (1 - 0.5625) = 0.875. Three
    // seconds of two stay at 2, so extra time never pushes the bar past its end.
    for (const Case c : {Case{0.0f, 2.0f, 0.0f}, Case{1.0f, 2.0f, 1.5f}, Case{0.5f, 2.0f, 0.875f},
                         Case{2.0f, 2.0f, 2.0f}, Case{3.0f, 2.0f, 2.0f}})
        EXPECT_FLOAT_EQ(game::Cleaning::BarValue(c.elapsed, c.duration), c.bar) << c.elapsed << " of " << c.duration;
    EXPECT_FLOAT_EQ(game::Cleaning::Progress(0.5f, 2.0f), 0.25f);
}

TEST_F(DirtPatchTest, BeforeTheFirstTripEveryPatchIsHiddenAndItsZoneDoesNothing)
{
    Build(2);
    for (auto* patch : patches) {
        EXPECT_EQ(patch->transform().localScale(), glm::vec3(0.0f));
        EXPECT_TRUE(patch->isCleaned);
    }
    EXPECT_EQ(area->mess.size(), 2u);
    StepOn(patches[0]);
    Run(3.0f);
    EXPECT_FALSE(patches[0]->playerRoutineRunning());
    EXPECT_EQ(questSteps, 0);
}

TEST_F(DirtPatchTest, EachTripDirtiesEveryPatchAndListsThemInBothListsInOrder)
{
    Build(3);
    // Called directly and not through Dirty, because the lists, flags and weights must be right
    // before any frame has passed. Only the growth needs time.
    area->SetDirtyMess();
    ASSERT_EQ(area->currentDirtyMesses.size(), 3u);
    ASSERT_EQ(game::DataManager::instance->currentDirtMeshes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(area->currentDirtyMesses[i].get(), patches[i]);
        EXPECT_EQ(game::DataManager::instance->currentDirtMeshes[i].get(), patches[i]);
        EXPECT_FALSE(patches[i]->isCleaned);
        EXPECT_EQ(Weight(patches[i]), 100.0f);
    }
    Run(0.5f);
    EXPECT_EQ(patches[0]->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(patches[0]->interactionArea->localScale(), glm::vec3(1.0f)) << "the marker grows after the patch";
}

TEST_F(DirtPatchTest, LeavingKeepsTheProgressAndComingBackContinuesFromTheShownValue)
{
    Build(1, 2.0f);
    Dirty();
    CleanBlendShapeController* patch = patches[0];
    StepOn(patch);
    // 0.2 s for the bar to open, one second of cleaning, and one frame for the player's arrival to
    // be noticed.
    Run(0.2f + 1.0f + kDt);
    EXPECT_NEAR(Bar(patch), 1.5f, 0.05f) << "one second of two shows 1.5";
    // The weight falls in a straight line with time, 100 * (1 - 1/2) = 50, while the bar already
    // stands at 1.5 of 2.
    EXPECT_NEAR(Weight(patch), 50.0f, 2.0f);
    StepOff();
    Run(0.5f);
    EXPECT_FALSE(patch->playerRoutineRunning());
    const float kept = Bar(patch);
    EXPECT_NEAR(kept, 1.5f, 0.05f);
    StepOn(patch);
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_NEAR(Bar(patch), kept, 1e-4f) << "the bar waits while it opens";
    // A fresh start would need 0.2 s of opening and the full 2 s of cleaning, so the 2 s limit is
    // met only if the earlier progress still counts.
    ASSERT_TRUE(RunUntil([&] { return patch->isCleaned; }, 2.0f));
    EXPECT_EQ(Weight(patch), 0.0f);
    EXPECT_EQ(area->cleanedCount(), 1);
}

TEST_F(DirtPatchTest, ThreeCoinsWithDoubledIncomeMakeSixAFifteenthApartThenThePatchShrinks)
{
    WithIncomeMultiplier(1);
    Build(1, 1.0f);
    Dirty();
    CleanBlendShapeController* patch = patches[0];
    StepOn(patch);
    ASSERT_TRUE(RunUntil([&] { return patch->isCleaned; }, 3.0f));
    EXPECT_EQ(allClean, 1) << "the area reports in the frame the bar fills";
    EXPECT_EQ(questSteps, 1);
    StepOff();
    float shrinkAt = -1.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (shrinkAt < 0.0f && patch->transform().localScale().x < 1.0f)
                shrinkAt = static_cast<float>(engine.time().time);
            return shrinkAt >= 0.0f;
        },
        5.0f));
    // Three coins times two arrive as six raises that sum to six, not as three raises of two. The
    // shrink follows the last coin after one more gap of the same length.
    ASSERT_EQ(coinTimes.size(), 6u);
    EXPECT_EQ(coinUnits, 6);
    for (size_t i = 1; i < coinTimes.size(); ++i) EXPECT_NEAR(coinTimes[i] - coinTimes[i - 1], 0.15f, 1.5f * kDt);
    EXPECT_NEAR(shrinkAt - coinTimes.back(), 0.15f, 2.0f * kDt);
}

TEST_F(DirtPatchTest, LeavingAndComingBackDuringTheOpeningPaysOnce)
{
    Build(1, 1.0f);
    Dirty();
    CleanBlendShapeController* patch = patches[0];
    StepOn(patch);
    // One frame on, one frame off and back on again all fall within the opening. If the first
    // routine survived beside the second, the patch would pay 3 + 3 = 6 coins.
    engine.Step(kDt);
    StepOff();
    engine.Step(kDt);
    StepOn(patch);
    ASSERT_TRUE(RunUntil([&] { return patch->isCleaned; }, 3.0f));
    Run(3.0f);
    EXPECT_EQ(coinUnits, 3);
    EXPECT_EQ(questSteps, 1);
    EXPECT_EQ(allClean, 1);
    EXPECT_EQ(area->cleanedCount(), 1);
}

TEST_F(DirtPatchTest, AHiredCleanerPaysNothingBlocksThePlayerAndReportsTwoAndAHalfSecondsAfterTheBarFills)
{
    Build(1, 1.0f);
    Dirty();
    CleanBlendShapeController* patch = patches[0];
    StartCleaner(patch);
    StepOn(patch);
    Run(0.5f);
    EXPECT_FALSE(patch->playerRoutineRunning()) << "the player cannot start a patch a cleaner has";
    float fullAt = -1.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The 1.0 must match the duration given to Build, since full is judged against it.
            if (fullAt < 0.0f && game::Cleaning::IsFull(*patch->slider, 1.0f))
                fullAt = static_cast<float>(engine.time().time);
            return allClean > 0;
        },
        6.0f));
    EXPECT_NEAR(static_cast<float>(engine.time().time) - fullAt, 2.5f, 2.0f * kDt);
    EXPECT_EQ(cleanersSentHome, 1);
    EXPECT_EQ(coinUnits, 0);
    EXPECT_EQ(questSteps, 0);
    EXPECT_EQ(patch->transform().localScale(), glm::vec3(0.0f));
}

TEST_F(DirtPatchTest, ThePlayerIsPaidInFullWhenACleanerFinishesTheSamePatch)
{
    Build(1, 1.0f);
    Dirty();
    CleanBlendShapeController* patch = patches[0];
    StepOn(patch);
    Run(0.4f);
    ASSERT_TRUE(patch->playerRoutineRunning());
    // The player has spent 0.2 s on the opening and about 0.2 s cleaning. A cleaner joining now
    // must neither stop that routine nor take its pay.
    StartCleaner(patch);
    Run(6.0f);
    EXPECT_EQ(coinUnits, 3);
    EXPECT_EQ(questSteps, 1);
    EXPECT_EQ(area->cleanedCount(), 1) << "one dirty patch, counted once";
    EXPECT_EQ(allClean, 2) << "each report runs the all-clean test; the vehicle absorbs the second";
}

TEST_F(DirtPatchTest, ReportingAPatchListedNowhereStillRunsTheAllCleanTest)
{
    Build(1);
    // Without Dirty the patch is on no dirty list. The report adds nothing to the count, yet the
    // all-clean test still runs and passes.
    area->MessCleaned(patches[0]);
    EXPECT_EQ(allClean, 1);
    EXPECT_EQ(area->cleanedCount(), 0);
}

TEST_F(DirtPatchTest, PlayerCleaningTheLastPatchReopensTheVehicleInThatFrame)
{
    SendToHall(2);
    MakeVehicle(1, 2.0f);
    player = &MakePlayer();
    ASSERT_TRUE(RunUntil([&] { return vehicle->trips() == 1; }, 40.0f));
    Run(0.5f);
    player->transform().SetPosition(patches[0]->transform().position());
    ASSERT_TRUE(RunUntil([&] { return patches[0]->isCleaned; }, 5.0f));
    // Checked without another step, so the vehicle must have reacted in the frame the patch became
    // clean.
    EXPECT_EQ(vehicle->state(), game::VehicleState::Boarding);
}

struct BadPatch {
    const char* name;
    void (*spoil)(CleanBlendShapeController&);
    const char* complaint;
};

class DirtPatchValidateTest : public vehicle_testing::VehicleFixture, public ::testing::WithParamInterface<BadPatch> {};

TEST_P(DirtPatchValidateTest, MissingPiecesAreLoadErrors)
{
    MakeCleanArea(nullptr, 1);
    CleanBlendShapeController& patch = *patches[0];
    // The patch must pass before it is spoiled, or the complaint could come from the setup.
    ASSERT_EQ(patch.Validate(), "");
    GetParam().spoil(patch);
    EXPECT_NE(patch.Validate().find(GetParam().complaint), std::string::npos) << patch.Validate();
}

// NoArea clears no field: the patch loses its area by being taken out from under its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtPatchValidateTest,
    ::testing::Values(BadPatch{"NoMesh", [](auto& p) { p.meshes.clear(); }, "mesh"},
                      BadPatch{"NoSlider", [](auto& p) { p.slider.Reset(); }, "slider"},
                      BadPatch{"NoDuration", [](auto& p) { p.produceDuration = 0.0f; }, "produceDuration"},
                      BadPatch{"NoCoin", [](auto& p) { p.money = {}; }, "coin template"},
                      BadPatch{"NoArea", [](auto& p) { p.transform().SetParent(nullptr); }, "CleanAreaController"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlendShapeTween, DrivesOneWeightToItsEndAndStopsWithItsRenderer)
{
    engine::Engine engine;
    engine::Mesh mesh;
    mesh.blendShapeCount = 2;
    auto* slot = engine.CreateObject("Slot")->AddComponent<engine::SkinnedMeshRenderer>();
    slot->SetSharedMesh(&mesh);
    slot->SetBlendShapeWeight(1, 100.0f);
    engine::BlendShapeTo(*slot, 1, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_NEAR(slot->GetBlendShapeWeight(1), 50.0f, 0.01f);
    EXPECT_EQ(slot->GetBlendShapeWeight(0), 0.0f);
    // The tween is found by its renderer, and the result is the number stopped. The weight then
    // stays at 50, although the ten further steps would have been enough to reach 0.
    EXPECT_EQ(engine::KillTweensOf(slot), 1);
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_NEAR(slot->GetBlendShapeWeight(1), 50.0f, 0.01f);
}

}  // namespace
