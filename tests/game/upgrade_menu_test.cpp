// The upgrade menu as the HUD and wallet templates build it, driven through its own
// buttons, and an upgrade pad with a stand-in player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/systems/upgrade/upgrade_controller.h"
#include "game/systems/upgrade/upgrade_item_controller.h"
#include "game/systems/upgrade/upgrade_manager.h"
#include "game/utilities/events.h"
#include "stand_in_player.h"

namespace {

using game::Events;
using game::LevelAttributes;
using game::UpgradeManager;
using game::UpgradeMenuType;

constexpr float kDt = 1.0f / 60.0f;
// Full path from the HUD root. The tests append a button or label name to it through Part.
constexpr const char* kSpeedRow = "HUD/UpgradeMenu/Upgrades/PlayerSpeed";

engine::EngineOptions ContentOptions()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    return o;
}

class UpgradeMenuTest : public ::testing::Test {
protected:
    // The engine needs the content directory at construction, because Build instantiates the
    // shipped templates instead of hand-made objects.
    UpgradeMenuTest() : engine(ContentOptions()) { engine.Get<engine::Device>().SetLogEnabled(false); }

    // The rows register at the menu's start, in the first frame.
    void Build(int money = 0, int tickets = 0)
    {
        // Balances go into the prefs before the templates exist, so that what loads them at its
        // start finds these values.
        prefs().SetInt("MoneyBalance", money);
        prefs().SetInt("TicketBalance", tickets);
        auto& content = engine.Get<engine::Content>();
        // No step is taken in Build. The tests use that gap to replace price tables on the menu
        // before the first frame registers the rows.
        engine::Object* hud = content.Instantiate({"templates/hud/hud.json"});
        content.Instantiate({"templates/money/wallet.json"}, &hud->transform());
        menu = engine.Find("HUD/UpgradeMenu")->GetComponent<UpgradeManager>();
        ASSERT_NE(menu, nullptr);
    }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f)); }
    void Open(UpgradeMenuType panel)
    {
        // The event is the same one an upgrade pad's opening is counted by below, so the tests
        // need no player. The step lets the menu react before anything is read.
        Events::UpgradeMenuEvent.Raise(panel);
        Steps(1);
    }
    void Press(const std::string& path)
    {
        engine::Object* o = engine.Find(path);
        // A fatal assertion returns from Press here, so a wrong path is reported by name and the
        // missing object is not dereferenced.
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Press();
        Steps(1);
    }
    bool Shown(const std::string& path) const
    {
        // A path that finds nothing counts as not shown. The hierarchy flag also makes a child of
        // an inactive button count as hidden.
        const engine::Object* o = engine.Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const { return engine.Find(path)->GetComponent<engine::Text>()->text(); }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }
    // The default of -1 tells a key that was not written from a stored level 0, so expecting 0
    // also proves that the row wrote its level back.
    int Stored(const char* key) { return prefs().GetInt(key, -1); }

    engine::Engine engine;
    UpgradeManager* menu = nullptr;
};

std::string Part(const char* row, const char* part) { return std::string(row) + "/" + part; }

TEST_F(UpgradeMenuTest, ThreeLevelsCostTheirTableEntriesAndThenShowTheMaxState)
{
    Build(1000);
    // The fraction in 250.9 shows that prices are cut to whole money, not rounded: the label reads
    // 250, and 250 is what the balance loses.
    menu->playerSpeed.priceMultiplier = {100.0f, 250.9f, 600.0f};
    menu->playerSpeed.ticketAmount = {1.0f, 2.0f, 3.0f};
    Steps(1);
    Open(UpgradeMenuType::Upgrade);
    EXPECT_EQ(TextOf(Part(kSpeedRow, "Money/Price")), "100");
    Press(Part(kSpeedRow, "Money"));
    EXPECT_EQ(TextOf(Part(kSpeedRow, "Money/Price")), "250");
    // One purchase advances both tables, since the ticket price belongs to the same next level as
    // the money price.
    EXPECT_EQ(TextOf(Part(kSpeedRow, "Tickets/Price")), "2");
    Press(Part(kSpeedRow, "Money"));
    Press(Part(kSpeedRow, "Money"));
    EXPECT_EQ(Stored("PlayerSpeed"), 3);
    // 1000 less 100, 250 and 600 leaves 50.
    EXPECT_EQ(prefs().GetInt("MoneyBalance"), 1000 - 100 - 250 - 600);
    EXPECT_TRUE(Shown(Part(kSpeedRow, "Max")));
    for (const char* button : {"Money", "Tickets", "Ad"}) EXPECT_FALSE(Shown(Part(kSpeedRow, button))) << button;
    // The lock lies under the Money button, so hiding the button has to take the lock with it
    // although the 50 left would buy little.
    EXPECT_FALSE(Shown(Part(kSpeedRow, "Money/Lock")));
}

