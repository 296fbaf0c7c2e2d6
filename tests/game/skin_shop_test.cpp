// The skin shop as the HUD, wallet and shop templates build it, driven
// through its own buttons, with a stand-in player wearing the looks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/storage/data_files.h"
#include "engine/storage/prefs.h"
#include "engine/temp_dir.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/managers/ui_manager.h"
#include "game/systems/skins/skin_controller.h"
#include "game/systems/skins/skin_data_manager.h"
#include "game/systems/skins/skin_ids.h"
#include "game/systems/skins/skin_item_controller.h"
#include "game/systems/skins/skin_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"
#include "stand_in_player.h"

namespace {

using game::Events;
using game::SkinDataManager;
using game::SkinTypes;

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kWindow = "HUD/Skins/Window";
constexpr const char* kFile = SkinDataManager::kFileName;

// Tests pass an empty path when nothing has to outlive the engine, and a temporary folder when a
// later run reads what an earlier one stored or when the store file is written beforehand.
engine::EngineOptions Options(const std::filesystem::path& dataDir)
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = dataDir;
    return o;
}

// The slot is the part of the key before the underscore, so "Head_1" gives
// "HUD/Skins/Window/Head/Head_1".
std::string Item(const std::string& key)
{
    const std::string slot = key.substr(0, key.find('_'));
    return std::string(kWindow) + "/" + slot + "/" + key;
}

// One run of the HUD with the shop; a restart makes another on the same folder.
class ShopRun {
public:
    // The balances go into the prefs before the wallet template is made, so the wallet starts from
    // them. A restart with the default arguments sets both to 0 again, so money is not something
    // to compare across runs.
    explicit ShopRun(const std::filesystem::path& dataDir, int money = 0, int tickets = 0) : engine(Options(dataDir))
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        engine.Get<engine::Prefs>().SetInt("MoneyBalance", money);
        engine.Get<engine::Prefs>().SetInt("TicketBalance", tickets);
        // Added before the shop is instantiated, so that a stored look put on at start-up is
        // recorded as well. An entry reads slot=mesh, for example "Head=mesh.head.blue".
        Events::SkinChangeEvent.Add(this, 1, [this](SkinTypes slot, const engine::Mesh* mesh) {
            worn.push_back(std::string(engine::EnumName(slot)) + "=" + mesh->name);
        });
        auto& content = engine.Get<engine::Content>();
        engine::Object* hud = content.Instantiate({"templates/hud/hud.json"});
        content.Instantiate({"templates/money/wallet.json"}, &hud->transform());
        content.Instantiate({"templates/skins/skin_shop.json"}, &hud->transform());
        Steps(2);
    }
    // The event outlives the run, and its listener holds a pointer to this object. Left in place,
    // it would be called on a destroyed run as soon as the next one changes a look.
    ~ShopRun() { Events::SkinChangeEvent.Remove(this, 1); }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // A fatal assertion returns from this function only, so a wrong path is reported here but the
    // calling test carries on with its next line. The checks after a press see the state one frame
    // later.
    void Press(const std::string& path)
    {
        engine::Object* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Press();
        Steps(1);
    }
    // A path that finds nothing counts as not shown. A misspelt name therefore reads as a hidden
    // button rather than as an error.
    bool Shown(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        return o && o->activeSelf();
    }
    // Which of the item's buttons are up, e.g. "Money" or "Unequip".
    std::vector<std::string> ButtonsOf(const std::string& key) const
    {
        std::vector<std::string> up;
        for (const char* b : {"Money", "Tickets", "Ad", "Store", "Free", "Equip", "Unequip"})
            if (Shown(Item(key) + "/" + b)) up.emplace_back(b);
        // The names come out in the order of the list above, not in the order of the children, so
        // tests can compare the whole vector.
        return up;
    }
    // The path must name an existing object that has a Text; neither lookup is checked.
    std::string TextOf(const std::string& path) const { return engine.Find(path)->GetComponent<engine::Text>()->text(); }
    int Money() const { return game::CollectibleUIController::instance->TotalMoney(); }
    int Tickets() const { return game::CollectibleUIController::instance->TotalTickets(); }
    bool ShopMenuOpen() const { return game::UIManager::Instance->isShopOpen(); }
    SkinDataManager& store() { return engine.Get<SkinDataManager>(); }

    engine::Engine engine;
    // Declared after the engine, so it is destroyed first. Nothing can write to it by then,
    // because the destructor's body has already removed the listener.
    std::vector<std::string> worn;
};

