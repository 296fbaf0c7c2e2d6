// The inventory as the HUD builds it: adding, using through the slots and the
// popup's Use button, inventory.json and its recovery, the menu icon.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "game/systems/inventory/inventory_controller.h"
#include "game/utilities/events.h"
#include "hud_panel_fixture.h"

namespace {

using game::Events;
using game::InventoryController;
using nlohmann::json;

constexpr const char* kGrid = "HUD/Inventory/Window/Grid/";
constexpr const char* kUse = "HUD/Inventory/Window/Info/Use";
constexpr const char* kRedDot = "HUD/Inventory/MenuIcon/RedDot";

// Slot numbers start at 0, so Slot(15) names the sixteenth cell and Slot(16) the seventeenth.
std::string Slot(int n) { return kGrid + std::string("Slot") + std::to_string(n); }

// Plants an inventory file where a case needs one, builds the HUD and compares three views of the
// result: the controller's entries, the saved file and what the panel shows. Claimed rewards are
// collected in a list on the side. A file has to be planted before Build or Open, because loading
// happens while the HUD is built.
class InventoryTest : public HudPanelTest {
protected:
    void SetUp() override { Events::RewardClaimedEvent.Add(this, 0, [this](std::string id) { rewards.push_back(id); }); }
    // The event is static and outlives the fixture, while the handler captures `this`. Removing it
    // with the same two arguments keeps a later test from calling into a destroyed fixture.
    void TearDown() override { Events::RewardClaimedEvent.Remove(this, 0); }

    // The stored flag has to be set before Build: without it the menu icon stays hidden, as the
    // first-run test shows. The 0.3 s come to 18 frames, enough for the panel to finish opening.
    void Open()
    {
        prefs().SetInt("ShowInventory", 1);
        Build();
        Press("HUD/Inventory/MenuIcon");
        StepSeconds(0.3f);
    }
    const game::ItemData* ItemNamed(const char* name) { return engine.Get<engine::Content>().Asset<game::ItemData>(name); }
    // Needs Build first: neither the object nor the component is checked before it is
    // dereferenced.
    InventoryController& inventory() { return *engine.Find("HUD/Inventory")->GetComponent<InventoryController>(); }
    // The held entries as the file writes them.
    json Held()
    {
        // Uses the same keys as Entry and keeps the order of the entries, so a comparison also
        // fails when the right items stand in the wrong places.
        json out = json::array();
        for (const auto& entry : inventory().Items) out.push_back({{"ItemName", entry->Data->Name}, {"Amount", entry->Amount}});
        return out;
    }
    // An object without "Items" gives null here, which differs from an empty array. Expecting an
    // empty array therefore proves that a list was really written.
    json Saved() { return ReadJson("inventory.json")["Items"]; }
    int Money() { return prefs().GetInt("MoneyBalance"); }
    int Tickets() { return prefs().GetInt("TicketBalance"); }
    // The popup's open state is read from its scale: 1 when fully open, 0 once closed.
    float PopupScale() { return engine.Find("HUD/Inventory/Window/Info")->transform().localScale().x; }

