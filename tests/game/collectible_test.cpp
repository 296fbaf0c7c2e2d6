/*
 * Checks how collectibles fly, credit the player and return to their pool, and how the trash bin
 * empties the carried stack. Both fixtures build on StackFixture, which supplies the engine, the
 * player, the pool and the stack helpers. Coins and the bin are set up while inactive and then
 * switched on, after which the tests step time and read the credit events, the positions or the
 * stack count. The timing tests work in whole frames of a 60th of a second.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/slider.h"
#include "game/controllers/trash_controller.h"
#include "game/systems/collectible_pool_kind.h"
#include "game/utilities/events.h"
#include "stack_fixture.h"

namespace {

using game::CollectibleCollectType;
using game::CollectibleController;
using game::CollectibleType;
using money_testing::StackFixture;

// Logs credits for as long as it lives. The listener holds this object's address, so a Credits
// must stay where it was made; a copy would not be registered, yet its destructor would still call
// Remove.
struct Credits {
    Credits()
    {
        game::Events::AddCollectibleEvent.Add(this, 0, [this](CollectibleType type, int n) { seen.push_back({type, n}); });
    }
    ~Credits() { game::Events::AddCollectibleEvent.Remove(this, 0); }
    std::vector<std::pair<CollectibleType, int>> seen;
};

// Stands in for a service point that runs the cleaning flight on its own component.
class TestCleaner : public engine::Component {};

class CollectibleTest : public StackFixture {
protected:
    // Built inactive so its behaviour is set before it starts.
    CollectibleController* MakeCoin(CollectibleType type, CollectibleCollectType behaviour)
    {
        engine::Object* o = engine.CreateObject("Coin");
        o->SetActive(false);
        o->transform().SetPosition(kCoinAt);
        auto* coin = o->AddComponent<CollectibleController>();
        coin->_collectibleType = type;
        coin->_collectibleCollectType = behaviour;
        o->SetActive(true);
        return coin;
    }
    // The routine runs on the desk's component and not on the coin's, so destroying the coin does
    // not by itself end it.
    void Clean(CollectibleController& coin)
    {
        engine.CreateObject("Desk")->AddComponent<TestCleaner>()->StartRoutine(coin.CollectAnimationToPlayerCleaning());
    }
    static constexpr glm::vec3 kCoinAt{2.0f, 0.0f, 2.0f};
};

// An empty credits list means that the flight must raise no event at all, as for a cleaned
// Macbook.
struct CreditCase {
    CollectibleType type;
    bool cleaning;
    std::vector<std::pair<CollectibleType, int>> credits;
    bool destroyed;
};

TEST_F(CollectibleTest, EachFlightCreditsItsKindAndOnlyCleaningDestroys)
{
    const std::vector<CreditCase> cases = {
        {CollectibleType::Ticket, false, {{CollectibleType::Ticket, 1}}, false},
        {CollectibleType::Watch, false, {{CollectibleType::Watch, 1}}, false},
        {CollectibleType::Money, true, {{CollectibleType::Money, 1}}, true},
        {CollectibleType::Macbook, true, {}, true},
    };
    for (const CreditCase& c : cases) {
        // Made anew in each pass, so every case starts with an empty log.
        Credits credits;
        // A coin to be cleaned is built with Null so that its own flight does not start as well
        // and credit a second time.
        CollectibleController* coin = MakeCoin(
            c.type, c.cleaning ? CollectibleCollectType::Null : CollectibleCollectType::AnimationToPlayer);
        // The Ref turns false once the coin is destroyed, which the raw pointer could not show.
        engine::Ref<CollectibleController> alive(coin);
        if (c.cleaning) Clean(*coin);
        StepSeconds(1.5f);
        EXPECT_EQ(credits.seen, c.credits) << static_cast<int>(c.type);
        EXPECT_EQ(!alive, c.destroyed) << static_cast<int>(c.type);
    }
}

TEST_F(CollectibleTest, TheCreditComesAtPointEightOneSecondsWhileTheSpinStillRuns)
{
    Credits credits;
    CollectibleController* coin = MakeCoin(CollectibleType::Money, CollectibleCollectType::AnimationToPlayer);
    // The checks fall at 0.6, 0.75 and 0.85 s. No credit at 0.75 and one at 0.85 bracket the 0.81
    // s, and the changed rotation between the first two shows that the spin is still running.
    StepSeconds(0.6f);
    const glm::quat spinning = coin->transform().rotation();
    StepSeconds(0.15f);
    EXPECT_TRUE(credits.seen.empty());
    EXPECT_NE(coin->transform().rotation(), spinning);
    StepSeconds(0.1f);
    EXPECT_EQ(credits.seen.size(), 1u);
    // The chase ends on the player, and the coin stays there.
    EXPECT_NEAR(glm::distance(coin->transform().position(), player->transform().position()), 0.0f, 1e-4f);
}

TEST_F(CollectibleTest, ANullCollectibleWaitsForACaller)
{
    Credits credits;
    CollectibleController* coin = MakeCoin(CollectibleType::Money, CollectibleCollectType::Null);
    StepSeconds(1.5f);
    EXPECT_TRUE(credits.seen.empty());
    // Exact equality is meant: an untouched coin has not moved at all.
    EXPECT_EQ(coin->transform().position(), kCoinAt);
}

TEST_F(CollectibleTest, ACleaningCoinDestroyedInFlightCreditsNothing)
{
    Credits credits;
    CollectibleController* coin = MakeCoin(CollectibleType::Money, CollectibleCollectType::Null);
    Clean(*coin);
    StepSeconds(0.3f);
    // The cleaning routine lives on at the desk, so it has to notice that its coin is gone before
    // it credits or moves anything.
    engine::Destroy(&coin->object());
    StepSeconds(1.5f);
    EXPECT_TRUE(credits.seen.empty());
}

TEST_F(CollectibleTest, MovementToBuyPointEndsParkedWithThePool)
{
    // A wait position far from the zone, which sits at the origin, keeps the end of the flight
    // from being mistaken for the pool.
    pool->objectWaitPosition = {-300.0f, 500.0f, 250.0f};
    CollectibleController* icon = MakeCoin(CollectibleType::Money, CollectibleCollectType::Null);
    engine::Object* zone = engine.CreateObject("Zone");
    icon->MovementToBuyPoint(zone->transform());
    StepSeconds(0.4f);
    EXPECT_EQ(icon->transform().position(), pool->GetWaitPosition());
}

TEST_F(CollectibleTest, ResetCollectibleReturnsToThePoolOfItsKind)
{
    // These two lines pin which pool is which, since the sizes below are read by index. The Money
    // pool grows from 10 to 11 and the Macbook pool must stay at 10.
    EXPECT_EQ(game::PoolKind(pool->collectiblePool[0]), CollectibleType::Macbook);
    EXPECT_EQ(game::PoolKind(pool->collectiblePool[1]), CollectibleType::Money);
    CollectibleController* coin = MakeCoin(CollectibleType::Money, CollectibleCollectType::Null);
    // An odd scale is set first so that the check for 1 proves a reset.
    coin->transform().SetLocalScale(glm::vec3(3.0f));
    coin->ResetCollectible();
    EXPECT_EQ(pool->collectiblePool[1]._collectibleControllers.size(), 11u);
    EXPECT_EQ(pool->collectiblePool[0]._collectibleControllers.size(), 10u);
    EXPECT_EQ(coin->transform().parent(), &pool->transform());
    EXPECT_EQ(coin->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(coin->transform().position(), pool->GetWaitPosition());
}

class TrashTest : public StackFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the bin is created in the engine it prepares.
        StackFixture::SetUp();
        engine::Object* o = engine.CreateObject("TrashBin");
        o->SetActive(false);
        o->transform().SetPosition(kBinAt);
        auto* zone = o->AddComponent<engine::BoxCollider>();
        // The box reaches one unit from the bin to each side, so a player at the origin, ten units
        // away, is outside.
        zone->isTrigger = true;
        zone->size = glm::vec3(2.0f);
        slider = engine.CreateObject("Fill", &o->transform())->AddComponent<engine::Slider>();
        o->AddComponent<game::TrashController>()->slider.Reset(slider);
        o->SetActive(true);
    }
    void Enter() { player->transform().SetPosition(kBinAt); }
    void Leave() { player->transform().SetPosition({0.0f, 0.0f, 0.0f}); }
    // Frames (counted from now) at which an item left the stack.
    std::vector<int> LeavingFrames(int frames)
    {
        std::vector<int> out;
        for (int f = 1; f <= frames; ++f) {
            const int before = Count();
            Steps(1);
            // Pushes the frame once per item lost, so two items gone in one frame appear as two
            // equal entries. A growing count adds none.
            for (int i = Count(); i < before; ++i) out.push_back(f);
        }
        return out;
    }

    static constexpr glm::vec3 kBinAt{0.0f, 0.0f, 10.0f};
    engine::Slider* slider = nullptr;
};

TEST_F(TrashTest, StandingInTheBinTakesOneItemEveryPointTwoSecondsAfterTheFill)
{
    CollectAndJoin(5);
    Enter();
    const std::vector<int> frames = LeavingFrames(120);
    ASSERT_EQ(frames.size(), 5u);
    // Entered in the first frame, full 0.5 s later, taken the frame after.
    EXPECT_GE(frames.front(), 31);
    EXPECT_LE(frames.front(), 32);
    // Five items have four gaps of 0.2 s, or 12 frames, each: 4 * 12 = 48.
    EXPECT_EQ(frames.back() - frames.front(), 48);
    EXPECT_FALSE(Carrying());
}

TEST_F(TrashTest, LeavingAfterPointThreeSecondsTakesNothingAndDrains)
{
    CollectAndJoin(2);
    Enter();
    // 18 frames are 0.3 s of the 0.5 s fill, so 0.6. One frame adds about 0.033, and the tolerance
    // of 0.04 allows for one frame either way.
    Steps(18);
    EXPECT_NEAR(slider->value(), 0.6f, 0.04f);
    Leave();
    // One frame for the exit to be noticed, then the 0.2 s drain.
    Steps(1);
    StepSeconds(0.2f);
    EXPECT_EQ(slider->value(), 0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(Count(), 2);
}

TEST_F(TrashTest, ExitAndReentryKeepsOneTakingLoop)
{
    CollectAndJoin(8);
    Enter();
    StepSeconds(0.6f);
    Leave();
    Steps(2);
    Enter();
    const std::vector<int> frames = LeavingFrames(90);
    ASSERT_GE(frames.size(), 2u);
    // A loop left over from the first visit would take items between those of the new one, and
    // gaps shorter than 12 frames would appear.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 12) << "item " << i;
}

TEST_F(TrashTest, ItemsCollectedWhileStandingThereAreTakenToo)
{
    Enter();
    // The fill completes with nothing to take, so the bin has to go on waiting with an empty
    // stack. The 0.3 s below covers one 0.2 s interval.
    StepSeconds(1.0f);
    CollectAndJoin(1);
    StepSeconds(0.3f);
    EXPECT_EQ(Count(), 0);
}

}  // namespace