// Prices read as money and tickets by the counters' coin and ticket icons beside them.
TEST_F(UpgradeMenuTest, EachRowsPricesShowTheCoinAndTheTicket)
{
    Build();
    int rows = 0;
    // Goes over the engine's whole component list, so a row is found wherever the templates put
    // it. The count at the end keeps the loop from passing with no rows found.
    for (engine::Component* c : engine.components())
        if (const auto* row = dynamic_cast<game::UpgradeItemController*>(c)) {
            ++rows;
            EXPECT_EQ(row->priceText->icon, "icon.coin") << row->object().path();
            EXPECT_EQ(row->ticketAmountText->icon, "icon.ticket") << row->object().path();
        }
    EXPECT_EQ(rows, 5);
}

TEST_F(UpgradeMenuTest, ShortOfMoneyTheLockShowsAndAPressBuysNothing)
{
    // The shipped table is used here; 50 has to stay below its first price for the lock to show.
    Build(50);
    Steps(1);
    Open(UpgradeMenuType::Upgrade);
    EXPECT_TRUE(Shown(Part(kSpeedRow, "Money/Lock")));
    Press(Part(kSpeedRow, "Money"));
    EXPECT_EQ(Stored("PlayerSpeed"), 0);
    EXPECT_EQ(prefs().GetInt("MoneyBalance"), 50);
}

// One stored level and what the row must make of it: the level it plays and writes back, and
// whether it shows the max state.
struct StoredCase {
    const char* name;
    int stored;
    int level;
    bool max;
};

class StoredLevelTest : public UpgradeMenuTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLevelTest, IsClampedToTheTableAndWrittenBack)
{
    // Stored before Build, so the row meets the value when it registers in the first frame.
    prefs().SetInt("PlayerStack", GetParam().stored);
    Build();
    menu->playerStack.priceMultiplier = {100.0f, 250.0f, 600.0f};
    Steps(1);
    EXPECT_EQ(menu->playerStack._currentLevel, GetParam().level);
    EXPECT_EQ(Stored("PlayerStack"), GetParam().level);
    Open(UpgradeMenuType::Upgrade);
    EXPECT_EQ(Shown("HUD/UpgradeMenu/Upgrades/PlayerStack/Max"), GetParam().max);
}