    std::vector<std::string> rewards;
};

json Entry(const char* name, int amount) { return {{"ItemName", name}, {"Amount", amount}}; }

TEST_F(InventoryTest, AFirstRunShowsSixteenEmptySlotsAndWritesAnEmptyList)
{
    Build();
    for (int n = 0; n < InventoryController::kMinimumSlots; ++n) EXPECT_NE(engine.Find(Slot(n)), nullptr) << n;
    EXPECT_EQ(engine.Find(Slot(16)), nullptr);
    // Nothing was planted, so the file read here was written by the first start itself.
    EXPECT_EQ(Saved(), json::array());
    EXPECT_FALSE(Shown("HUD/Inventory/MenuIcon"));
}

// The bag's 2 and 3 join in its first entry as 5, and the ticket pack added between them stays
// second. Two entries still leave the grid at its minimum of sixteen slots.
TEST_F(InventoryTest, AHeldItemGrowsItsEntryAndANewOneGoesLastEachAddSaving)
{
    Build();
    Events::AddItemEvent.Raise(ItemNamed("item.moneyBag"), 2);
    Events::AddItemEvent.Raise(ItemNamed("item.ticketPack"), 1);
    Events::AddItemEvent.Raise(ItemNamed("item.moneyBag"), 3);
    Steps(1);
    const json expected = {Entry("item.moneyBag", 5), Entry("item.ticketPack", 1)};
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(TextOf(Slot(0) + "/Amount"), "x5");
    EXPECT_NE(engine.Find(Slot(15)), nullptr);
    EXPECT_EQ(engine.Find(Slot(16)), nullptr);
    // Looks at the dot's own flag, because the menu icon above it has not been revealed here and
    // Shown would be false either way.
    EXPECT_TRUE(engine.Find(kRedDot)->activeSelf());
}

// One add onto a planted entry: `held` is in the file, `added` arrives by event and `total` is
// what must be held and saved.
struct AddCase {
    const char* name;
    int held;
    int added;
    int total;
};

class InventoryAdd : public InventoryTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(InventoryAdd, AnAmountStopsAtTheEdgeOfItsRangeInsteadOfWrapping)
{
    const AddCase& c = GetParam();
    Plant("inventory.json", json{{"Items", {Entry("item.ticketPack", c.held)}}}.dump());
    Build();
    Events::AddItemEvent.Raise(ItemNamed("item.ticketPack"), c.added);
    Steps(1);
    EXPECT_EQ(Held(), json({Entry("item.ticketPack", c.total)}));
    EXPECT_EQ(Saved(), json({Entry("item.ticketPack", c.total)}));
}

// There is room for 2 more units and 5 arrive: the count ends at INT_MAX and the other 3 are lost.
INSTANTIATE_TEST_SUITE_P(Amounts, InventoryAdd,
                         ::testing::Values(AddCase{"PastTheTop", INT_MAX - 2, 5, INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

// Seventeen entries of the same item stay seventeen when loaded; like entries are not merged. The
// grid then ends at Slot(16), with no spare cell after the last entry.
TEST_F(InventoryTest, SixteenEntriesAndMoreGrowTheGridWithoutEmptySlots)
{
    json many = json::array();
    for (int i = 0; i < 17; ++i) many.push_back(Entry("item.moneyBag", 1));
    Plant("inventory.json", json{{"Items", many}}.dump());
    Build();
    EXPECT_EQ(inventory().Items.size(), 17u);
    EXPECT_NE(engine.Find(Slot(16)), nullptr);
    EXPECT_EQ(engine.Find(Slot(17)), nullptr);
}

TEST_F(InventoryTest, UsingTheLastUnitPaysOnceTakesTheSlotAwayAndClosesThePopup)
{
    Plant("inventory.json", json{{"Items", {Entry("item.moneyBag", 1)}}}.dump());
    Open();
    // Read after the wallet has started, so the check below is on the change alone, whatever the
    // opening balance.
    const int money = Money();
    Press(Slot(0));
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(PopupScale(), 1.0f);
    EXPECT_EQ(TextOf("HUD/Inventory/Window/Info/AmountBox/Amount"), "1");
    Press(kUse);
    // A second tap while the popup closes finds the entry used up.
    Press(kUse);
    StepSeconds(0.3f);
    // Two presses on Use, but only one unit was held, so the 100 is paid a single time.
    EXPECT_EQ(Money(), money + 100);
    EXPECT_EQ(Held(), json::array());
    EXPECT_EQ(Saved(), json::array());
    EXPECT_FLOAT_EQ(PopupScale(), 0.0f);
}

TEST_F(InventoryTest, TicketsAndTheHoverboardTakeEffectOncePerUse)
{
    Plant("inventory.json", json{{"Items", {Entry("item.ticketPack", 2), Entry("item.hoverboard", 1)}}}.dump());
    Open();
    const int tickets = Tickets();
    Press(Slot(0));
    Press(kUse);
    EXPECT_EQ(Tickets(), tickets + 5);
    // One pack is left, so its entry keeps slot 0 and the hoverboard can still be found in slot 1.
    EXPECT_EQ(Held(), json({Entry("item.ticketPack", 1), Entry("item.hoverboard", 1)}));
    Press(Slot(1));
    Press(kUse);
    // Comparing the whole list also shows that using the ticket pack claimed no reward.
    EXPECT_EQ(rewards, std::vector<std::string>{"rewarded.titleHoverboard"});
    EXPECT_EQ(Saved(), json({Entry("item.ticketPack", 1)}));
}

// An entry with amount 0 survives loading and still opens the popup with its title; the count and
// the Use button are what stay hidden.
TEST_F(InventoryTest, AnItemThatCannotBeUsedShowsNoCountNoUseButtonAndStays)
{
    Plant("inventory.json", json{{"Items", {Entry("item.moneyPouch", 0)}}}.dump());
    Open();
    EXPECT_FALSE(Shown(Slot(0) + "/Amount"));
    Press(Slot(0));
    EXPECT_FALSE(Shown(kUse));
    EXPECT_FALSE(Shown("HUD/Inventory/Window/Info/AmountBox"));
    EXPECT_EQ(TextOf("HUD/Inventory/Window/Info/Title"), "Money pouch");
    EXPECT_EQ(Held(), json({Entry("item.moneyPouch", 0)}));
}

// The different amounts tell the two entries apart: taking a unit from the first would leave 2 and
// 1, while taking it from the tapped one leaves just the 3.
TEST_F(InventoryTest, UsingTheSecondOfTwoLikeEntriesTakesThatOne)
{
    Plant("inventory.json", json{{"Items", {Entry("item.moneyBag", 3), Entry("item.moneyBag", 1)}}}.dump());
    Open();
    Press(Slot(1));
    Press(kUse);
    EXPECT_EQ(Held(), json({Entry("item.moneyBag", 3)}));
    // Adds go to the first of like entries.
    Events::AddItemEvent.Raise(ItemNamed("item.moneyBag"), 1);
    EXPECT_EQ(Held(), json({Entry("item.moneyBag", 4)}));
}

TEST_F(InventoryTest, AnItemUsedOnArrivalNeverEntersTheGridAndLeavesTheHeldOneAlone)
{
    Plant("inventory.json", json{{"Items", {Entry("item.moneyBag", 1)}}}.dump());
    Build();
    const int money = Money();
    // With the file gone, its return is proof of a save. The failed use must not bring it back,
    // and the successful one must, or Saved below would have nothing to read.
    std::filesystem::remove(File("inventory.json"));
    Events::AddItemAndUseEvent.Raise(ItemNamed("item.moneyPouch"));
    EXPECT_FALSE(std::filesystem::exists(File("inventory.json"))) << "a failed use saves nothing";
    Events::AddItemAndUseEvent.Raise(ItemNamed("item.moneyBag"));
    Steps(1);
    EXPECT_EQ(Money(), money + 100);
    EXPECT_EQ(Held(), json({Entry("item.moneyBag", 1)}));
    EXPECT_EQ(Saved(), json({Entry("item.moneyBag", 1)}));
    // An ordinary add lights the dot; an item used on arrival does not.
    EXPECT_FALSE(engine.Find(kRedDot)->activeSelf());
}

// Four of the eight entries survive. The unknown name, the name in different case, the number as a
// name and the bare string are dropped, while a known name with a bad or absent amount is kept
// with a repaired one.
TEST_F(InventoryTest, DamagedEntriesLoadLenientlyAndUnknownNamesAreDroppedAtTheNextSave)
{
    Plant("inventory.json", R"({"Items": [
        {"ItemName": "item.moneyBag", "Amount": -2},
        {"ItemName": "item.retired", "Amount": 4},
        {"ItemName": "Item.MoneyBag", "Amount": 1},
        {"ItemName": 7, "Amount": 1},
        "not an entry",
        {"ItemName": "item.ticketPack"},
        {"ItemName": "item.hoverboard", "Amount": 1.5},
        {"ItemName": "item.moneyCase", "Amount": 99999999999}
    ]})");
    ::testing::internal::CaptureStderr();
    // The file is loaded in here, so the capture of stderr has to be running already.
    Build();
    const std::string told = ::testing::internal::GetCapturedStderr();
    // Below 0 and past the int range are clamped into it; a fraction is no amount.
    const json expected = {Entry("item.moneyBag", 0), Entry("item.ticketPack", 0), Entry("item.hoverboard", 0),
                           Entry("item.moneyCase", std::numeric_limits<int>::max())};
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(Saved(), expected);
    // A file whose list can be read is repaired in place; only an unusable one is set aside.
    EXPECT_FALSE(std::filesystem::exists(File("inventory.json.bad")));
    // Messages count positions in the stored list, not among the survivors: the entry called
    // Items[7] ends up fourth of those held.
    EXPECT_NE(told.find("inventory.json: the stored value of 'Items[0].Amount' (-2)"), std::string::npos) << told;
    EXPECT_NE(told.find("'Items[7].Amount' (99999999999)"), std::string::npos) << told;
}

// An amount at the int range's edge stops there instead of wrapping.
TEST_F(InventoryTest, AnAmountAtTheLargestCountStaysThereWhenMoreArrive)
{
    Plant("inventory.json", R"({"Items": [{"ItemName": "item.hoverboard", "Amount": 2147483647}]})");
    Build();
    Events::AddItemEvent.Raise(ItemNamed("item.hoverboard"), 2);
    // Read without a frame in between, so the add itself must have written the file.
    EXPECT_EQ(Saved(), json({Entry("item.hoverboard", std::numeric_limits<int>::max())}));
}

struct BadFileCase {
    const char* name;
    const char* text;
};

class BadInventoryFile : public InventoryTest, public ::testing::WithParamInterface<BadFileCase> {};

// An unusable file is moved out of the way with its text intact and an empty list takes its place.
// The second half checks that a later save leaves the kept copy alone.
TEST_P(BadInventoryFile, StartsEmptyAndKeepsTheFileBeside)
{
    Plant("inventory.json", GetParam().text);
    Build();
    EXPECT_EQ(Held(), json::array());
    EXPECT_EQ(Saved(), json::array());
    EXPECT_EQ(Read("inventory.json.bad"), GetParam().text);
    Events::AddItemEvent.Raise(ItemNamed("item.moneyBag"), 1);
    Steps(1);
    EXPECT_EQ(Saved(), json({Entry("item.moneyBag", 1)}));
    EXPECT_EQ(Read("inventory.json.bad"), GetParam().text);
}

// The first two are not valid JSON. The last two parse, but have the wrong shape: a list where an
// object belongs, and a number where the list belongs.
INSTANTIATE_TEST_SUITE_P(Files, BadInventoryFile,
                         ::testing::Values(BadFileCase{"Truncated", R"({"Items": [{"ItemName": "item.moneyBag", "Am)"},
                                           BadFileCase{"Garbage", "\x01\x02 not json at all"},
                                           BadFileCase{"AListAtTheTop", "[1, 2]"},
                                           BadFileCase{"ItemsNotAList", R"({"Items": 5})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, OnlyItsOwnRevealShowsTheMenuIconAndItIsRemembered)
{
    Build();
    Events::ShowMechanicEvent.Raise("Daily");
    EXPECT_FALSE(Shown("HUD/Inventory/MenuIcon"));
    // Checks for the key and not its value, so even a stored 0 would fail.
    EXPECT_FALSE(prefs().HasKey("ShowInventory"));
    Events::ShowMechanicEvent.Raise("Inventory");
    EXPECT_TRUE(Shown("HUD/Inventory/MenuIcon"));
    EXPECT_EQ(prefs().GetInt("ShowInventory"), 1);
}

TEST_F(InventoryTest, ClosingHidesThePanelAndTheDotAndAQuickReopenStaysOpen)
{
    Open();
    Events::AddItemEvent.Raise(ItemNamed("item.moneyBag"), 1);
    Press("HUD/Inventory/Window/Close");
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown("HUD/Inventory/Window"));
    EXPECT_FALSE(Shown("HUD/Inventory/Backdrop"));
    EXPECT_FALSE(Shown(kRedDot));
    Press("HUD/Inventory/MenuIcon");
    Press("HUD/Inventory/Window/Close");
    // Three frames are 0.05 s, well short of the 0.3 s allowed for closing above, so the panel is
    // still shrinking when it is opened again.
    Steps(3);
    // What the menu icon runs, reached while the panel still shrinks over it.
    inventory().OnPanelOpened();
    // Waits longer than a close takes: if the interrupted close were still pending, it would hide
    // the panel within this time.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("HUD/Inventory/Window"));
    EXPECT_FLOAT_EQ(engine.Find("HUD/Inventory/Window")->transform().localScale().x, 1.0f);
}

}  // namespace