// An id is the slot's number written in front of the index, not added to it: Pants is slot 4, so
// index 12 gives 412. Head has no such prefix, so there the id and the index are the same, as with
// 12 and 12.
struct IdCase {
    SkinTypes slot;
    int index;
    int id;
    const char* key;
};

class SkinIds : public ::testing::TestWithParam<IdCase> {};

TEST_P(SkinIds, ALookIsNamedBySlotAndIndexAndReadBack)
{
    const IdCase& c = GetParam();
    EXPECT_EQ(game::SkinId(c.slot, c.index), c.id);
    EXPECT_EQ(game::SkinKey(c.slot, c.id), c.key);
    EXPECT_EQ(game::SkinIndexOf(c.slot, c.id), c.index);
}

INSTANTIATE_TEST_SUITE_P(Looks, SkinIds,
                         ::testing::Values(IdCase{SkinTypes::Head, 5, 5, "Head_5"},
                                           IdCase{SkinTypes::Head, 12, 12, "Head_12"},
                                           IdCase{SkinTypes::Accessory, 3, 13, "Accessory_13"},
                                           IdCase{SkinTypes::Beard, 3, 23, "Beard_23"},
                                           IdCase{SkinTypes::Chest, 1, 31, "Chest_31"},
                                           IdCase{SkinTypes::Pants, 12, 412, "Pants_412"}),
                         [](const auto& info) { return std::string(info.param.key); });

// Outside Head the first digit belongs to the slot, so an id of one digit has none left for an
// index and decodes to 0, as Beard 7 does. For Head a single digit is the index itself. Id 0
// matters most, since it is what the store returns for a slot with nothing equipped.
TEST(SkinIdDecoding, AOneDigitIdIsTheDefaultLookOfEverySlotButHead)
{
    EXPECT_EQ(game::SkinIndexOf(SkinTypes::Pants, 0), 0);
    EXPECT_EQ(game::SkinIndexOf(SkinTypes::Beard, 7), 0);
    EXPECT_EQ(game::SkinIndexOf(SkinTypes::Head, 0), 0);
}

class SkinShopTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
};

TEST_F(SkinShopTest, EveryLookButTheDefaultIsForSaleUnderItsKindsButton)
{
    ShopRun run({});
    // Three looks for sale, Head_1 to Head_3, plus one child that is none of them. The default
    // look gets no item, as the Chest_0 check shows for another slot.
    EXPECT_EQ(run.engine.Find(std::string(kWindow) + "/Head")->transform().childCount(), 1 + 3);
    EXPECT_EQ(run.engine.Find(std::string(kWindow) + "/Chest/Chest_0"), nullptr);
    EXPECT_EQ(run.ButtonsOf("Head_1"), std::vector<std::string>{"Money"});
    EXPECT_EQ(run.ButtonsOf("Head_2"), std::vector<std::string>{"Tickets"});
    EXPECT_EQ(run.ButtonsOf("Head_3"), std::vector<std::string>{"Ad"});
    EXPECT_EQ(run.ButtonsOf("Accessory_13"), std::vector<std::string>{"Store"});
    EXPECT_EQ(run.ButtonsOf("Pants_42"), std::vector<std::string>{"Free"});
    EXPECT_EQ(run.TextOf(Item("Head_1") + "/Money/Label"), "150");
    // Ads watched so far, then the number of ads the look costs.
    EXPECT_EQ(run.TextOf(Item("Head_3") + "/Ad/Label"), "0/3");
    EXPECT_TRUE(run.worn.empty()) << "nothing stored, nothing dressed";
    // Opening the shop must not create the store file; only a change to the store does.
    EXPECT_FALSE(run.engine.Get<engine::DataFiles>().Exists(kFile));
}

// In each case listed below, exactly one of bought and shopOpened is true: a press either gets the
// look or sends the player to the shop menu. The two After balances show that a refused press
// takes nothing.
struct PurchaseCase {
    const char* name;
    const char* key;
    const char* button;
    int money;
    int tickets;
    bool bought;
    bool shopOpened;
    int moneyAfter;
    int ticketsAfter;
};

class SkinPurchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(SkinPurchase, ABuyButtonPaysOnlyWhatTheWalletHolds)
{
    const PurchaseCase& c = GetParam();
    ShopRun run({}, c.money, c.tickets);
    run.Press(Item(c.key) + "/" + c.button);
    EXPECT_EQ(run.store().IsSkinPurchased(c.key), c.bought);
    EXPECT_EQ(run.ShopMenuOpen(), c.shopOpened);
    EXPECT_EQ(run.Money(), c.moneyAfter);
    EXPECT_EQ(run.Tickets(), c.ticketsAfter);
    // A bought look is put on at once, so its only button is Unequip rather than Equip. After a
    // refused press the buy button is still the only one up.
    EXPECT_EQ(run.ButtonsOf(c.key), c.bought ? std::vector<std::string>{"Unequip"} : std::vector<std::string>{c.button});
    // The single frame that Press runs is enough for a purchase to reach the store file.
    EXPECT_EQ(run.engine.Get<engine::DataFiles>().Exists(kFile), c.bought);
}

// Head_1 costs 150 money, so 149 is one short and 160 leaves 10. Head_2 costs 5 tickets, and with
// 4 of them the 500 money does not help. The Store look has no wallet price: even a full wallet is
// left alone and the shop menu opens.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SkinPurchase,
    ::testing::Values(PurchaseCase{"MoneyShort", "Head_1", "Money", 149, 0, false, true, 149, 0},
                      PurchaseCase{"MoneyEnough", "Head_1", "Money", 160, 0, true, false, 10, 0},
                      PurchaseCase{"TicketsShort", "Head_2", "Tickets", 500, 4, false, true, 500, 4},
                      PurchaseCase{"TicketsEnough", "Head_2", "Tickets", 0, 5, true, false, 0, 0},
                      PurchaseCase{"Free", "Pants_42", "Free", 0, 0, true, false, 0, 0},
                      PurchaseCase{"Store", "Accessory_13", "Store", 1000, 50, false, true, 1000, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinShopTest, ALookTheStoreAlreadyListsIsWornWithoutPayingAgain)
{
    ShopRun run({}, 500);
    // As a second copy of the item (the tutorial's) would have bought it.
    run.store().BuySkin("Head_1");
    run.Press(Item("Head_1") + "/Money");
    // The 500 would have covered the price of 150, so the unchanged balance means that no charge
    // was made, not that the wallet fell short.
    EXPECT_EQ(run.Money(), 500);
    EXPECT_EQ(run.ButtonsOf("Head_1"), std::vector<std::string>{"Unequip"});
    // One entry only: the press puts the look on, while the direct purchase above dresses nobody.
    EXPECT_EQ(run.worn, std::vector<std::string>{"Head=mesh.head.bald"});
}

// Three runs share one folder. The braces destroy each engine before the next one opens the files,
// which is what makes it a restart.
TEST_F(SkinShopTest, ABoughtLookIsWornAgainAfterARestartAndTakingItOffStoresTheDefault)
{
    {
        ShopRun run(dir.path(), 400);
        run.Press(Item("Accessory_12") + "/Free");
        run.Press(Item("Accessory_11") + "/Money");
        EXPECT_EQ(run.ButtonsOf("Accessory_12"), std::vector<std::string>{"Equip"}) << "the other look of the slot";
        EXPECT_EQ(run.ButtonsOf("Accessory_11"), std::vector<std::string>{"Unequip"});
        EXPECT_EQ(run.store().GetEquippedSkin(SkinTypes::Accessory), 11);
        // Accessory_12 was free and Accessory_11 took 200 of the 400.
        EXPECT_EQ(run.Money(), 200);
    }
    const nlohmann::json saved = nlohmann::json::parse(dir.ReadRaw(kFile));
    EXPECT_EQ(saved["purchasedSkinKeys"], nlohmann::json::array({"Accessory_12", "Accessory_11"}));
    // The key is the slot's number, 1 for Accessory. Both looks were worn in turn, yet the slot
    // has a single entry, because the later look replaced the earlier one's value.
    EXPECT_EQ(saved["equippedSkinKeys"], nlohmann::json::array({1}));
    EXPECT_EQ(saved["equippedSkinValues"], nlohmann::json::array({11}));
    // The order of the lists is checked on the raw text because nlohmann::json sorts an object's
    // keys when parsing. In the parsed value adsWatchedKeys would come first, although the file
    // has it after the equipped lists.
    const std::string text = dir.ReadRaw(kFile);
    EXPECT_LT(text.find("purchasedSkinValues"), text.find("equippedSkinKeys"));
    EXPECT_LT(text.find("equippedSkinValues"), text.find("adsWatchedKeys"));
    {
        ShopRun again(dir.path());
        // The stored look is put on once during start-up, without any press.
        EXPECT_EQ(again.worn, std::vector<std::string>{"Accessory=mesh.accessory.headphones"});
        EXPECT_EQ(again.ButtonsOf("Accessory_12"), std::vector<std::string>{"Equip"});
        again.Press(Item("Accessory_11") + "/Unequip");
        // Taking a look off raises the same event with the slot's default mesh, so the player is
        // dressed again rather than left bare.
        EXPECT_EQ(again.worn.back(), "Accessory=mesh.accessory.cap");
        EXPECT_EQ(again.store().GetEquippedSkin(SkinTypes::Accessory), 0);
    }
    ShopRun third(dir.path());
    // A stored id of 0 dresses nobody at start-up. The look itself is still owned, so it offers
    // Equip and not its price.
    EXPECT_TRUE(third.worn.empty());
    EXPECT_EQ(third.ButtonsOf("Accessory_11"), std::vector<std::string>{"Equip"});
}

TEST_F(SkinShopTest, AnAdLookCountsItsAdsAcrossARestartAndIsBoughtAtItsPrice)
{
    {
        ShopRun run(dir.path());
        Events::RewardClaimedEvent.Raise("Head_3");
        // Head_2 is sold for tickets, so a reward claimed under its key must not count as an ad;
        // the last check of this test expects 0.
        Events::RewardClaimedEvent.Raise("Head_2");
        EXPECT_EQ(run.TextOf(Item("Head_3") + "/Ad/Label"), "1/3");
    }
    // The first run has to be gone by now, or its items would hear the rewards raised below as
    // well.
    ShopRun run(dir.path());
    EXPECT_EQ(run.TextOf(Item("Head_3") + "/Ad/Label"), "1/3");
    Events::RewardClaimedEvent.Raise("Head_3");
    EXPECT_EQ(run.TextOf(Item("Head_3") + "/Ad/Label"), "2/3");
    EXPECT_FALSE(run.store().IsSkinPurchased("Head_3"));
    // The third ad meets the price of 3, and the look is then bought and worn with no button
    // pressed.
    Events::RewardClaimedEvent.Raise("Head_3");
    EXPECT_TRUE(run.store().IsSkinPurchased("Head_3"));
    EXPECT_EQ(run.ButtonsOf("Head_3"), std::vector<std::string>{"Unequip"});
    EXPECT_EQ(run.worn, std::vector<std::string>{"Head=mesh.head.blue"});
    EXPECT_EQ(run.store().GetAdsWatched("Head_2"), 0);
}

TEST_F(SkinShopTest, AStoredAdCountPastThePriceBuysTheLookAtTheNextAdAndNeverShrinks)
{
    dir.WriteRaw(kFile, R"({"adsWatchedKeys": ["Head_3"], "adsWatchedValues": [4]})");
    ShopRun run(dir.path());
    // The stored count is shown as it is, not cut down to the price.
    EXPECT_EQ(run.TextOf(Item("Head_3") + "/Ad/Label"), "4/3");
    // A copy that missed ads would store a lower count; the store keeps the larger.
    run.engine.Find(Item("Head_3"))->GetComponent<game::SkinItemController>()->adsWatched = 1;
    // With the item's count forced to 1, one more ad makes 2, which is short of 3. That the look
    // is bought all the same shows that the stored 4 decides.
    Events::RewardClaimedEvent.Raise("Head_3");
    EXPECT_EQ(run.store().GetAdsWatched("Head_3"), 4);
    EXPECT_TRUE(run.store().IsSkinPurchased("Head_3"));
}

// The flag keptAsBad says whether the unreadable file is expected to survive, byte for byte,
// beside the store file with ".bad" added to its name. The owned list and headId are what the
// store holds after loading; an empty list and 0 mean that it started afresh.
struct StoreFileCase {
    const char* name;
    std::string bytes;
    bool keptAsBad;
    std::vector<std::string> owned;
    int headId;
};

class SkinStoreFile : public ::testing::TestWithParam<StoreFileCase> {
protected:
    testing_support::TempDir dir;
};

TEST_P(SkinStoreFile, AStoreFileLoadsWhatItCanAndKeepsWhatItCannotRead)
{
    const StoreFileCase& c = GetParam();
    // Written before the engine exists, so that the store finds it when it loads.
    dir.WriteRaw(kFile, c.bytes);
    engine::Engine engine(Options(dir.path()));
    engine.Get<engine::Device>().SetLogEnabled(false);
    auto& store = engine.Get<SkinDataManager>();
    EXPECT_EQ(store.data().purchasedSkinKeys, c.owned);
    EXPECT_EQ(store.GetEquippedSkin(SkinTypes::Head), c.headId);
    EXPECT_EQ(std::filesystem::exists(dir.path() / (std::string(kFile) + ".bad")), c.keptAsBad);
    if (c.keptAsBad) {
        EXPECT_EQ(dir.ReadRaw(std::string(kFile) + ".bad"), c.bytes);
    }
    // Whatever was loaded, the store must still take a purchase and write a file that parses.
    store.BuySkin("Beard_21");
    EXPECT_TRUE(store.IsSkinPurchased("Beard_21"));
    // Saving may wait for a frame, so one passes before the file is read back.
    engine.Step(1.0f / 60);
    const nlohmann::json saved = nlohmann::json::parse(dir.ReadRaw(kFile));
    // Keys and values are paired by position, so the lists must be equally long again even when
    // the loaded ones were not.
    EXPECT_EQ(saved["purchasedSkinKeys"].size(), saved["purchasedSkinValues"].size());
}

// Pairs are read up to the end of the shorter list: in UnequalLists, Head_2 and slot 4 have no
// value and are dropped, while Head_1 and the head's id 2 remain. A missing list counts as empty,
// so that key is not owned. WrongType is valid JSON, but a string in place of a list makes the
// whole file count as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Files, SkinStoreFile,
    ::testing::Values(
        StoreFileCase{"Whole",
                      R"({"purchasedSkinKeys": ["Head_1"], "purchasedSkinValues": [true],
                          "equippedSkinKeys": [0], "equippedSkinValues": [1], "adsWatchedKeys": [], "adsWatchedValues": []})",
                      false, {"Head_1"}, 1},
        StoreFileCase{"MissingLists", R"({"purchasedSkinKeys": ["Head_1"]})", false, {}, 0},
        StoreFileCase{"UnequalLists",
                      R"({"purchasedSkinKeys": ["Head_1", "Head_2"], "purchasedSkinValues": [true],
                          "equippedSkinKeys": [0, 4], "equippedSkinValues": [2]})",
                      false, {"Head_1"}, 2},
        StoreFileCase{"Truncated", R"({"purchasedSkinKeys": ["Hea)", true, {}, 0},
        StoreFileCase{"Garbage", "\x7f\x45garbage", true, {}, 0},
        StoreFileCase{"WrongType", R"({"equippedSkinValues": "two"})", true, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoredNumberCase {
    const char* name;
    const char* bytes;
    int headId;
    int headAds;
    // The clamped entry the message names; empty when nothing is clamped.
    const char* told;
};

class SkinStoreNumber : public ::testing::TestWithParam<StoredNumberCase> {
protected:
    testing_support::TempDir dir;
};

// 1e308 as an int was undefined behaviour, and 2^32 wrapped to slot 0.
TEST_P(SkinStoreNumber, IsClampedIntoWhatTheGameHoldsAndNamesItsEntry)
{
    const StoredNumberCase& c = GetParam();
    dir.WriteRaw(kFile, c.bytes);
    engine::Engine engine(Options(dir.path()));
    engine.Get<engine::Device>().SetLogEnabled(false);
    ::testing::internal::CaptureStderr();
    // The capture has to begin before this first Get, because the messages about clamped entries
    // come out while the store loads. They reach stderr even though the device's log is off.
    auto& store = engine.Get<SkinDataManager>();
    EXPECT_EQ(store.GetEquippedSkin(SkinTypes::Head), c.headId);
    EXPECT_EQ(store.GetAdsWatched("Head_3"), c.headAds);
    const std::string told = ::testing::internal::GetCapturedStderr();
    if (*c.told) EXPECT_NE(told.find(std::string("skinData.json: the stored value of '") + c.told + "'"), std::string::npos) << told;
    else EXPECT_EQ(told, "");
    // A number out of range is corrected in place; it does not make the file unreadable.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / (std::string(kFile) + ".bad")));
}

// The number in brackets is the position in the list, not the slot: the head's id is the second
// pair in AnIdBelowTheIntRange, hence [1]. Ids are held to the range of int, and ad counts to 0 up
// to kMaxStoredUnits, so -4 becomes 0 and 3e9 the maximum. The slot 4294967296 must not end up as
// slot 0, so the head keeps 0 and not 5. Dropping a fraction, 2.7 to 2, is not reported.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SkinStoreNumber,
    ::testing::Values(
        StoredNumberCase{"AnIdPastTheIntRange", R"({"equippedSkinKeys": [0], "equippedSkinValues": [1e308]})",
                         std::numeric_limits<int>::max(), 0, "equippedSkinValues[0]"},
        StoredNumberCase{"AnIdBelowTheIntRange", R"({"equippedSkinKeys": [3, 0], "equippedSkinValues": [1, -1e308]})",
                         std::numeric_limits<int>::min(), 0, "equippedSkinValues[1]"},
        StoredNumberCase{"AnIdOfTheLargestUnsigned",
                         R"({"equippedSkinKeys": [0], "equippedSkinValues": [18446744073709551615]})",
                         std::numeric_limits<int>::max(), 0, "equippedSkinValues[0]"},
        StoredNumberCase{"ASlotThatWouldWrapToTheHead", R"({"equippedSkinKeys": [4294967296], "equippedSkinValues": [5]})",
                         0, 0, "equippedSkinKeys[0]"},
        StoredNumberCase{"ANegativeAdCount", R"({"adsWatchedKeys": ["Head_3"], "adsWatchedValues": [-4]})", 0, 0,
                         "adsWatchedValues[0]"},
        StoredNumberCase{"AnAdCountPastAnyPrice", R"({"adsWatchedKeys": ["Head_3"], "adsWatchedValues": [3e9]})", 0,
                         game::kMaxStoredUnits, "adsWatchedValues[0]"},
        StoredNumberCase{"AFractionKeepsItsWholePart",
                         R"({"equippedSkinKeys": [0], "equippedSkinValues": [2.7], "adsWatchedKeys": ["Head_3"],
                             "adsWatchedValues": [1]})",
                         2, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinShopTest, StandingOnTheZoneOpensTheShopOncePerStay)
{
    ShopRun run({});
    int opened = 0;
    Events::SkinMenuEvent.Add(&opened, 1, [&] { ++opened; });
    engine::Object* zone = run.engine.Get<engine::Content>().Instantiate({"templates/skins/skin_zone.json"});
    // One unit above the zone's origin, so the player stands on it from the first frame.
    engine::Object* player = game_testing::MakeStandInPlayer(run.engine, zone->transform().position() + glm::vec3(0, 1, 0));
    // At 60 frames a second this is a third of a second, too short to open the shop. The 40 frames
    // that follow bring the stay to one second, which is long enough.
    run.Steps(20);
    EXPECT_EQ(opened, 0);
    run.Steps(40);
    EXPECT_EQ(opened, 1);
    run.Steps(30);
    EXPECT_EQ(opened, 1) << "staying on does not open it again";
    EXPECT_TRUE(game::SkinManager::instance->isOpen());
    // The window slides between two heights, so an exact match means that the movement has
    // finished.
    EXPECT_FLOAT_EQ(run.engine.Find(kWindow)->transform().localPosition().y, game::SkinManager::kOpenY);
    player->transform().SetPosition(glm::vec3(50, 1, 50));
    run.Steps(30);
    EXPECT_TRUE(game::SkinManager::instance->isOpen()) << "leaving does not close it";
    // The slider has run back to empty, so a later stay would have to fill it from the start.
    EXPECT_EQ(zone->GetComponent<game::SkinController>()->slider->value(), 0.0f);
    run.Press(std::string(kWindow) + "/Close");
    run.Steps(40);
    EXPECT_FLOAT_EQ(run.engine.Find(kWindow)->transform().localPosition().y, game::SkinManager::kClosedY);
    // The listener refers to a local variable, and the event outlives this test.
    Events::SkinMenuEvent.Remove(&opened, 1);
}

}  // namespace
