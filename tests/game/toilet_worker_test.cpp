/*
 * Runs the attendant against stalls from the shared fixture by stepping the engine and watching
 * its state, its visit count and the registry's dirty list. A claimed stall leaves that list, the
 * attendant picks up at its base and walks to the stall's door, and after the visit the stall is
 * listed again, still dirty. The tests wait for a condition with a time limit and then check what
 * must hold in that frame, so the order of waits and checks matters.
 */
#include <gtest/gtest.h>

#include "game/systems/toilet_worker/toilet_worker_controller.h"
#include "toilet_fixture.h"

namespace {

using game::ToiletWorkerController;
using toilet_testing::kDt;

class ToiletWorkerTest : public toilet_testing::ToiletFixture {
protected:
    // The object is switched off while its agent, animator child and controller are put together.
    // Position and rotation are set before it wakes, because the tests expect the attendant to
    // return to that place.
    void BuildWithAttendant(int stallCount)
    {
        Build(stallCount);
        engine::Object* o = engine.CreateObject("Attendant");
        o->SetActive(false);
        o->transform().SetPosition(kBase);
        o->transform().SetEulerAngles({0, 90, 0});
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->speed = 4.0f;
        agent->acceleration = 0.0f;
        agent->stoppingDistance = 0.1f;
        anim = engine.CreateObject("Body", &o->transform())->AddComponent<engine::Animator>();
        attendant = o->AddComponent<ToiletWorkerController>();
        o->SetActive(true);
        engine.Step(kDt);
    }
    bool AtBase() const { return glm::distance(attendant->transform().position(), kBase) < 0.3f; }
    bool Idle() const { return attendant->currentState == &attendant->EmptyState; }
    // Looks for the address of the stall's own data, so another stall's entry cannot match.
    bool Listed(const game::ToiletController* stall) const
    {
        return std::find(registry->dirtyToilets.begin(), registry->dirtyToilets.end(), &stall->_dirtyToiletData) !=
               registry->dirtyToilets.end();
    }

    const glm::vec3 kBase{8.0f, 0.0f, 4.0f};
    ToiletWorkerController* attendant = nullptr;
    engine::Animator* anim = nullptr;
};

TEST_F(ToiletWorkerTest, WithNoDirtyStallItStandsAtItsBaseFacingItsBaseRotation)
{
    BuildWithAttendant(1);
    Run(3.0f);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(AtBase());
    EXPECT_NEAR(attendant->transform().eulerAngles().y, 90.0f, 0.5f);
    EXPECT_EQ(attendant->visits(), 0);
}

TEST_F(ToiletWorkerTest, AClaimPicksUpAtTheBaseThenSetsOffToTheDoorAndCarriesUntilThere)
{
    BuildWithAttendant(1);
    game::ToiletController* stall = stalls[0];
    MakeDirty(stall);
    ASSERT_TRUE(RunUntil([&] { return attendant->currentState == &attendant->WorkerGoingWorkState; }, 0.3f));
    EXPECT_FALSE(Listed(stall)) << "claimed in the frame it is read";
    EXPECT_TRUE(stall->isDirty);
    const engine::NavAgent* agent = attendant->GetComponent<engine::NavAgent>();
    // The pick-up shows 0.2 s after the claim, with one frame of slack; the walk starts within the
    // next 0.3 s.
    Run(0.2f + kDt);
    EXPECT_TRUE(anim->GetBool("Carrying"));
    EXPECT_FALSE(agent->hasPath()) << "picks up before leaving";
    Run(0.3f);
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(RunUntil([&] { return attendant->visits() == 1; }, 10.0f));
    EXPECT_FALSE(anim->GetBool("Carrying"));
    EXPECT_LT(glm::distance(attendant->transform().position(), stall->frontDoorPos->position()), 0.3f);
}

TEST_F(ToiletWorkerTest, AVisitLeavesTheStallDirtyAndListedAndItIsNotClaimedAgainUntilCleaned)
{
    BuildWithAttendant(1);
    game::ToiletController* stall = stalls[0];
    MakeDirty(stall);
    ASSERT_TRUE(RunUntil([&] { return attendant->visits() == 1; }, 10.0f));
    EXPECT_TRUE(stall->isDirty);
    EXPECT_TRUE(Listed(stall)) << "back on the list for hired cleaners";
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 10.0f));
    Run(3.0f);
    EXPECT_EQ(attendant->visits(), 1);
    EXPECT_TRUE(Listed(stall));
    EXPECT_TRUE(AtBase());

    // A second visit needs the stall to go clean and turn dirty again; without that the count
    // stayed at 1 above.
    StepIn(stall);
    ASSERT_TRUE(RunUntil([&] { return !stall->isDirty; }, 3.0f));
    StepOut();
    MakeDirty(stall);
    ASSERT_TRUE(RunUntil([&] { return attendant->visits() == 2; }, 15.0f));
}

TEST_F(ToiletWorkerTest, AStallTurningDirtyOnTheWayHomeIsClaimedAtOnceAfterReachingTheBase)
{
    BuildWithAttendant(2);
    MakeDirty(stalls[0]);
    ASSERT_TRUE(RunUntil([&] { return attendant->visits() == 1; }, 10.0f));
    ASSERT_EQ(attendant->currentState, &attendant->WorkerGoingBaseState);
    // The second stall turns dirty while the attendant walks home.
    stalls[1]->isDirty = true;
    registry->AddDirty(stalls[1]->_dirtyToiletData);
    // One frame is enough for the claim, although the attendant has only just left the door; the
    // pick-up still waits until it is back at the base.
    engine.Step(kDt);
    EXPECT_EQ(attendant->currentState, &attendant->WorkerGoingWorkState);
    EXPECT_EQ(attendant->dirtyToilets.get(), stalls[1]);
    EXPECT_FALSE(Listed(stalls[1]));
    ASSERT_TRUE(RunUntil([&] { return anim->GetBool("Carrying"); }, 10.0f));
    EXPECT_TRUE(AtBase());
    ASSERT_TRUE(RunUntil([&] { return attendant->visits() == 2; }, 10.0f));
}

TEST_F(ToiletWorkerTest, WithoutARegistryItStaysIdle)
{
    BuildWithAttendant(1);
    // The registry goes after the attendant has woken and run a frame, so this covers losing it
    // while running.
    engine.Destroy(&registry->object());
    Run(1.0f);
    EXPECT_TRUE(Idle());
}

}  // namespace
