// Standing on an offer zone: a second's stand opens the offer panel with the
// zone's offer, a shorter one opens nothing and drains the bar, and stepping
// off closes the panel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/systems/offers/rewarded_ticket.h"
#include "game/utilities/events.h"
#include "stand_in_player.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr glm::vec3 kZoneAt{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kAway{-20.0f, 0.0f, 0.0f};

// Sets up one zone, its bar, the panel and a player who starts off the zone. Tests move the player
// by setting the position and then step frames, since the zone reacts only as the world runs.
class OfferZoneTest : public ::testing::Test {
protected:
    OfferZoneTest()
    {
        world.Get<engine::Device>().SetLogEnabled(false);
        panel = world.CreateObject("Panel")->AddComponent<game::RewardedManager>();
        panel->rewardedPanel.Reset(&panel->transform());
        // Built inactive, so the zone wakes with its fields set, as a scene's do.
        engine::Object* o = world.CreateObject("Zone");
        o->SetActive(false);
        o->AddComponent<engine::BoxCollider>()->isTrigger = true;
        // The box reaches 1.2 to each side of the zone, so kAway, 20 units off, is well clear of
        // it.
        o->GetComponent<engine::BoxCollider>()->size = glm::vec3(2.4f);
        bar = world.CreateObject("Fill", &o->transform())->AddComponent<engine::Slider>();
        zone = o->AddComponent<game::RewardedTicket>();
        zone->moneyAmount = {5};
        zone->rewardedAttributes.title = "offer.tickets";
        zone->slider.Reset(bar);
        o->SetActive(true);
        player = game_testing::MakeStandInPlayer(world, kAway);
        Steps(2);
    }
    // Instance is static and outlives the test's world. A destructor body runs before the members
    // are destroyed, so it is emptied while the panel still exists and the next test starts
    // without a stale one.
    ~OfferZoneTest() override { game::RewardedManager::Instance.Reset(); }

    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
    void StepOn() { player->transform().SetPosition(kZoneAt); }
    void StepOff() { player->transform().SetPosition(kAway); }

    engine::Engine world;
    game::RewardedManager* panel = nullptr;
    game::RewardedTicket* zone = nullptr;
    engine::Slider* bar = nullptr;
    engine::Object* player = nullptr;
};

TEST_F(OfferZoneTest, ASecondsStandOpensThePanelWithTheZonesOfferAndSteppingOffClosesIt)
{
    StepOn();
    // 64 frames are about 1.07 s: the full second plus a few frames for the contact to register
    // and the panel to open.
    Steps(64);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->currentRewarded.title, "offer.tickets");
    StepOff();
    Steps(2);
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(OfferZoneTest, AShorterStandOpensNothingAndTheBarDrainsInAFifthOfASecond)
{
    StepOn();
    // 55 frames are about 0.92 s, just short of opening, hence a bar near 0.9.
    Steps(55);
    EXPECT_NEAR(bar->value(), 0.9f, 0.03f);
    StepOff();
    Steps(2);
    // A fifth of a second is twelve frames, so two of them leave the bar over half full. This
    // tells a drain from a reset to zero.
    EXPECT_GT(bar->value(), 0.5f);
    Steps(12);
    EXPECT_EQ(bar->value(), 0.0f);
    // A further second off the zone shows that the broken stand does not open the panel late.
    Steps(60);
    EXPECT_FALSE(panel->isOpen());
}

// The bar is full one frame before the panel would open: leaving in that
// frame keeps it shut.
TEST_F(OfferZoneTest, LeavingInTheFrameTheBarFillsOpensNothing)
{
    StepOn();
    Steps(1);
    // Stops on the first frame the bar reads full. The cap of 120 frames makes a bar that does not
    // fill fail the assert below instead of looping for ever.
    for (int i = 0; i < 120 && bar->value() < 1.0f; ++i) Steps(1);
    ASSERT_EQ(bar->value(), 1.0f);
    StepOff();
    Steps(30);
    EXPECT_FALSE(panel->isOpen());
}

struct Credit {
    game::CollectibleType type;
    int amount;
};

// Records what the zone credits by listening to the same event the wallet side would. The event is
// static and the handler captures this, so it must be removed, with the same owner and key, before
// credits is destroyed.
class TicketClaim : public OfferZoneTest {
protected:
    TicketClaim()
    {
        game::Events::AddCollectibleEvent.Add(this, 0, [this](game::CollectibleType type, int amount) {
            credits.push_back({type, amount});
        });
    }
    ~TicketClaim() override { game::Events::AddCollectibleEvent.Remove(this, 0); }
    std::vector<Credit> credits;
};

TEST_F(TicketClaim, PaysItsTicketsForItsOwnIdentifierOnlyThenShrinksAndParks)
{
    game::Events::RewardClaimedEvent.Raise("someone.else");
    EXPECT_TRUE(credits.empty());
    game::Events::RewardClaimedEvent.Raise("offer.tickets");
    // No frame has been stepped since the raise: the credit arrives inside the call, and only the
    // shrinking and parking need time.
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].type, game::CollectibleType::Ticket);
    EXPECT_EQ(credits[0].amount, 5);
    Steps(14);
    EXPECT_EQ(zone->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(zone->transform().position(), glm::vec3(500.0f));
}

TEST_F(TicketClaim, AnEmptyTablePaysNothingAndDoesNotFail)
{
    zone->moneyAmount.clear();
    game::Events::RewardClaimedEvent.Raise("offer.tickets");
    // An empty table still raises one credit, of amount 0, so the check is on the amount and not
    // on silence.
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0].amount, 0);
}

}  // namespace
