/*
 * Takes stalls through their cycle of free, reserved, used, dirty and cleaned, and checks the
 * registry's lists, the announcements and the pay at each turn. Without the stored marker the very
 * first use dirties a stall whatever its count, so tests about later games call NotTheFirstGame
 * before the first visit. One parameterised suite lets two cleanings meet on one stall; another
 * repeats a use with different random seeds. The times count on a 0.2 s wait before a player's
 * cleaning, followed by the duration given to Build.
 */
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "game/managers/ui_manager.h"
#include "toilet_fixture.h"

namespace {

using game::ToiletController;
using toilet_testing::kDt;

class ToiletTest : public toilet_testing::ToiletFixture {};

TEST_F(ToiletTest, TheFirstUseInAFreshGameDirtiesItsStallStoresTheMarkerAndAnnouncesIt)
{
    // Three uses are allowed, so a stall that is dirty after one shows the first-game rule and not
    // the count.
    Build(1, 3);
    ToiletController* stall = stalls[0];
    EXPECT_EQ(FreeListings(stall), 1);
    Visit();
    EXPECT_TRUE(stall->isDirty);
    EXPECT_TRUE(engine.Get<engine::Prefs>().HasKey(ToiletController::kFirstTimeKey));
    EXPECT_EQ(FreeListings(stall), 0);
    ASSERT_EQ(registry->dirtyToilets.size(), 1u);
    // The list holds the address of the stall's own record, not a copy.
    EXPECT_EQ(registry->dirtyToilets[0], &stall->_dirtyToiletData);
    // The tutorial id has to come before the element registers.
    EXPECT_EQ(announcements, (std::vector<std::string>{ToiletController::kDirtyTutorialId, "register"}));
}

TEST_F(ToiletTest, InALaterGameAStallTurnsDirtyAtTheEndOfItsThirdUse)
{
    NotTheFirstGame();
    Build(1, 3);
    ToiletController* stall = stalls[0];
    for (int use = 1; use <= 3; ++use) {
        Visit();
        EXPECT_EQ(stall->isDirty, use == 3) << "use " << use;
        // Listed again after uses 1 and 2, but kept off the list after use 3.
        EXPECT_EQ(FreeListings(stall), use == 3 ? 0 : 1) << "use " << use;
    }
    EXPECT_EQ(stall->uses(), 3);
}

TEST_F(ToiletTest, ACleanedStallIsListedFreeOnceAtTheEndOfTheList)
{
    NotTheFirstGame();
    // With a count of 1 a single visit is enough, and the registry hands out stalls[0] first.
    Build(2, 1);
    Visit();
    ASSERT_TRUE(stalls[0]->isDirty);
    StepIn(stalls[0]);
    ASSERT_TRUE(RunUntil([&] { return !stalls[0]->isDirty; }, 2.0f));
    ASSERT_EQ(registry->toilets.size(), 2u);
    // The untouched stall has moved to the front; the cleaned one joins behind it.
    EXPECT_EQ(registry->toilets[0].toiletController.get(), stalls[1]);
    EXPECT_EQ(registry->toilets[1].toiletController.get(), stalls[0]);
    EXPECT_TRUE(registry->dirtyToilets.empty());
    EXPECT_EQ(announcements.back(), "toilet0");
}

TEST_F(ToiletTest, TheVisitIsPaidWhenThePassengerIsLetInBeforeItSits)
{
    NotTheFirstGame();
    Build(1);
    game::RegisterClientController* client = SendPassenger();
    // isClientInside is set while the passenger is still walking from the door to the seat, which
    // gives a moment to look at the pile before it sits.
    ASSERT_TRUE(RunUntil([&] { return stalls[0]->isClientInside; }, 10.0f));
    EXPECT_GT(pile->paidOut(), 0);
    EXPECT_FALSE(client->IsIn(client->ClientSittingState));
    EXPECT_EQ(client->target.get(), stalls[0]->closetPos.get());
    ASSERT_TRUE(RunUntil([&] { return client->IsIn(client->ClientSittingState); }, 5.0f));
}

TEST_F(ToiletTest, AStallWithAPassengerIsNeverHandedOutAgain)
{
    NotTheFirstGame();
    Build(1);
    // A stale second listing of the same stall.
    registry->toilets.push_back(stalls[0]->_toiletData);
    // Uses up one of the two listings, so the stale one is what the second passenger meets.
    SendPassenger();
    game::RegisterClientController* second = MakePassengers(1).front();
    EXPECT_EQ(registry->GetTarget(*second), nullptr);
    // The refused listing is also dropped, not left for the next request.
    EXPECT_TRUE(registry->toilets.empty());
}

TEST_F(ToiletTest, ASceneCountBelowOneCountsAsOne)
{
    NotTheFirstGame();
    Build(1, 0);
    ToiletController* stall = stalls[0];
    EXPECT_FALSE(stall->isDirty);
    EXPECT_EQ(FreeListings(stall), 1);
    Visit();
    ASSERT_TRUE(stall->isDirty);
    StepIn(stall);
    ASSERT_TRUE(RunUntil([&] { return !stall->isDirty; }, 2.0f));
    // Gives a stall whose count was restored to 0 time to turn dirty again, which must not happen.
    Run(0.5f);
    EXPECT_FALSE(stall->isDirty);
    EXPECT_EQ(FreeListings(stall), 1);
    EXPECT_TRUE(registry->dirtyToilets.empty());
}

TEST_F(ToiletTest, LeavingMidCleaningEmptiesTheBarSoTheWholeDurationIsNeededInOneGo)
{
    Build(1, 3, 1.0f);
    ToiletController* stall = stalls[0];
    MakeDirty(stall);
    StepIn(stall);
    // The wait plus half of the 1 s cleaning.
    Run(0.2f + 0.5f);
    EXPECT_GT(stall->slider->value(), 0.0f);
    StepOut();
    Run(0.2f + 3 * kDt);
    EXPECT_FLOAT_EQ(stall->slider->value(), 0.0f);
    EXPECT_TRUE(stall->isDirty);
    StepIn(stall);
    // 1.1 s into the second stay. Had the first 0.5 s been kept, the cleaning would have ended
    // after about 0.7 s.
    Run(0.2f + 0.9f);
    EXPECT_TRUE(stall->isDirty);
    // Now 1.3 s in, past the 1.2 s that a cleaning from zero needs.
    Run(0.2f);
    EXPECT_FALSE(stall->isDirty);
}

TEST_F(ToiletTest, APlayerCleaningPaysTheCoinsTimesTheIncome)
{
    // The double-cleaning cases set no multiplier and expect 3 coins; with 1 set here the same
    // cleaning gives 6.
    engine.CreateObject("UI")->AddComponent<game::UIManager>()->SetMultiplier(1);
    Build(1);
    MakeDirty(stalls[0]);
    StepIn(stalls[0]);
    // Wait, cleaning and six steps of 0.15 s for the coins make 2.1 s, with 0.2 s to spare.
    Run(0.2f + 1.0f + 6 * 0.15f + 0.2f);
    EXPECT_EQ(coins, 6);
}

// ---- Two cleanings finishing on one stall ----

struct DoubleCleaning {
    const char* name;
    bool player;
    int cleaners;
    // The player steps out and in again with one frame between, so an old cleaning may still be
    // under way when the new one starts.
    bool quickReEntry;
    friend void PrintTo(const DoubleCleaning& c, std::ostream* os) { *os << c.name; }
};

class ToiletDoubleCleaningTest : public toilet_testing::ToiletFixture,
                                 public ::testing::WithParamInterface<DoubleCleaning> {};

TEST_P(ToiletDoubleCleaningTest, ListsTheStallFreeOnceAndItServesTheNextPassengers)
{
    const DoubleCleaning& c = GetParam();
    Build(1, 3, 1.0f);
    ToiletController* stall = stalls[0];
    MakeDirty(stall);
    if (c.player) StepIn(stall);
    if (c.quickReEntry) {
        // Each move gets its own frame; without them the engine would not see the player inside
        // and then outside.
        engine.Step(kDt);
        StepOut();
        engine.Step(kDt);
        StepIn(stall);
    }
    for (int i = 0; i < c.cleaners; ++i) StartCleaner(stall);
    // 1.2 s covers a full cleaning, and the extra second lets a later one reach its end too.
    Run(0.2f + 1.0f + 1.0f);
    EXPECT_FALSE(stall->isDirty);
    EXPECT_EQ(FreeListings(stall), 1);
    EXPECT_TRUE(registry->dirtyToilets.empty());
    EXPECT_EQ(cleanersSentHome, c.cleaners);
    // Only the cleaning that returned the stall to service pays, and only a player's.
    EXPECT_LE(coins, 3);
    // With a player and a cleaner either may finish first, so only the upper limit above applies
    // to that case.
    if (!c.player) {
        EXPECT_EQ(coins, 0);
    } else if (c.cleaners == 0) {
        // A re-entry must not pay twice, which would give 6.
        EXPECT_EQ(coins, 3);
    }
    StepOut();

    game::RegisterClientController* first = SendPassenger();
    EXPECT_FALSE(registry->CheckToilets()) << "one reservation takes the only listing";
    ASSERT_TRUE(RunUntil([&] { return Left(first); }, 20.0f));
    Visit();
    // One use from MakeDirty and two since the cleaning. The second of these was possible because
    // the scene count of 3 was back in force.
    EXPECT_EQ(stall->uses(), 3);
}

INSTANTIATE_TEST_SUITE_P(Races, ToiletDoubleCleaningTest,
                         ::testing::Values(DoubleCleaning{"PlayerAndCleaner", true, 1, false},
                                           DoubleCleaning{"TwoCleaners", false, 2, false},
                                           DoubleCleaning{"QuickReEntry", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The use ----

class ToiletUseTest : public toilet_testing::ToiletFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ToiletUseTest, RunsExactlyThreeCyclesWithinHalfToTwiceTheDuration)
{
    // Makes the run repeatable for each parameter while the random course of the use differs
    // between them.
    engine.Get<engine::Random>().Seed(static_cast<uint64_t>(GetParam()));
    NotTheFirstGame();
    const float duration = 1.5f;
    Build(1, 3, duration);
    const engine::SkinnedMeshRenderer& mesh = *stalls[0]->stallMesh;
    game::RegisterClientController* client = SendPassenger();
    // The use begins when the shape's weight first leaves zero, and the clock starts there.
    ASSERT_TRUE(RunUntil([&] { return mesh.GetBlendShapeWeight(ToiletController::kUseShape) > 0.0f; }, 15.0f));
    const double started = engine.time().time;
    int peaks = 0;
    bool atTop = false;
    // The 10 s limit ends the loop if the passenger does not leave; the last check then fails.
    while (!Left(client) && engine.time().time - started < 10.0) {
        const bool top = mesh.GetBlendShapeWeight(ToiletController::kUseShape) >= ToiletController::kFullWeight;
        // Counts only the step onto full weight: a peak held for three frames adds 1, not 3.
        peaks += top && !atTop ? 1 : 0;
        atTop = top;
        engine.Step(kDt);
    }
    const double used = engine.time().time - started;
    EXPECT_EQ(peaks, 3);
    // For a duration of 1.5 s the use must last between 0.75 s and 3 s, give or take a few frames.
    EXPECT_GE(used, 0.5 * duration - 2 * kDt);
    // Each awaited half cycle may resume a frame late.
    EXPECT_LE(used, 2.0 * duration + 8 * kDt);
    EXPECT_TRUE(Left(client));
}

// Range leaves out its end, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, ToiletUseTest, ::testing::Range(1, 11),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
