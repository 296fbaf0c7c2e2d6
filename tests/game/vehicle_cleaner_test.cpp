// The hired vehicle cleaner against real dirt patches: it claims a patch on
// arrival, so of two cleaners sent to one patch only one cleans it; it
// leaves to the player a patch the player is cleaning; off duty it claims
// nothing and its poll count stands still.
#include <gtest/gtest.h>

#include "game/systems/vehicle_cleaner/vehicle_cleaner_controller.h"
#include "vehicle_fixture.h"
#include "walker_fixture.h"

namespace {

using game::CleanBlendShapeController;
using game::VehicleCleanerController;
using vehicle_testing::kDt;

// Works on a clean area with no vehicle around it, so Build must run before Dirty, which goes
// through the area pointer set there. A cleaner's state is told by address: currentState points at
// one of the state objects that cleaner holds itself.
class VehicleCleanerTest : public vehicle_testing::VehicleFixture {
protected:
    void Build(int count, float produceDuration = 1.0f)
    {
        // The area comes back inactive with its patches already under it and is switched on here.
        // The short default duration lets a cleaning end well inside the eight-second limits
        // below.
        MakeCleanArea(nullptr, count, produceDuration)->SetActive(true);
        player = &MakePlayer();
        engine.Step(kDt);
    }
    VehicleCleanerController* MakeCleaner(glm::vec3 home, bool onDuty = true)
    {
        auto* cleaner = game_testing::MakeWalker<VehicleCleanerController>(engine, "Cleaner", home, kDt);
        if (onDuty) cleaner->StartWorker(nullptr);
        return cleaner;
    }
    void Dirty()
    {
        area->SetDirtyMess();
        Run(0.5f);
    }
    static bool Standing(const VehicleCleanerController* c) { return c->currentState == &c->WorkerStandingState; }
    // WaitState is the state the cleaner is in while it works on a patch, whatever the name
    // suggests.
    static bool Cleaning(const VehicleCleanerController* c) { return c->currentState == &c->WaitState; }
    static bool Going(const VehicleCleanerController* c)
    {
        return c->currentState == &c->VehicleCleanerMoveToMoveToShipState;
    }
    size_t Listed() const { return game::DataManager::instance->currentDirtMeshes.size(); }

    engine::Collider* player = nullptr;
    const glm::vec3 kHomeA{6.0f, 0.0f, 0.0f};
    const glm::vec3 kHomeB{-6.0f, 0.0f, 0.0f};
};

TEST_F(VehicleCleanerTest, ItCleansTheListedPatchAndWalksBackHome)
{
    Build(1);
    VehicleCleanerController* cleaner = MakeCleaner(kHomeA);
    Dirty();
    ASSERT_TRUE(RunUntil([&] { return Cleaning(cleaner); }, 8.0f));
    EXPECT_EQ(Listed(), 0u) << "claimed on arrival";
    ASSERT_TRUE(RunUntil([&] { return area->cleanedCount() == 1; }, 8.0f));
    ASSERT_TRUE(RunUntil([&] { return Standing(cleaner); }, 8.0f));
    EXPECT_LT(glm::distance(cleaner->transform().position(), kHomeA), 0.3f);
    EXPECT_EQ(cleaner->cleaned(), 1);
}

TEST_F(VehicleCleanerTest, OfTwoCleanersSentToOnePatchTheFirstThereCleansItAndTheOtherGoesHome)
{
    Build(1);
    // The patch lies at (0, 0, 1), so this cleaner has 2 units to walk and the other 8, which
    // settles who arrives first.
    VehicleCleanerController* near = MakeCleaner({2.0f, 0.0f, 1.0f});
    VehicleCleanerController* far = MakeCleaner({-8.0f, 0.0f, 1.0f});
    Dirty();
    // Both must be on their way at the same moment. If the near one had claimed the patch before
    // the far one set out, there would be no contest to test.
    ASSERT_TRUE(RunUntil([&] { return Going(near) && Going(far); }, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return Standing(far); }, 15.0f));
    EXPECT_EQ(near->cleaned(), 1);
    EXPECT_EQ(far->cleaned(), 0);
    ASSERT_TRUE(RunUntil([&] { return area->cleanedCount() == 1; }, 8.0f));
    // A second report from the far cleaner would need time to come in, so the count is read again
    // after three more seconds.
    Run(3.0f);
    EXPECT_EQ(area->cleanedCount(), 1) << "reported once";
}

