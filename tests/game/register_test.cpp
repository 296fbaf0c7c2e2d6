/*
 * Runs a check-in desk, the x-ray desk behind it and a pool of passengers in simulated time.
 * Passengers leave the pool for the desk's slots, and a check-in sends the front one on to a free
 * x-ray slot while the others move up. Either the player standing in the zone or a hired worker
 * drives the check-ins, each with a loop of its own timing. Tests call Build first, usually wait
 * for a full queue, then start one of the loops and compare served() with the number of cycles
 * that fit into the time run.
 */
#include <gtest/gtest.h>

#include "engine/tweens/tween.h"
#include "game/utilities/events.h"
#include "station_fixture.h"

namespace {

using game::RegisterClientController;
using game::RegisterController;
using game::XrayController;

class RegisterTest : public station_testing::StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        // The handler captures this fixture, so TearDown has to remove it with the same owner and
        // number before the fixture goes away.
        game::Events::TutorialEvent.Add(this, 1, [this](std::string) { ++tutorialSteps; });
    }
    void TearDown() override { game::Events::TutorialEvent.Remove(this, 1); }

    // A register with `slots` places, an x-ray with `xraySlots`, and a pool.
    void Build(int passengers, int slots = 4, int xraySlots = 4)
    {
        // Passengers exist before the desk opens, so its first spawns find a filled pool. The desk
        // gets its x-ray before it is opened too, because Validate reports a desk without one.
        MakePassengers(passengers);
        xray = MakeDesk<XrayController>("Xray", {0, 0, 10}, xraySlots);
        Open(xray);
        desk = MakeDesk<RegisterController>("Register", {0, 0, 0}, slots);
        desk->xrayController.Reset(xray);
        desk->triggerId = "register";
        Open(desk);
    }
    // Every slot taken and every passenger standing at its place.
    void FillQueue()
    {
        // Needs at least as many passengers as slots, or the wait runs into its 15 s limit. A
        // failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(RunUntil([&] { return desk->waitingClients.size() == desk->slotCount(); }, 15.0f));
    }
    // The passenger at index i must be heading for slot i, whether or not it has arrived. Checking
    // targets rather than positions lets this run while the queue is still moving up.
    void ExpectQueueInvariant() const
    {
        for (size_t i = 0; i < desk->clients.size(); ++i)
            EXPECT_EQ(desk->clients[i]->target.get(), desk->clientOrderTransforms[i].get()) << "place " << i;
    }

    RegisterController* desk = nullptr;
    XrayController* xray = nullptr;
    int tutorialSteps = 0;
};

// Growth takes 0.75 s, so nobody is there at 0.74 s and one is at 0.77 s. The burst has brought
// four by 1.67 s. The repeating spawn begins at 2.75 s: still four at 2.57 s, five at 2.92 s, six
// at 3.67 s. With the six slots taken, 10 - 6 = 4 passengers stay in the pool.
TEST_F(RegisterTest, SpawnsABurstOfFourAfterGrowingThenRefillsFreedSlots)
{
    Build(10, 6);
    Run(0.74f);
    EXPECT_TRUE(desk->clients.empty());
    Run(0.03f);  // growth done: the first at once
    EXPECT_EQ(desk->clients.size(), 1u);
    Run(0.3f);
    EXPECT_EQ(desk->clients.size(), 2u);
    Run(0.6f);
    EXPECT_EQ(desk->clients.size(), 4u);
    // The repeating spawn starts 2 s after the growth, then every 0.75 s.
    Run(0.9f);
    EXPECT_EQ(desk->clients.size(), 4u);
    Run(0.35f);
    EXPECT_EQ(desk->clients.size(), 5u);
    Run(0.75f);
    EXPECT_EQ(desk->clients.size(), 6u);
    Run(3.0f);
    EXPECT_EQ(desk->clients.size(), 6u);
    EXPECT_EQ(pool->clientList.size(), 4u);
    ExpectQueueInvariant();
}

