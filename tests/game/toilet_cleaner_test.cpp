// The hired toilet cleaner against real stalls: its claim keeps two cleaners
// off one stall, a hire that ends mid-walk still finishes its stall, and its
// walk home turns back for a stall that turns dirty.
#include <gtest/gtest.h>

#include "game/systems/toilet_cleaner/toilet_cleaner_controller.h"
#include "toilet_fixture.h"
#include "walker_fixture.h"

namespace {

using game::ToiletCleanerController;
using toilet_testing::kDt;

// Each test dirties stalls, hires one or two cleaners and follows them by their current state:
// EmptyState at rest, WorkerGoingDirtyState on the way to a stall, WorkerGoingBaseState on the way
// home.
class ToiletCleanerTest : public toilet_testing::ToiletFixture {
protected:
    // With onDuty false the cleaner is not hired until the test calls StartWorker, which leaves
    // time to dirty several stalls first.
    ToiletCleanerController* MakeCleaner(glm::vec3 home, bool onDuty = true)
    {
        auto* cleaner = game_testing::MakeWalker<ToiletCleanerController>(engine, "Cleaner", home, kDt);
        if (onDuty) cleaner->StartWorker(nullptr);
        return cleaner;
    }
    // The states are members of each cleaner, so the pointer has to be compared with the same
    // cleaner's own state.
    static bool Idle(const ToiletCleanerController* c) { return c->currentState == &c->EmptyState; }
    static bool Going(const ToiletCleanerController* c) { return c->currentState == &c->WorkerGoingDirtyState; }
    bool AtHome(const ToiletCleanerController* c) const
    {
        return glm::distance(c->transform().position(), c->basePosition) < 0.3f;
    }

    // The homes lie on either side of the stalls, which stand at x = 0 and x = 4.
    const glm::vec3 kHomeA{8.0f, 0.0f, 4.0f};
    const glm::vec3 kHomeB{-4.0f, 0.0f, 4.0f};
};

TEST_F(ToiletCleanerTest, ItCleansADirtyStallAndWalksBackHome)
{
    Build(1);
    ToiletCleanerController* cleaner = MakeCleaner(kHomeA);
    MakeDirty(stalls[0]);
    ASSERT_TRUE(RunUntil([&] { return !stalls[0]->isDirty; }, 15.0f));
    EXPECT_EQ(cleaner->cleaned(), 1);
    EXPECT_EQ(stalls[0]->_dirtyToiletData.cleaner.get(), nullptr) << "the claim goes with the cleaning";
    ASSERT_TRUE(RunUntil([&] { return Idle(cleaner); }, 10.0f));
    EXPECT_TRUE(AtHome(cleaner));
    // One listing exactly: with none the stall would stay out of use, with two it could be handed
    // out twice.
    EXPECT_EQ(FreeListings(stalls[0]), 1);
}

TEST_F(ToiletCleanerTest, AStallWhoseDoorIsOutOfReachIsPassedOverForTheNextDirtyOne)
{
    Build(2);
    MakeDirty(stalls[0]);
    MakeDirty(stalls[1]);
    // Moved only after both MakeDirty calls, since their passengers have to reach this door, and
    // before the cleaner is hired.
    stalls[0]->frontDoorPos->SetPosition({0.0f, 0.0f, 45.0f});  // off the floor
    ToiletCleanerController* cleaner = MakeCleaner(kHomeA);
    ASSERT_TRUE(RunUntil([&] { return !stalls[1]->isDirty; }, 15.0f));
    ASSERT_TRUE(RunUntil([&] { return Idle(cleaner); }, 10.0f));
    EXPECT_TRUE(AtHome(cleaner));
    EXPECT_TRUE(stalls[0]->isDirty) << "not cleaned from the end of a walk that falls short";
    // A claim left behind would keep other cleaners off this stall.
    EXPECT_EQ(stalls[0]->_dirtyToiletData.cleaner.get(), nullptr) << "and not held";
}

TEST_F(ToiletCleanerTest, TwoCleanersTakeTwoDirtyStallsOneEachAndNoStallIsListedFreeTwice)
{
    Build(2);
    MakeDirty(stalls[0]);
    MakeDirty(stalls[1]);
    // Both are hired after both stalls are dirty, so they choose from the same two.
    ToiletCleanerController* a = MakeCleaner(kHomeA);
    ToiletCleanerController* b = MakeCleaner(kHomeB);
    ASSERT_TRUE(RunUntil([&] { return Going(a) && Going(b); }, 1.0f));
    EXPECT_NE(a->toiletController.get(), b->toiletController.get());
    ASSERT_TRUE(RunUntil([&] { return !stalls[0]->isDirty && !stalls[1]->isDirty; }, 20.0f));
    // Only the sum is fixed: two cleanings for two stalls, with none counted twice.
    EXPECT_EQ(a->cleaned() + b->cleaned(), 2);
    EXPECT_EQ(FreeListings(stalls[0]), 1);
    EXPECT_EQ(FreeListings(stalls[1]), 1);
}

TEST_F(ToiletCleanerTest, AHireEndingOnTheWayPutsItHomeAndItStillCleansItsStall)
{
    Build(1);
    ToiletCleanerController* cleaner = MakeCleaner(kHomeA);
    MakeDirty(stalls[0]);
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 1.0f));
    // Gives the cleaner time to get more than 0.3 from home, so that AtHome can tell the teleport
    // from not having left.
    Run(0.5f);
    cleaner->StopWorker();
    EXPECT_TRUE(AtHome(cleaner)) << "teleported home at once";
    EXPECT_TRUE(Going(cleaner)) << "its state is kept";
    // The kept state makes it set out again from home and finish the stall although the hire is
    // over.
    ASSERT_TRUE(RunUntil([&] { return !stalls[0]->isDirty; }, 15.0f));
    EXPECT_EQ(cleaner->cleaned(), 1);
}