TEST_F(VehicleCleanerTest, APatchThePlayerIsCleaningIsLeftToThePlayer)
{
    // Ten seconds of cleaning outlast the 0.3 s run and the 1.5 s wait below, so the player is
    // still busy with the patch when the cleaner chooses.
    Build(2, 10.0f);
    Dirty();
    player->transform().SetPosition(patches[0]->transform().position());
    Run(0.3f);
    ASSERT_TRUE(patches[0]->playerRoutineRunning());
    VehicleCleanerController* cleaner = MakeCleaner(kHomeA);
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 1.5f));
    EXPECT_EQ(cleaner->targetCleanArea.get(), patches[1]);
}

struct OutOfReachCase {
    const char* name;
    // Where the first patch is moved, and the floor of its own there is, if any.
    glm::vec3 at;
    bool island;
    // GoogleTest finds this by its name and signature and prints the case name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const OutOfReachCase& c, std::ostream* os) { *os << c.name; }
};

class VehicleCleanerOutOfReach : public VehicleCleanerTest, public ::testing::WithParamInterface<OutOfReachCase> {};

// A patch no walk gets to is passed over: the cleaner cleans the others and
// stays home, the patch still listed, instead of turning back and forth.
TEST_P(VehicleCleanerOutOfReach, APatchNoWalkGetsToIsPassedOverForTheOthers)
{
    const OutOfReachCase& c = GetParam();
    // With boxes given by centre and full size, the main floor ends at x = 30 and the island spans
    // x = 42 to 48. That leaves a gap of 12 with no floor to walk on.
    if (c.island) {
        engine::NavGeometry floors;
        floors.AddBox({0, -0.1f, 0}, {60, 0.2f, 60}, engine::NavigationRole::Walkable);
        floors.AddBox(c.at - glm::vec3(0, 0.1f, 0), {6, 0.2f, 6}, engine::NavigationRole::Walkable);
        ASSERT_TRUE(engine.Get<engine::Navigation>().Build(floors));
    }
    Build(3);
    // Moved before the dirt is made, so the patch is already out of reach when it is first listed.
    patches[0]->transform().SetPosition(c.at);
    VehicleCleanerController* cleaner = MakeCleaner(kHomeA);
    Dirty();
    ASSERT_TRUE(RunUntil([&] { return cleaner->cleaned() == 2; }, 20.0f));
    ASSERT_TRUE(RunUntil([&] { return Standing(cleaner); }, 10.0f));
    // Two more seconds cover further polls, in which a cleaner that picked the unreachable patch
    // again would leave its standing state.
    Run(2.0f);
    EXPECT_TRUE(Standing(cleaner));
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(Listed(), 1u);
    EXPECT_EQ(game::DataManager::instance->currentDirtMeshes[0].get(), patches[0]);
}

INSTANTIATE_TEST_SUITE_P(Patches, VehicleCleanerOutOfReach,
                         ::testing::Values(OutOfReachCase{"OffTheFloor", {0.0f, 0.0f, 45.0f}, false},
                                           OutOfReachCase{"OnAFloorOfItsOwn", {45.0f, 0.0f, 0.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleCleanerTest, OffDutyThePollCountStandsStillAndResumesWhereItStood)
{
    Build(1);
    VehicleCleanerController* cleaner = MakeCleaner(kHomeA);
    Run(0.5f);
    const float counted = cleaner->WorkerStandingState.counter;
    EXPECT_GT(counted, 0.4f);
    cleaner->StopWorker();
    Dirty();
    Run(2.0f);
    EXPECT_EQ(cleaner->WorkerStandingState.counter, counted);
    EXPECT_TRUE(Standing(cleaner));
    cleaner->StartWorker(nullptr);
    // The wait allows just the rest of the second and a small margin. With 0.5 counted the limit
    // is 0.6 s, which a count restarted from zero would overrun.
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 1.0f - counted + 0.1f));
}

TEST_F(VehicleCleanerTest, AHireEndingOnTheWayPutsItHomeAndItDoesNotClaimWhenItGetsThere)
{
    Build(1);
    VehicleCleanerController* cleaner = MakeCleaner(kHomeA);
    Dirty();
    ASSERT_TRUE(RunUntil([&] { return Going(cleaner); }, 1.5f));
    cleaner->StopWorker();
    EXPECT_LT(glm::distance(cleaner->transform().position(), kHomeA), 0.3f);
    // The stop moves the body but leaves the walk in progress, so the cleaner still has to reach
    // the patch and come back before it stands. The claim on arrival is what must not happen.
    EXPECT_TRUE(Going(cleaner)) << "its state is kept";
    ASSERT_TRUE(RunUntil([&] { return Standing(cleaner); }, 15.0f));
    EXPECT_EQ(cleaner->cleaned(), 0);
    EXPECT_EQ(Listed(), 1u);
}

}  // namespace