TEST_F(RegisterTest, AnEmptyPoolSpawnsNobody)
{
    Build(2);
    Run(5.0f);
    EXPECT_EQ(desk->clients.size(), 2u);
    EXPECT_TRUE(pool->clientList.empty());
}

TEST_F(RegisterTest, CheckInServesTheFrontEvenWhileItWalksAndKeepsTheQueueInOrder)
{
    Build(4, 3);
    // Two passengers: let only the second arrive by holding the front far away.
    ASSERT_TRUE(RunUntil([&] { return desk->clients.size() == 3u; }, 3.0f));
    RegisterClientController* front = desk->clients[0].get();
    front->transform().SetPosition({-20, 0, -20});
    // Sending the front passenger again from far away makes a later one arrive first, so the
    // check-in below happens while the front is still walking.
    front->SetTarget(desk->clientOrderTransforms[0].get(), front->ClientMovingToTargetState);
    ASSERT_TRUE(RunUntil([&] { return !desk->waitingClients.empty(); }, 10.0f));
    ASSERT_FALSE(Arrived(front));
    ASSERT_TRUE(desk->SendClientToOut());
    // The check-in takes the first in the queue, not the first to arrive: the walker is redirected
    // straight to the x-ray's first slot.
    EXPECT_EQ(front->target.get(), xray->clientOrderTransforms[0].get());
    EXPECT_TRUE(front->IsIn(front->ClientMovingToTargetState));
    ExpectQueueInvariant();
    // Re-sent passengers arrive again without being listed twice.
    Run(2.0f);
    std::vector<RegisterClientController*> seen;
    for (const auto& c : desk->waitingClients) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), c.get()), 0);
        seen.push_back(c.get());
    }
    EXPECT_EQ(desk->served(), 1);
}

TEST_F(RegisterTest, WaitsWhileTheXrayIsFullAndResumesWithinAPause)
{
    Build(8, 4, 1);
    engine::Collider& player = MakePlayer();
    FillQueue();
    desk->PlayerEntered(player);
    ASSERT_TRUE(RunUntil([&] { return desk->served() == 1; }, 3.0f));
    Run(5.0f);
    EXPECT_EQ(desk->served(), 1);
    EXPECT_TRUE(xray->IsFull());
    // The x-ray frees its slot: the register serves again soon after.
    xray->clients.clear();
    // Both lists are emptied by hand, as the slot counts as taken through them. The time that
    // follows is the 0.2 s until the desk looks again, 0.2 s for the slider, 1 s of filling and
    // 0.1 s to spare.
    xray->waitingClients.clear();
    Run(0.2f + 0.2f + 1.0f + 0.1f);
    EXPECT_EQ(desk->served(), 2);
}

TEST_F(RegisterTest, AnAbsentOrClosedXrayCountsAsFull)
{
    Build(6);
    FillQueue();
    desk->xrayController.Reset();
    EXPECT_FALSE(desk->SendClientToOut());
    desk->xrayController.Reset(xray);
    xray->object().SetActive(false);
    EXPECT_FALSE(desk->SendClientToOut());
    xray->object().SetActive(true);
    // The same call now succeeds, which shows that the two refusals left the queue as it was.
    EXPECT_TRUE(desk->SendClientToOut());
}

TEST_F(RegisterTest, APlayerChecksInOnePassengerPerCycle)
{
    Build(8);
    engine::Collider& player = MakePlayer();
    FillQueue();
    desk->PlayerEntered(player);
    // Slider 0.2 s, fill 1 s, pause 0.2 s.
    Run(1.25f);
    EXPECT_EQ(desk->served(), 1);
    EXPECT_EQ(tutorialSteps, 1);
    // A cycle lasts 1.4 s and its check-in falls at 1.2 s, so the second comes at 2.6 s, just
    // before this run ends at 2.65 s.
    Run(1.4f);
    EXPECT_EQ(desk->served(), 2);
    // Standing still, the player is pulled onto the seat point.
    EXPECT_NEAR(glm::distance(playerController->transform().position(), desk->sitPos->position()), 0.0f, 1e-3f);
}