// With three prices the valid levels run from 0 to 3, where 3 means that nothing is left to buy.
// So 7 becomes 3 and shows the max state, -2 becomes 0, and 1 stays.
INSTANTIATE_TEST_SUITE_P(Levels, StoredLevelTest,
                         ::testing::Values(StoredCase{"AboveTheTable", 7, 3, true},
                                           StoredCase{"Negative", -2, 0, false}, StoredCase{"Within", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeMenuTest, AnEmptyPriceTableIsTheMaxState)
{
    Build();
    // With no entries the top level is 0, so a row at level 0 is already at its end and has no
    // price to look up.
    menu->playerStack.priceMultiplier.clear();
    Steps(1);
    Open(UpgradeMenuType::Upgrade);
    EXPECT_TRUE(Shown("HUD/UpgradeMenu/Upgrades/PlayerStack/Max"));
    EXPECT_EQ(Stored("PlayerStack"), 0);
}

TEST_F(UpgradeMenuTest, AFreeLevelIsMarkedBuysWithNothingAndTheMarkerFollowsThePrice)
{
    Build(0);
    // The balance is zero throughout. Levels 1 and 2 cost nothing, so the marker survives the
    // first purchase; after the second the price is 50, and the marker gives way to the lock.
    menu->playerSpeed.priceMultiplier = {0.0f, 0.0f, 50.0f};
    Steps(1);
    Open(UpgradeMenuType::Upgrade);
    EXPECT_TRUE(Shown(Part(kSpeedRow, "Money/Free")));
    Press(Part(kSpeedRow, "Money"));
    EXPECT_EQ(Stored("PlayerSpeed"), 1);
    EXPECT_TRUE(Shown(Part(kSpeedRow, "Money/Free"))) << "the next level is free too";
    Press(Part(kSpeedRow, "Money"));
    EXPECT_FALSE(Shown(Part(kSpeedRow, "Money/Free")));
    EXPECT_TRUE(Shown(Part(kSpeedRow, "Money/Lock")));
}

TEST_F(UpgradeMenuTest, ALevelPastTheTicketTableHidesTheTicketButton)
{
    Build(0, 10);
    menu->playerSpeed.priceMultiplier = {10.0f, 20.0f, 30.0f};
    // Shorter than the price table on purpose. The first level costs 4 of the 10 tickets; the next
    // has a money price but no ticket entry, so its ticket button must go instead of reading past
    // the table.
    menu->playerSpeed.ticketAmount = {4.0f};
    Steps(1);
    Open(UpgradeMenuType::Upgrade);
    EXPECT_TRUE(Shown(Part(kSpeedRow, "Tickets")));
    Press(Part(kSpeedRow, "Tickets"));
    EXPECT_EQ(Stored("PlayerSpeed"), 1);
    EXPECT_EQ(prefs().GetInt("TicketBalance"), 6);
    EXPECT_FALSE(Shown(Part(kSpeedRow, "Tickets")));
}

TEST_F(UpgradeMenuTest, APurchaseInTheFirstSecondBuildsOnTheStoredLevel)
{
    // The purchase comes just after the first frame, and must go from 2 to 3 instead of starting
    // at 0. The later wait proves that nothing delayed puts an older level back.
    prefs().SetInt("PlayerSpeed", 2);
    Build(100000);
    Steps(1);
    Open(UpgradeMenuType::Upgrade);
    Press(Part(kSpeedRow, "Money"));
    EXPECT_EQ(Stored("PlayerSpeed"), 3);
    StepSeconds(1.5f);
    EXPECT_EQ(Stored("PlayerSpeed"), 3);
}

// A reward identifier and the stored level expected of each row after it is raised once.
struct RewardIdCase {
    const char* name;
    const char* id;
    std::vector<int> levels;  // PlayerSpeed, PlayerStack, EmployeeSpeed, EmployeeCapacity, Employee
};

class RewardedUpgradeTest : public UpgradeMenuTest, public ::testing::WithParamInterface<RewardIdCase> {};

TEST_P(RewardedUpgradeTest, OnlyTheRowWhoseIdentifierItIsLevelsUp)
{
    Build();
    Steps(1);
    // Raised without opening the menu, so the rows must be listening while it is closed. Both
    // balances are zero, which shows that a reward takes no payment.
    Events::RewardClaimedEvent.Raise(GetParam().id);
    const std::vector<int> levels = {Stored("PlayerSpeed"), Stored("PlayerStack"), Stored("EmployeeSpeed"),
                                     Stored("EmployeeCapacity"), Stored("Employee")};
    // Comparing the five levels together catches a second row answering to the same identifier.
    EXPECT_EQ(levels, GetParam().levels);
}

// The identifier picks the row: upgrade21 raises PlayerSpeed and upgrade23 raises EmployeeSpeed.
// The last two cases match no row and must leave the levels at 0.
INSTANTIATE_TEST_SUITE_P(Identifiers, RewardedUpgradeTest,
                         ::testing::Values(RewardIdCase{"ThirdRow", "upgrade23", {0, 0, 1, 0, 0}},
                                           RewardIdCase{"FirstRow", "upgrade21", {1, 0, 0, 0, 0}},
                                           RewardIdCase{"OtherFeature", "OfflineReward", {0, 0, 0, 0, 0}},
                                           RewardIdCase{"Placeholder", "999999", {0, 0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeMenuTest, ARewardForARowAtItsTopLevelChangesNothing)
{
    prefs().SetInt("EmployeeSpeed", 99);
    Build();
    Steps(1);
    // Read from the loaded table, so the test holds when the content gains or loses levels. The
    // stored 99 has been clamped to it by now.
    const int top = menu->EmployeeSpeed.levelCount();
    Events::RewardClaimedEvent.Raise("upgrade23");
    EXPECT_EQ(Stored("EmployeeSpeed"), top);
}

TEST_F(UpgradeMenuTest, OpeningSlidesInOnOnePanelAndClosingSlidesOut)
{
    Build();
    Steps(1);
    Open(UpgradeMenuType::HR);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(menu->transform().localPosition().y, UpgradeManager::kOpenY);
    EXPECT_TRUE(Shown("HUD/UpgradeMenu/Staff"));
    // Opening on one panel must also hide the other, since both sit under the same sliding menu.
    EXPECT_FALSE(Shown("HUD/UpgradeMenu/Upgrades"));
    Events::UpgradeMenuCloseEvent.Raise();
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(menu->transform().localPosition().y, UpgradeManager::kClosedY);
}

// A pad beside the menu, with a stand-in player that steps on and off.
class UpgradePadTest : public UpgradeMenuTest {
protected:
    void SetUp() override
    {
        Build();
        engine::Object* o = engine.CreateObject("Pad");
        // Kept inactive until the collider, the slider and the panel type are in place, so that
        // the pad does not start up half wired.
        o->SetActive(false);
        auto* trigger = o->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = glm::vec3(2.0f);
        bar = engine.CreateObject("Fill", &o->transform())->AddComponent<engine::Slider>();
        pad = o->AddComponent<game::UpgradeController>();
        pad->upgradeMenuType = UpgradeMenuType::Upgrade;
        pad->slider.Reset(bar);
        o->SetActive(true);
        player = game_testing::MakeStandInPlayer(engine, kAway);
        // The counters watch the same events that the menu listens to, so a test can tell how
        // often the pad raised them. The pair of this and 0 is the key for removing them.
        Events::UpgradeMenuEvent.Add(this, 0, [this](UpgradeMenuType) { ++opened; });
        Events::UpgradeMenuCloseEvent.Add(this, 0, [this] { ++closed; });
        // The pad pops in first.
        StepSeconds(1.0f);
    }
    void TearDown() override
    {
        // Events is static and outlives the fixture. Its handlers capture this, so they must be
        // gone before the fixture is.
        Events::UpgradeMenuEvent.Remove(this, 0);
        Events::UpgradeMenuCloseEvent.Remove(this, 0);
    }

    // Well clear of the trigger, which is 2 wide around the pad at the origin.
    static constexpr glm::vec3 kAway{10.0f, 0.0f, 0.0f};
    game::UpgradeController* pad = nullptr;
    engine::Slider* bar = nullptr;
    engine::Object* player = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(UpgradePadTest, StandingHalfASecondOpensTheMenuOnThePadsPanel)
{
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    StepSeconds(0.3f);
    // At 0.3 s the player is already noticed but the bar is not full; by 0.6 s the half second has
    // passed and the menu has opened once.
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(pad->isPlayerHere);
    StepSeconds(0.3f);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(Shown("HUD/UpgradeMenu/Upgrades"));
}

TEST_F(UpgradePadTest, SteppingOffEarlyClosesTheMenuAnywayAndDrainsTheBar)
{
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // Half of the time the pad needs, so the bar is part full when the player leaves.
    StepSeconds(0.25f);
    player->transform().SetPosition(kAway);
    StepSeconds(0.6f);
    EXPECT_EQ(opened, 0);
    // Leaving raises the close event even though no open came before it, so the menu has to take a
    // close while it is already shut.
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(menu->transform().localPosition().y, UpgradeManager::kClosedY);
}

}  // namespace
