/*
 * Runs a buy zone inside a real engine, from the player stepping onto it to the purchase, and
 * checks what each step leaves behind. Build saves a balance and perhaps an earlier payment, then
 * makes the wallet, the player and the zones; the order matters because the zone reads its saved
 * payment as it is built. StepOn and StepOff move the player, and Steps runs the frames in which
 * the zone fills, pays and opens. The fixture logs each collectible event with its frame number,
 * and the tests compare that log with the wallet, the stored payment and the price text.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "engine/animation/particle_effect.h"
#include "engine/content/object_builder.h"
#include "engine/core/engine.h"
#include "engine/device/haptics.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/controllers/player_controller.h"
#include "game/managers/game_manager.h"
#include "game/systems/buy/buy_controller.h"
#include "game/systems/buy/buy_manager.h"
#include "game/systems/object_pooling.h"
#include "game/utilities/events.h"
#include "stand_in_player.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kWalletKey = "MoneyBalance";
// The zone's collider is a 2-unit box around this point, so kAway, 20 units off, lies well outside
// it.
constexpr glm::vec3 kZoneAt{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kAway{-20.0f, 0.0f, 0.0f};
// The fill takes 0.5 s, and the first payment comes a frame later.
constexpr int kFillFrames = 32;

engine::EngineOptions ContentOptions()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    return o;
}

class BuyZoneTest : public ::testing::Test {
protected:
    // The listeners are added in the body, when the vectors they push into already exist. The
    // events are static and outlast the fixture, so the destructor removes each listener again;
    // one left behind would write into a dead object.
    BuyZoneTest() : world(ContentOptions())
    {
        // A payment arrives as a negative amount, -20 for 20 paid. The frame number is logged
        // beside it, which lets a test prove that two payments did not share a frame.
        game::Events::AddCollectibleEvent.Add(this, kSlot, [this](game::CollectibleType, int amount) {
            payments.push_back(amount);
            paymentFrames.push_back(world.time().frameCount);
        });
        game::Events::WeeklyQuestUpdateEvent.Add(this, kSlot, [this](const game::WeeklyQuestSO*, int n) { quests += n; });
        game::Events::ShowMechanicEvent.Add(this, kSlot, [this](std::string name) { mechanics.push_back(name); });
    }
    ~BuyZoneTest() override
    {
        game::Events::AddCollectibleEvent.Remove(this, kSlot);
        game::Events::WeeklyQuestUpdateEvent.Remove(this, kSlot);
        game::Events::ShowMechanicEvent.Remove(this, kSlot);
    }

    void MakeWallet(int balance)
    {
        // The balance goes into the prefs before the wallet exists, and the object stays inactive
        // until its keys are set, so the component wakes with both in place.
        world.Get<engine::Prefs>().SetInt(kWalletKey, balance);
        engine::Object* o = world.CreateObject("Wallet");
        o->SetActive(false);
        wallet = o->AddComponent<game::CollectibleUIController>();
        wallet->moneyCollectible.attributeData = kWalletKey;
        wallet->ticketCollectible.attributeData = "TicketBalance";
        o->SetActive(true);
    }

    void MakePlayer() { player = game_testing::MakeStandInPlayer(world, kAway); }

    // The manager and its zones are built from content, so the manager's
    // wake order and the scene actions are the real ones. One child node per
    // zone price; a price of 0 makes a child without a zone.
    void MakeZones(const std::vector<int>& prices)
    {
        engine::Json children = engine::Json::array();
        for (size_t i = 0; i < prices.size(); ++i) children.push_back(ZoneSpec(i, prices[i]));
        engine::Json scene = {{"objects",
                               {{{"name", "Zones"},
                                 {"components", {{{"type", "BuyManager"}, {"openParticle", "Zones/Opening"}}}},
                                 {"children", children}},
                                {{"name", "Opens"}, {"active", false}}}}};
        // The particle node is appended after the zone children. Put first, it would shift every
        // zone's child index by one, and with it the zone's ID and save key.
        scene["objects"][0]["children"].push_back(
            {{"name", "Opening"}, {"components", {{{"type", "ParticleEffect"}}}}});
        engine::ObjectBuilder builder(world, world.Get<engine::Content>());
        builder.BuildScene("test-zones", scene);
        world.Awaken(builder.created());
        // A test may build zones twice, so pointers from the earlier build are dropped here. A
        // price of 0 adds no entry, which means an index into zones can differ from the child
        // index.
        zones.clear();
        for (size_t i = 0; i < prices.size(); ++i)
            if (prices[i] > 0)
                zones.push_back(world.Find("Zones/Zone" + std::to_string(i))->GetComponent<game::BuyController>());
    }

    // The order inside the spec is relied on elsewhere: Pad is child 0 and Unlocked child 1, as
    // Child() expects, and the BuyController is component 1, as the bad data test expects. A price
    // of 0 or less still returns a named child, so it takes up an index.
    static engine::Json ZoneSpec(size_t i, int price)
    {
        const std::string name = "Zone" + std::to_string(i);
        if (price <= 0) return {{"name", name}};
        const std::string path = "Zones/" + name;
        return {{"name", name},
                {"components",
                 {{{"type", "BoxCollider"}, {"size", {2, 2, 2}}, {"isTrigger", true}},
                  {{"type", "BuyController"},
                   {"buyPrice", price},
                   {"priceText", path + "/Pad/Price"},
                   {"_sliderLoad", path + "/Pad/Load"},
                   {"slider", path + "/Pad/Fill"},
                   {"weeklyQuestSo", nullptr},
                   {"boughtEvents",
                    {{{"target", "Opens"}, {"method", "SetActive"}, {"args", {true}}},
                     {{"event", "ShowMechanicEvent"}, {"args", {"Inventory"}}}}}}}},
                {"children",
                 {{{"name", "Pad"},
                   {"children",
                    {{{"name", "Price"}, {"components", {{{"type", "Text"}}}}},
                     {{"name", "Load"}, {"components", {{{"type", "Slider"}}}}},
                     {{"name", "Fill"}, {"components", {{{"type", "Slider"}}}}}}}},
                  {{"name", "Unlocked"}, {"active", false}}}}};
    }

    // A negative `stored` plants nothing, so the zone starts without a save, or with one the test
    // planted itself. The key ends in -0 because the only zone built here is child 0.
    void Build(int price, int balance, int stored = -1)
    {
        if (stored >= 0) world.Get<engine::Prefs>().SetInt("BuyControllerID:" + std::to_string(world.activeScene()) + "-0", stored);
        MakeWallet(balance);
        MakePlayer();
        MakeZones({price});
        zone = zones[0];
    }

    // What shows a payment beside the money: vibration switched on, and a
    // pool with one payment icon for the player to throw. Before Build.
    void WatchEffects()
    {
        world.CreateObject("Managers")->AddComponent<game::GameManager>();
        auto* pooling = world.CreateObject("Pools")->AddComponent<game::ObjectPooling>();
        // The icon starts exactly at the pool's wait position. Steps counts a frame as flight when
        // the icon is anywhere else, so a different start would count frames without any payment.
        engine::Object* o = world.CreateObject("Icon", &pooling->transform());
        o->transform().SetPosition(pooling->GetWaitPosition());
        icon = o->AddComponent<game::CollectibleController>();
        pooling->moneyIconList.emplace_back(icon);
    }
    size_t Pulses() { return world.Get<engine::Haptics>().played().size(); }

    // Moving the transform runs no game code by itself; the zone reacts during the Steps that
    // follow.
    void StepOn() { player->transform().SetPosition(kZoneAt); }
    void StepOff() { player->transform().SetPosition(kAway); }
    void Steps(int frames, float dt = kDt)
    {
        for (int i = 0; i < frames; ++i) {
            world.Step(dt);
            // The null check comes first because tests without WatchEffects have no icon and make
            // no pool to ask for the wait position.
            if (icon && icon->transform().position() != game::ObjectPooling::instance->GetWaitPosition()) ++iconFlightFrames;
        }
    }
    // Subtracting turns the negative log into a positive total: 50 entries of -20 give 1000. Money
    // stored before the test started is not in it.
    int PaidTotal() const
    {
        int total = 0;
        for (int p : payments) total -= p;
        return total;
    }
    engine::Object* Child(int i) const { return &zone->transform().children()[static_cast<size_t>(i)]->object(); }
    std::string PriceText() const { return zone->priceText->text(); }
    // Gives -1 when nothing is saved, which tells a missing key from a stored 0.
    int Stored() { return world.Get<engine::Prefs>().GetInt(zone->buyControllerKey, -1); }

    // Add and Remove must name the same owner and slot, or the listener would stay registered.
    static constexpr int kSlot = 7;
    // Declared before the containers, the engine is destroyed after them. The pointers below refer
    // to objects living in this world and own nothing.
    engine::Engine world;
    game::CollectibleUIController* wallet = nullptr;
    engine::Object* player = nullptr;
    std::vector<game::BuyController*> zones;
    game::BuyController* zone = nullptr;
    std::vector<int> payments;
    std::vector<long long> paymentFrames;
    std::vector<std::string> mechanics;
    int quests = 0;
    game::CollectibleController* icon = nullptr;
    int iconFlightFrames = 0;
};

// The chunk is the remainder divided by 50, or a tenth of the balance when the balance is below
// that, and at least 1 either way. For 5000 left and a balance of 55, 5000 / 50 = 100 is more than
// 55, so the result is 55 / 10 = 5. Since even a balance of 0 gives 1, the chunk alone cannot tell
// whether a payment may happen.
TEST(BuyZoneChunk, NeverZeroAndShrinksWithTheBalance)
{
    struct Case {
        int remaining, balance, chunk;
    };
    const Case cases[] = {
        {1000, 5000, 20},  // remaining / 50
        {1049, 100000, 20},
        {30, 1000, 1},    // under 50 left: one at a time
        {49, 0, 1},
        {1000, 150, 20},  // the balance covers the chunk
        {1000, 15, 1},    // below the chunk: a tenth of the balance
        {1000, 19, 1},
        {5000, 55, 5},
        {1000, 5, 1},     // a tenth would be 0
        {1000, 0, 1},
        {1000, -3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::BuyController::PaymentChunk(c.remaining, c.balance), c.chunk)
            << "remaining " << c.remaining << ", balance " << c.balance;
}

// The chunk is 1000 / 50 = 20 and must hold for the whole visit. Worked out again after each
// payment it would shrink, to 980 / 50 = 19 after the first, and the count would go past 50.
TEST_F(BuyZoneTest, PaysTheWholePriceInFiftyChunksAndOpens)
{
    WatchEffects();
    Build(1000, 5000);
    Steps(60);  // the pop-in
    EXPECT_EQ(PriceText(), "1000");
    StepOn();
    // 50 payments, then 0.4 s to open.
    Steps(kFillFrames + 50 + 30);
    EXPECT_EQ(payments.size(), 50u);
    EXPECT_EQ(PaidTotal(), 1000);
    EXPECT_EQ(wallet->TotalMoney(), 4000);
    // The saved balance is checked beside the live one, so a payment that changed just the display
    // would fail here.
    EXPECT_EQ(world.Get<engine::Prefs>().GetInt(kWalletKey), 4000);
    EXPECT_EQ(Stored(), 1000);
    EXPECT_EQ(PriceText(), "0");
    EXPECT_EQ(zone->state(), game::BuyState::Bought);
    EXPECT_FALSE(Child(0)->activeSelf());
    EXPECT_TRUE(Child(1)->activeSelf());
    // Opens and the Inventory mechanic come from the zone's two boughtEvents. Comparing the whole
    // list also catches the events running twice.
    EXPECT_TRUE(world.Find("Opens")->activeSelf());
    EXPECT_EQ(mechanics, std::vector<std::string>{"Inventory"});
    EXPECT_EQ(quests, 0);  // the zone has no quest
    EXPECT_EQ(world.Find("Zones/Opening")->GetComponent<engine::ParticleEffect>()->playCount(), 1);
    EXPECT_GT(Pulses(), 0u);
    EXPECT_GT(iconFlightFrames, 0);
    // Standing on, leaving and coming back change nothing once bought.
    StepOff();
    Steps(5);
    StepOn();
    Steps(60);
    EXPECT_EQ(payments.size(), 50u);
}

TEST_F(BuyZoneTest, LastChunkIsCappedAtWhatRemains)
{
    // 1049 / 50 gives a chunk of 20. After 52 payments 1040 is paid and 9 remains, so payment 53
    // must be 9; a full 20 would overpay by 11.
    Build(1100, 100000, 51);  // 1049 left
    EXPECT_EQ(PriceText(), "1049");
    StepOn();
    Steps(kFillFrames + 80);
    ASSERT_EQ(payments.size(), 53u);
    EXPECT_EQ(payments.front(), -20);
    EXPECT_EQ(payments.back(), -9);
    // The price itself stays at 1100 while the stored payment climbs up to it.
    EXPECT_EQ(zone->_price, 1100);
    EXPECT_EQ(Stored(), 1100);
    EXPECT_EQ(wallet->TotalMoney(), 100000 - 1049);
}

TEST_F(BuyZoneTest, ShortBalanceFinishesASmallRemainder)
{
    // 1009 left: chunk 20 for 50 payments, then a last 9 that 9 money can pay.
    Build(1009, 1009);
    StepOn();
    Steps(kFillFrames + 80);
    EXPECT_EQ(PaidTotal(), 1009);
    EXPECT_EQ(wallet->TotalMoney(), 0);
    EXPECT_TRUE(zone->bought());
}

TEST_F(BuyZoneTest, ABalanceShortOfTheChunkWaits)
{
    // The chunk is 20, so 7 payments take 140 and leave 10, less than a chunk. The zone keeps its
    // chunk and waits in Paying; a chunk worked out afresh from a balance of 10 would be 1 and
    // would empty the wallet.
    Build(1000, 150);
    StepOn();
    Steps(kFillFrames + 120);
    EXPECT_EQ(payments.size(), 7u);
    EXPECT_EQ(wallet->TotalMoney(), 10);
    EXPECT_EQ(PriceText(), "860");
    EXPECT_EQ(zone->state(), game::BuyState::Paying);
}

TEST_F(BuyZoneTest, ASmallBalancePaysOneAFrame)
{
    // The usual chunk of 20 is more than the balance of 5, and a tenth of 5 rounds down to 0, so
    // the chunk is 1. Five payments follow on consecutive frames and stop at zero.
    Build(1000, 5);
    StepOn();
    Steps(kFillFrames + 30);
    ASSERT_EQ(payments.size(), 5u);
    for (size_t i = 1; i < paymentFrames.size(); ++i) EXPECT_EQ(paymentFrames[i], paymentFrames[i - 1] + 1);
    EXPECT_EQ(wallet->TotalMoney(), 0);
    EXPECT_EQ(Stored(), 5);
}

TEST_F(BuyZoneTest, AnEmptyWalletWaitsWithoutEffects)
{
    WatchEffects();
    Build(1000, 0);
    StepOn();
    Steps(kFillFrames + 60);
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(Pulses(), 0u) << "no vibration";
    EXPECT_EQ(iconFlightFrames, 0) << "no payment icon";
    // No payment means no save either: the key must be absent, not present with a 0.
    EXPECT_FALSE(world.Get<engine::Prefs>().HasKey(zone->buyControllerKey));
    EXPECT_EQ(PriceText(), "1000");
}

TEST_F(BuyZoneTest, LeavingDuringTheFillPaysNothingAndDrains)
{
    Build(1000, 5000);
    StepOn();
    // 15 frames are 0.25 s, about half of the fill. The bound of 0.4 leaves room for the frame in
    // which the entry is noticed.
    Steps(15);
    EXPECT_GT(zone->slider->value(), 0.4f);
    StepOff();
    Steps(13);  // 0.2 s drain
    EXPECT_FLOAT_EQ(zone->slider->value(), 0.0f);
    // A further second off the zone would expose a payment that had been started and was merely
    // late.
    Steps(60);
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(zone->state(), game::BuyState::Idle);
}

TEST_F(BuyZoneTest, LeavingDuringPaymentKeepsWhatWasPaid)
{
    Build(1000, 5000);
    StepOn();
    // About ten payments fit in here. The bounds below are loose because the exact first frame is
    // not the point, while the 60 frames after leaving would be enough to finish all 50 payments
    // if they went on.
    Steps(kFillFrames + 10);
    StepOff();
    Steps(60);
    const size_t paid = payments.size();
    EXPECT_GT(paid, 5u);
    EXPECT_LT(paid, 50u);
    EXPECT_EQ(Stored(), PaidTotal());
    EXPECT_EQ(PriceText(), std::to_string(1000 - PaidTotal()));
}

TEST_F(BuyZoneTest, ReentryAndLongFramesNeverPayTwiceInAFrame)
{
    // The price is high so that the zone is still unpaid when the re-entries begin. Each re-entry
    // could start a second payment loop beside the first, which would show as two log entries with
    // one frame number.
    Build(100000, 1000000);
    StepOn();
    Steps(kFillFrames + 5);
    // Out and back every frame, every other frame, then long frames.
    for (int i = 0; i < 6; ++i) {
        StepOff();
        Steps(1);
        StepOn();
        Steps(1);
    }
    Steps(kFillFrames + 5);
    for (int i = 0; i < 4; ++i) {
        StepOff();
        // At 0.34 s a frame, two frames outlast the 0.5 s fill, so three frames inside leave time
        // to reach payment again.
        Steps(1, 0.34f);
        StepOn();
        Steps(3, 0.34f);
    }
    Steps(20);
    // Without any payment the loop below would pass having checked nothing.
    ASSERT_FALSE(paymentFrames.empty());
    for (size_t i = 1; i < paymentFrames.size(); ++i)
        EXPECT_NE(paymentFrames[i], paymentFrames[i - 1]) << "two payments in frame " << paymentFrames[i];
    EXPECT_EQ(Stored(), PaidTotal());
}

TEST_F(BuyZoneTest, PartialProgressIsRestored)
{
    Build(1000, 5000, 300);
    EXPECT_EQ(PriceText(), "700");
    // The load slider shows what is paid, 300 of 1000, while the text shows what is left.
    EXPECT_FLOAT_EQ(zone->_sliderLoad->value(), 300.0f);
    EXPECT_FLOAT_EQ(zone->_sliderLoad->maxValue(), 1000.0f);
    StepOn();
    Steps(kFillFrames + 70);
    EXPECT_EQ(PaidTotal(), 700);  // chunk 14, 50 payments
    EXPECT_EQ(payments.front(), -14);
    EXPECT_TRUE(zone->bought());
}

TEST_F(BuyZoneTest, ASaveAtOrAboveThePriceReadsBought)
{
    // One value equals the price and one lies above it. Both must open the zone during the build,
    // with its boughtEvents run and no money taken.
    for (const int stored : {1000, 1060}) {
        payments.clear();
        mechanics.clear();
        world.Get<engine::Prefs>().SetInt("BuyControllerID:" + std::to_string(world.activeScene()) + "-0", stored);
        MakeWallet(100);
        MakePlayer();
        MakeZones({1000});
        zone = zones[0];
        EXPECT_TRUE(zone->bought()) << stored;
        EXPECT_EQ(zone->state(), game::BuyState::Bought);
        EXPECT_FALSE(Child(0)->activeSelf());
        EXPECT_TRUE(Child(1)->activeSelf());
        EXPECT_EQ(zone->transform().localScale(), glm::vec3(1.0f));  // no pop-in
        EXPECT_EQ(mechanics, std::vector<std::string>{"Inventory"});
        StepOn();
        Steps(kFillFrames + 10);
        EXPECT_TRUE(payments.empty());
        // The next pass uses the same object names, so this set is destroyed and a frame stepped
        // first; otherwise a lookup of Zones could find the old one.
        world.Destroy(world.Find("Zones"));
        world.Destroy(world.Find("Opens"));
        world.Destroy(&wallet->object());
        world.Destroy(player);
        Steps(1);
    }
}

// A stored payment is outside input: it is clamped to the price and stored back.
TEST_F(BuyZoneTest, StoredPaymentsAtTheEndsOfTheIntRangeAreClampedToThePrice)
{
    const std::string key = "BuyControllerID:" + std::to_string(world.activeScene()) + "-0";
    // 1000 minus the smallest int does not fit in an int, so the value has to be clamped before
    // the remainder is worked out. It becomes 0, and reading 0 instead of -1 shows that it was
    // written back.
    world.Get<engine::Prefs>().SetInt(key, std::numeric_limits<int>::min());
    Build(1000, 100);
    EXPECT_FALSE(zone->bought());
    EXPECT_EQ(PriceText(), "1000");
    EXPECT_EQ(Stored(), 0);

    world.Destroy(world.Find("Zones"));
    world.Destroy(world.Find("Opens"));
    world.Destroy(&wallet->object());
    world.Destroy(player);
    Steps(1);
    world.Get<engine::Prefs>().SetInt(key, std::numeric_limits<int>::max());
    Build(1000, 100);
    EXPECT_TRUE(zone->bought());
    EXPECT_EQ(Stored(), 1000);
}

TEST_F(BuyZoneTest, ZonesAreNumberedByChildIndexWithTheirOwnKeys)
{
    MakeWallet(0);
    // The middle child has no zone but still counts, so the third child gets ID 2. Reordering
    // children therefore changes which saved payment a zone reads.
    MakeZones({100, 0, 200});
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0]->BuyControllerID, 0);
    EXPECT_EQ(zones[1]->BuyControllerID, 2);
    const std::string scene = std::to_string(world.activeScene());
    EXPECT_EQ(zones[0]->buyControllerKey, "BuyControllerID:" + scene + "-0");
    EXPECT_EQ(zones[1]->buyControllerKey, "BuyControllerID:" + scene + "-2");
}

TEST_F(BuyZoneTest, BadZoneDataIsALoadError)
{
    engine::Json scene = {{"objects", {{{"name", "Zones"}, {"children", {ZoneSpec(0, 100)}}}}}};
    // The price is overwritten afterwards because ZoneSpec given 0 would leave the BuyController
    // out, and there would be nothing to reject.
    scene["objects"][0]["children"][0]["components"][1]["buyPrice"] = 0;
    engine::ObjectBuilder builder(world, world.Get<engine::Content>());
    try {
        builder.BuildScene("bad-zones", scene);
        FAIL() << "a zone priced 0 loaded";
    } catch (const engine::ContentLoadError& e) {
        // The error has to name both the field and the object's path, so that a content author can
        // find the entry.
        EXPECT_NE(std::string(e.what()).find("buyPrice must be at least 1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Zones/Zone0"), std::string::npos) << e.what();
    }
}

}  // namespace