TEST_F(RegisterTest, APlayerSeatedAboveTheSeatPointIsNotPulledAgain)
{
    // No passengers, so that nothing else is moving when the tweens are counted: activeCount
    // covers the whole engine, not just the pull on the player.
    Build(0);
    engine::Collider& player = MakePlayer();
    desk->PlayerEntered(player);
    Run(3.0f);
    engine::Transform& body = playerController->transform();
    ASSERT_NEAR(glm::distance(body.position(), desk->sitPos->position()), 0.0f, 1e-3f);
    // Where a character controller keeps a body: its skin's width above the floor.
    const glm::vec3 resting = body.position() + glm::vec3(0.0f, 0.02f, 0.0f);
    body.SetPosition(resting);
    Run(1.0f);
    EXPECT_EQ(engine.Get<engine::Tweens>().activeCount(), 0u);
    EXPECT_EQ(body.position(), resting);
}

TEST_F(RegisterTest, LeavingDuringTheFillServesNobodyAndEmptiesTheSlider)
{
    Build(6);
    engine::Collider& player = MakePlayer();
    FillQueue();
    desk->PlayerEntered(player);
    // The fill runs from 0.2 s to 1.2 s, so at 0.7 s the player leaves in the middle of it.
    Run(0.7f);
    EXPECT_GT(desk->slider->value(), 0.0f);
    desk->PlayerLeft(player);
    Run(0.25f);
    EXPECT_EQ(desk->slider->value(), 0.0f);
    EXPECT_EQ(desk->slider->transform().localScale(), glm::vec3(0.0f));
    Run(3.0f);
    EXPECT_EQ(desk->served(), 0);
    EXPECT_EQ(tutorialSteps, 0);
    EXPECT_FALSE(desk->playerLoopRunning());
}

TEST_F(RegisterTest, SteppingOutAndInDuringAPauseKeepsOneLoop)
{
    // Six x-ray slots and twelve passengers keep the five expected check-ins from being held up by
    // a full x-ray or an empty queue.
    Build(12, 6, 6);
    engine::Collider& player = MakePlayer();
    FillQueue();
    desk->PlayerEntered(player);
    ASSERT_TRUE(RunUntil([&] { return desk->served() == 1; }, 3.0f));
    // In the pause after the check-in: out and back in at once.
    desk->PlayerLeft(player);
    desk->PlayerEntered(player);
    EXPECT_TRUE(desk->_isPlayerHere);
    Run(4.0f * 1.4f);
    // Two loops would check in about twice as many.
    EXPECT_EQ(desk->served(), 5);
}

TEST_F(RegisterTest, ReEnteringWhileACycleRunsIsIgnored)
{
    Build(6);
    engine::Collider& player = MakePlayer();
    FillQueue();
    desk->PlayerEntered(player);
    // Still inside the slider's first 0.2 s. Unlike in the pause after a check-in, stepping back
    // in here does not take up the broken-off cycle, and the player counts as absent.
    Run(0.1f);
    desk->PlayerLeft(player);
    desk->PlayerEntered(player);
    EXPECT_FALSE(desk->_isPlayerHere);
    Run(3.0f);
    EXPECT_EQ(desk->served(), 0);
}

TEST_F(RegisterTest, ACycleThatFindsNobodyRaisesNoTutorialStep)
{
    Build(6, 4, 1);
    engine::Collider& player = MakePlayer();
    FillQueue();
    desk->PlayerEntered(player);
    Run(0.5f);
    ASSERT_GT(desk->slider->value(), 0.0f) << "the fill has started";
    // Another passenger takes the x-ray's only slot while the bar fills.
    ASSERT_FALSE(pool->clientList.empty());
    // Room at the x-ray when the fill starts does not reserve it. The slot is gone when the fill
    // ends at 1.2 s, so that cycle must end without a check-in or a tutorial step.
    xray->GetTarget(*pool->clientList.front());
    Run(1.0f);
    EXPECT_EQ(desk->served(), 0);
    EXPECT_EQ(tutorialSteps, 0);
}

