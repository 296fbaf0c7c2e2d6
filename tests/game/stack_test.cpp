/*
 * Exercises the player's carried stack and payment icons by launching pooled items, stepping the
 * engine and reading counts, positions and the Carrying flag. StackTest uses the fixture's default
 * player, which has no icons, while PaymentIconTest builds one with two. Landing, parking and
 * marker changes take frames, so how long a test steps before a check decides what it sees, and
 * some checks fall mid-flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "game/utilities/events.h"
#include "stack_fixture.h"

namespace {

using money_testing::kSpace;
using money_testing::StackFixture;

class StackTest : public StackFixture {};

enum class Op { Add, Trash, Upgrade };

// The count is the total expected after the step, not an increment: Add 5 after four items
// launches one.
struct MaxStep {
    Op op;
    int count;
    bool shown;
};

// The MAX marker over one play-through at capacity 5 (6 after the upgrade).
TEST_F(StackTest, MaxMarkerShowsAtCapacityAndHidesOnRemovalAndUpgrade)
{
    // Collect does not stop at capacity, so totals run past it. A removal hides the marker even
    // when the stack stays full: trashing from 6 leaves 5, still the capacity, yet the marker
    // goes. The next item to land brings it back.
    const std::vector<MaxStep> steps = {
        {Op::Add, 4, false}, {Op::Add, 5, true},   {Op::Add, 6, true},  {Op::Trash, 5, false}, {Op::Add, 6, true},
        {Op::Add, 7, true},  {Op::Trash, 6, false}, {Op::Add, 7, true}, {Op::Upgrade, 7, false}, {Op::Add, 8, true},
    };
    int done = 0;
    for (const MaxStep& step : steps) {
        switch (step.op) {
            case Op::Add: CollectAndJoin(step.count - Count()); break;
            case Op::Trash: player->TakeCollectibleToTrash(); break;
            case Op::Upgrade:
                // Stored before the event is raised, so a handler that reads the level finds the
                // new one.
                engine.Get<engine::Prefs>().SetInt("PlayerSpeed", 0);
                engine.Get<engine::Prefs>().SetInt("PlayerStack", 1);
                game::Events::UpgradeEvent.Raise(game::UpgradeType::PlayerStack);
                break;
        }
        StepSeconds(0.25f);
        EXPECT_EQ(Count(), step.count) << "step " << done;
        EXPECT_EQ(MarkerScale(), step.shown ? 1.0f : 0.0f) << "step " << done;
        ++done;
    }
    // The height is 0.5 * 6.5 = 3.25, which fits the upgraded capacity of six plus half a slot,
    // not the eight items held.
    EXPECT_FLOAT_EQ(player->max->transform().localPosition().y, kSpace * 6.5f);
    EXPECT_FLOAT_EQ(player->max->transform().localPosition().x, 0.2f);
}

TEST_F(StackTest, TrashingFromAnEmptyStackReturnsNoneAndLeavesCarrying)
{
    // Set by hand, so the check shows that trashing from an empty stack does not touch the flag.
    animator->SetBool("Carrying", true);
    EXPECT_EQ(player->TakeCollectibleToTrash(), nullptr);
    EXPECT_TRUE(Carrying());
    EXPECT_FALSE(player->IsPlayerHandEmpty());
}

TEST_F(StackTest, TheLastItemOutClearsCarryingAndParksInItsPool)
{
    CollectAndJoin(1);
    EXPECT_TRUE(Carrying());
    EXPECT_TRUE(player->IsPlayerHandEmpty());
    // Read while one macbook is out, so idle is 9. The item is still under way 0.25 s after
    // trashing and back by 0.35 s, making 10.
    const size_t idle = pool->collectiblePool[0]._collectibleControllers.size();
    game::CollectibleController* item = player->TakeCollectibleToTrash();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(Carrying());
    StepSeconds(0.25f);
    EXPECT_EQ(pool->collectiblePool[0]._collectibleControllers.size(), idle);
    StepSeconds(0.1f);
    EXPECT_EQ(pool->collectiblePool[0]._collectibleControllers.size(), idle + 1);
    EXPECT_EQ(pool->collectiblePool[1]._collectibleControllers.size(), 10u);
    EXPECT_EQ(item->transform().parent(), &pool->transform());
    EXPECT_EQ(item->transform().position(), pool->GetWaitPosition());
}

// Emptying the list clears Carrying though an item is in the air; its landing sets the flag again.
TEST_F(StackTest, AnItemStillFlyingWhenTheStackEmptiesKeepsCarrying)
{
    CollectAndJoin(1);
    Collect();
    Steps(2);
    player->TakeCollectibleToTrash();
    EXPECT_FALSE(Carrying());
    StepSeconds(0.25f);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(Carrying());
}

// Launched in the same frame, the three must end 0, 0.5 and 1.0 above the hand rather than share a
// slot.
TEST_F(StackTest, ItemsLaunchedTogetherSettleInDistinctSlotsExactlyAboveTheBottom)
{
    Collect();
    Collect();
    Collect();
    StepSeconds(1.0f);
    ASSERT_EQ(Count(), 3);
    const glm::vec3 hand = player->handPoint->position();
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 at = player->collectiblesList[static_cast<size_t>(i)]->transform().position();
        EXPECT_NEAR(at.y, hand.y + kSpace * static_cast<float>(i), 1e-4f) << "item " << i;
        EXPECT_NEAR(at.x, hand.x, 1e-4f);
    }
}

TEST_F(StackTest, WithStackMovementCheckTheItemsStayWhereTheyAre)
{
    CollectAndJoin(2);
    StepSeconds(0.5f);
    player->stackMovementCheck = true;
    const glm::vec3 top = player->collectiblesList[1]->transform().position();
    player->transform().SetPosition({5.0f, 0.0f, 5.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(player->collectiblesList[1]->transform().position(), top);
}

TEST_F(StackTest, ConvertMachineTakesTheLowestOfAKindAndRelaysTheRest)
{
    CollectAndJoin(3);
    game::CollectibleController* coin = game::TakeFirst(pool->collectiblePool[1]._collectibleControllers);
    coin->CollectPlayerHand();
    StepSeconds(0.5f);
    // The stack is three macbooks with the coin on top at index 3. No Ticket is held, so this call
    // returns null and removes nothing.
    EXPECT_EQ(player->TakeCollectibleToConvertMachine(game::CollectibleType::Ticket), nullptr);
    EXPECT_EQ(player->TakeCollectibleToConvertMachine(game::CollectibleType::Money), coin);
    EXPECT_EQ(Count(), 3);
    EXPECT_NEAR(player->collectiblesList[2]->transform().position().y, player->handPoint->position().y + 2 * kSpace, 1e-4f);
}

class PaymentIconTest : public StackFixture {
protected:
    // Replaces the base SetUp to fit the wait position in between the two builds, as the icons are
    // made along with the player.
    void SetUp() override
    {
        MakePools();
        // Away from the default, so icons are seen to park with the pool.
        pool->objectWaitPosition = {-300.0f, 500.0f, 250.0f};
        MakePlayer(2);
        zone = engine.CreateObject("BuyZone");
        zone->transform().SetPosition({4.0f, 0.0f, 4.0f});
    }
    engine::Object* zone = nullptr;
};

TEST_F(PaymentIconTest, TwoIconsAlternateAndEachJumpEndsParked)
{
    ASSERT_EQ(pool->moneyIconList.size(), 2u);
    const game::CollectibleController* first = pool->moneyIconList[0].get();
    const game::CollectibleController* second = pool->moneyIconList[1].get();
    std::vector<const game::CollectibleController*> used;
    for (int i = 0; i < 3; ++i) {
        // Noted before the call, since a payment moves on to the next icon.
        used.push_back(pool->moneyIconList.front().get());
        player->MoneyPayment(zone->transform());
        Steps(6);
    }
    EXPECT_EQ(used, (std::vector<const game::CollectibleController*>{first, second, first}));
    StepSeconds(0.4f);
    EXPECT_EQ(first->transform().position(), pool->GetWaitPosition());
    EXPECT_EQ(second->transform().position(), pool->GetWaitPosition());
}

// The second payment uses the other icon, so the third relaunches this one at frame 6. After 14
// more frames the first launch is 20 frames old and the relaunch 14.
TEST_F(PaymentIconTest, ARelaunchedIconIsNotParkedByItsOldJump)
{
    const game::CollectibleController* icon = pool->moneyIconList[0].get();
    player->MoneyPayment(zone->transform());
    Steps(6);
    player->MoneyPayment(zone->transform());
    player->MoneyPayment(zone->transform());
    // Past the end of the first jump, before the end of the second.
    Steps(14);
    EXPECT_NE(icon->transform().position(), pool->GetWaitPosition());
}

TEST_F(StackTest, PaymentWithoutIconsIsSkipped)
{
    engine::Object* zone = engine.CreateObject("BuyZone");
    player->MoneyPayment(zone->transform());
    EXPECT_TRUE(pool->moneyIconList.empty());
}

}  // namespace