TEST_F(ToiletCleanerTest, AStallThePlayerCleanedMeanwhileSendsItHomeWithoutCleaning)
{
    // A cleaning of 0.5 s lets the player finish before the cleaner has walked the roughly 9 units
    // from home to the door.
    Build(1, 3, 0.5f);
    ToiletCleanerController* cleaner = MakeCleaner(kHomeA);
    MakeDirty(stalls[0]);
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 1.0f));
    StepIn(stalls[0]);
    ASSERT_TRUE(RunUntil([&] { return !stalls[0]->isDirty; }, 5.0f));
    StepOut();
    ASSERT_TRUE(RunUntil([&] { return Idle(cleaner); }, 15.0f));
    EXPECT_EQ(cleaner->cleaned(), 0);
    EXPECT_EQ(stalls[0]->_dirtyToiletData.cleaner.get(), nullptr);
}

TEST_F(ToiletCleanerTest, OnItsWayHomeItTurnsBackAtItsNextPollForAnotherDirtyStall)
{
    Build(2);
    ToiletCleanerController* cleaner = MakeCleaner(kHomeA, false);
    MakeDirty(stalls[0]);
    MakeDirty(stalls[1]);
    cleaner->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 1.0f));
    // Which stall comes first is left open; the test only needs the next one to be the other.
    const game::ToiletController* first = cleaner->toiletController.get();
    // It starts for home even though the second stall is still dirty, and notices that stall on
    // the way.
    ASSERT_TRUE(RunUntil([&] { return cleaner->currentState == &cleaner->WorkerGoingBaseState; }, 15.0f));
    EXPECT_FALSE(first->isDirty);
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 0.25f));
    EXPECT_NE(cleaner->toiletController.get(), first);
}

TEST_F(ToiletCleanerTest, OffDutyItLeavesDirtyStallsAlone)
{
    Build(1);
    ToiletCleanerController* cleaner = MakeCleaner(kHomeA, false);
    MakeDirty(stalls[0]);
    // Three times the 1 s within which a hired cleaner is expected to set off in the tests above.
    Run(3.0f);
    EXPECT_TRUE(Idle(cleaner));
    EXPECT_TRUE(stalls[0]->isDirty);
}

}  // namespace