class RegisterWorkerTest : public RegisterTest {
protected:
    void Hire()
    {
        engine::Object* worker = engine.CreateObject("Worker");
        workerAnim = worker->AddComponent<engine::Animator>();
        desk->StartWorker(workerAnim);
    }
    engine::Animator* workerAnim = nullptr;
};

TEST_F(RegisterWorkerTest, AWorkerChecksInOnePerTwiceTheFillPlusPausesSilently)
{
    Build(12, 6, 6);
    FillQueue();
    Hire();
    // Pause 0.2 s, slider 0.2 s, fill 2 s.
    Run(2.45f);
    EXPECT_EQ(desk->served(), 1);
    EXPECT_TRUE(workerAnim->GetBool("Work"));
    // One worker cycle is 0.2 + 0.2 + 2 = 2.4 s, so check-ins fall at 2.4, 4.8 and 7.2 s, and the
    // count is read at 7.25 s. Two more cycles after the second hire must add exactly two.
    Run(2.4f * 2.0f);
    EXPECT_EQ(desk->served(), 3);
    EXPECT_EQ(tutorialSteps, 0);
    // A renewed hire keeps the one loop: the rate stays.
    Hire();
    Run(2.4f * 2.0f);
    EXPECT_EQ(desk->served(), 5);
}

TEST_F(RegisterWorkerTest, TheZoneIsInertWhileAWorkerIsOnDuty)
{
    Build(6);
    engine::Collider& player = MakePlayer();
    FillQueue();
    Hire();
    desk->PlayerEntered(player);
    EXPECT_FALSE(desk->_isPlayerHere);
    EXPECT_FALSE(desk->playerLoopRunning());
}

TEST_F(RegisterWorkerTest, FallingAsleepDuringAFillStillCompletesThatCheckIn)
{
    Build(12, 6, 6);
    FillQueue();
    Hire();
    Run(1.0f);
    // At 1 s the worker is inside the fill that runs from 0.4 s to 2.4 s. Sleep stops the next
    // cycle, not this one.
    desk->SleepWorker();
    EXPECT_TRUE(workerAnim->GetBool("Sleep"));
    Run(2.0f);
    EXPECT_EQ(desk->served(), 1);
    Run(10.0f);
    EXPECT_EQ(desk->served(), 1);
    desk->WakeUpWorker();
    Run(2.5f);
    EXPECT_EQ(desk->served(), 2);
}

TEST_F(RegisterWorkerTest, StartingAWorkerStandsASeatedPlayerUp)
{
    Build(6);
    engine::Collider& player = MakePlayer();
    desk->PlayerEntered(player);
    Run(0.5f);
    ASSERT_TRUE(playerBody->GetBool("Sit")) << "standing still, the player sits";
    Hire();
    EXPECT_FALSE(desk->_isPlayerHere);
    EXPECT_FALSE(playerBody->GetBool("Sit"));
}

// Validate names one problem at a time, so each step here supplies what the last message asked for
// and expects the next: a slot, then a money pile, then the x-ray. The pile is found as a sibling
// of the desk, which is why both hang under one root.
TEST_F(RegisterTest, SceneDataThatWouldJamTheRoadIsALoadError)
{
    RegisterController bare;
    EXPECT_NE(bare.Validate().find("queue slot"), std::string::npos);
    engine::Object* root = engine.CreateObject("Lonely");
    engine::Object* o = engine.CreateObject("Desk", &root->transform());
    o->SetActive(false);
    auto* noPile = o->AddComponent<RegisterController>();
    noPile->clientOrderTransforms.emplace_back(Point("Slot", {0, 0, 0}));
    EXPECT_NE(noPile->Validate().find("money pile"), std::string::npos);
    engine.CreateObject("MoneyPile", &root->transform())->AddComponent<game::MoneyManager>();
    EXPECT_NE(noPile->Validate().find("xrayController"), std::string::npos);
}

}  // namespace
