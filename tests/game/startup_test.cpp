/*
 * Checks how the game comes up: the single GameManager, the one-time gift, vibration, and the
 * pools built from scene JSON. Manager tests create their objects directly; scene tests run JSON
 * through ObjectBuilder, where bad content throws ContentLoadError, and call Awaken when they need
 * the components live. GameManager::Instance, the pools' instance fields and Events are shared by
 * the whole process, so engines are local to a test and event subscriptions are undone after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/device/device.h"
#include "engine/device/haptics.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "game/managers/game_manager.h"
#include "game/systems/object_pooling.h"
#include "game/systems/pool_system.h"
#include "game/utilities/events.h"
#include "game/vibration.h"

namespace {

using engine::Engine;
using game::GameManager;

// Without a dataDir nothing saved carries over from one engine to the next; a test that needs
// prefs to survive a restart passes a directory.
engine::EngineOptions GameContent(const std::filesystem::path& dataDir = {})
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = dataDir;
    return o;
}

GameManager* MakeManager(Engine& engine, const char* name)
{
    engine::Object* o = engine.CreateObject(name);
    // Activated once the component is added, so the manager's start-up work runs inside this call.
    // A second manager destroys itself, so its pointer must not be used after the next step.
    o->SetActive(false);
    auto* m = o->AddComponent<GameManager>();
    o->SetActive(true);
    return m;
}

// Stands in for the inventory: records each gift entry it is handed.
struct GiftReceiver {
    // Names are copied, so the record stays valid after the engine that supplied the items is
    // gone.
    std::vector<std::pair<std::string, int>> received;
    void OnItem(const game::ItemData* item, int amount) { received.emplace_back(item->Name, amount); }
};

class StartupTest : public ::testing::Test {
protected:
    // The event is static and outlives the fixture, so TearDown must take the receiver off again
    // before it is destroyed.
    void SetUp() override { game::Events::AddItemEvent.Add(&receiver, &GiftReceiver::OnItem); }
    void TearDown() override { game::Events::AddItemEvent.Remove(&receiver, &GiftReceiver::OnItem); }

    // Gives the first count items, or fewer if the content has fewer. The pointers are borrowed
    // from this engine's Content, so a list must not be used with another engine.
    std::vector<const game::ItemData*> Catalogue(Engine& engine, size_t count)
    {
        std::vector<const game::ItemData*> items;
        for (const auto& item : engine.Get<engine::Content>().Assets<game::ItemData>())
            if (items.size() < count) items.push_back(item.get());
        return items;
    }

    GiftReceiver receiver;
    testing_support::TempDir dir;
};

TEST_F(StartupTest, ASecondGameManagerDestroysItselfAndTheFirstKeepsItsState)
{
    Engine engine(GameContent());
    GameManager* first = MakeManager(engine, "first");
    // A new manager has vibration on, so a reset of the first one's state by the second would show
    // here.
    first->isVibrationOn = false;
    auto& device = engine.Get<engine::Device>();
    // Set to values the manager does not use, so the writes made by the second copy are visible
    // before any step.
    device.SetTargetFrameRate(30);
    device.SetLogEnabled(true);
    GameManager* second = MakeManager(engine, "second");
    EXPECT_EQ(device.targetFrameRate(), 60) << "every copy sets the frame rate";
    EXPECT_FALSE(device.logEnabled()) << "and switches logging off";
    engine.Step(0.1f);
    EXPECT_EQ(GameManager::Instance.get(), first);
    EXPECT_FALSE(first->isVibrationOn);
    EXPECT_EQ(engine.Find("second"), nullptr);
    (void)second;
    EXPECT_EQ(first->object().scene(), -1) << "kept across scene loads";
}

TEST_F(StartupTest, TheGiftIsGivenOnceWithAmountsZeroOneOne)
{
    {
        // This engine is closed at the end of the block, before another opens the same directory,
        // so the second start reads what the first one saved.
        Engine engine(GameContent(dir.path()));
        GameManager* manager = MakeManager(engine, "gm");
        // Four items are offered but three entries arrive, and the second GetSignInReward call
        // adds none.
        manager->allItems = Catalogue(engine, 4);
        manager->GetSignInReward();
        manager->GetSignInReward();
        engine.Step(0.1f);
        EXPECT_EQ(engine.Get<engine::Prefs>().GetString("GivenMoneyPouch"), "true");
    }
    ASSERT_EQ(receiver.received.size(), 3u);
    EXPECT_EQ(receiver.received[0].second, 0);
    EXPECT_EQ(receiver.received[1].second, 1);
    EXPECT_EQ(receiver.received[2].second, 1);
    Engine again(GameContent(dir.path()));
    GameManager* manager = MakeManager(again, "gm");
    manager->allItems = Catalogue(again, 4);
    manager->GetSignInReward();
    EXPECT_EQ(receiver.received.size(), 3u) << "not again on a second start with the same data";
}

TEST_F(StartupTest, AShortCatalogueGivesWhatItHas)
{
    // All three counts are below the three entries of a full gift. Even with no items the key is
    // set, so an empty gift counts as given.
    for (size_t count : {0u, 1u, 2u}) {
        receiver.received.clear();
        Engine engine(GameContent());
        GameManager* manager = MakeManager(engine, "gm");
        manager->allItems = Catalogue(engine, count);
        manager->GetSignInReward();
        EXPECT_EQ(receiver.received.size(), count);
        EXPECT_TRUE(engine.Get<engine::Prefs>().HasKey("GivenMoneyPouch"));
    }
}

TEST(Vibration, StrengthMappingAndTheSwitch)
{
    Engine engine;
    auto& haptics = engine.Get<engine::Haptics>();
    // Has to run before MakeManager, since it relies on GameManager::Instance being empty.
    game::Vibration::Vibrate(1);
    EXPECT_TRUE(haptics.played().empty()) << "no game manager yet counts as off";
    GameManager* manager = MakeManager(engine, "gm");
    using P = engine::Haptics::Pulse;
    for (const auto& [value, pulse] : std::vector<std::pair<int, P>>{{0, P::Light}, {1, P::Medium}, {10, P::Heavy}, {-1, P::Heavy}}) {
        // Clearing before the call lets the size check count this pulse alone.
        haptics.Clear();
        game::Vibration::Vibrate(value);
        ASSERT_EQ(haptics.played().size(), 1u);
        EXPECT_EQ(haptics.played()[0], pulse) << value;
    }
    // Vibrate reads the switch when called, so turning it off on a live manager silences later
    // calls.
    manager->isVibrationOn = false;
    haptics.Clear();
    for (int value : {0, 1, 10}) game::Vibration::Vibrate(value);
    EXPECT_TRUE(haptics.played().empty());
}

// The count is spliced into the JSON text. With poolCount 5 the scene asks for 5 clients, 2
// watches and 3 bills, 10 objects in all.
engine::Json PoolScene(int poolCount)
{
    return engine::Json::parse(R"({"objects": [{"name": "Pools", "components": [{"type": "ObjectPooling",
        "clientTemplates": ["templates/passenger.json", "templates/bill.json"], "poolCount": )" +
                               std::to_string(poolCount) + R"(,
        "moneyTemplate": "templates/bill.json", "moneyPoolCount": 3,
        "collectiblePool": [{"collectibleTemplate": "templates/collectible_watch.json", "poolCount": 2}]}]}]})");
}

TEST(ObjectPooling, TemplatesAreUsedInTurnAndEverythingIsParkedUnderThePool)
{
    Engine engine(GameContent());
    engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
    builder.BuildScene("pools.json", PoolScene(5));
    engine.Awaken(builder.created());
    game::ObjectPooling* pools = game::ObjectPooling::instance.get();
    ASSERT_NE(pools, nullptr);
    const auto& children = pools->transform().children();
    ASSERT_EQ(children.size(), 5u + 2u + 3u);
    // Client i uses template i % 2, so five clients from two templates end on the first one again.
    // They come ahead of the other pooled objects in child order.
    const char* expected[] = {"Passenger", "Bill", "Passenger", "Bill", "Passenger"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(children[static_cast<size_t>(i)]->object().name(), expected[i]);
    EXPECT_EQ(pools->moneyAnimationList.size(), 3u);
    ASSERT_EQ(pools->collectiblePool[0]._collectibleControllers.size(), 2u);
    EXPECT_EQ(pools->collectiblePool[0]._collectibleControllers[0]->transform().position(), pools->GetWaitPosition());
}

// A template that would collect itself on start, named where a pool or the
// player's payment icons would use it.
struct SelfCollectingCase {
    const char* name;
    const char* scene;
    const char* file;
    // GoogleTest finds this through the argument's type and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const SelfCollectingCase& c, std::ostream* os) { *os << c.name; }
};

class SelfCollectingTemplate : public ::testing::TestWithParam<SelfCollectingCase> {};

// The error has to come from BuildScene itself, before Awaken, and must name both the template
// file and the required field value.
TEST_P(SelfCollectingTemplate, IsALoadErrorNamingTheTemplate)
{
    engine::EngineOptions o;
    // These templates sit in a separate test content tree, reached by a path relative to the
    // game's own content.
    o.contentDir = std::string(CONCOURSE_CONTENT_DIR) + "/../tests/fixtures/content";
    Engine engine(o);
    engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
    try {
        builder.BuildScene("waiting.json", engine::Json::parse(GetParam().scene));
        FAIL() << "a self-collecting template loaded";
    } catch (const engine::ContentLoadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
        EXPECT_NE(message.find("_collectibleCollectType must be \"Null\""), std::string::npos) << message;
    }
}

// The second case puts the self-collecting object inside another template, and the error names the
// outer file, the one the pool refers to. The last case reaches the check through the player's
// moneyIconTemplate rather than a pool. Case names become part of the test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    PooledTemplates, SelfCollectingTemplate,
    ::testing::Values(
        SelfCollectingCase{"PooledCollectible", R"({"objects": [{"name": "Pools", "components": [{"type": "ObjectPooling",
            "collectiblePool": [{"collectibleTemplate": "templates/self_collecting_coin.json", "poolCount": 2}]}]}]})",
                           "templates/self_collecting_coin.json"},
        SelfCollectingCase{"PooledChildOfATemplate", R"({"objects": [{"name": "Pools", "components": [{"type": "ObjectPooling",
            "collectiblePool": [{"collectibleTemplate": "templates/coin_in_a_box.json", "poolCount": 2}]}]}]})",
                           "templates/coin_in_a_box.json"},
        SelfCollectingCase{"PaymentIcon", R"({"objects": [{"name": "Player", "components": [{"type": "PlayerController",
            "moneyIconTemplate": "templates/self_collecting_coin.json"}]}]})",
                           "templates/self_collecting_coin.json"}),
    [](const ::testing::TestParamInfo<SelfCollectingCase>& info) { return std::string(info.param.name); });

// Two piles, one deeper in the tree, showing 79 and 1 bills at most.
engine::Json PilesScene(int bills)
{
    // Far is inactive, yet its limit of 1 counts towards the total, so the check has to look
    // through inactive branches as well.
    return engine::Json::parse(R"({"objects": [{"name": "Game", "children": [
        {"name": "Pools", "components": [{"type": "ObjectPooling", "moneyTemplate": "templates/bill.json",
          "moneyPoolCount": )" + std::to_string(bills) + R"(}]},
        {"name": "Pile", "components": [{"type": "MoneyManager", "id": "a", "dropPoint": "Game/Pile",
          "maximumMoneyCount": 79}]},
        {"name": "Far", "active": false, "children": [{"name": "Pile", "components": [
          {"type": "MoneyManager", "id": "b", "dropPoint": "Game/Far/Pile", "maximumMoneyCount": 1}]}]}]}]})");
}

TEST(ObjectPooling, ABillPoolShortOfThePilesLimitsAndTheBillsInFlightIsALoadError)
{
    // The sum is 80 + kBillsInFlight. One bill less must fail with a single error giving the
    // pool's path and both numbers, while the exact sum must load.
    const int needed = 79 + 1 + game::ObjectPooling::kBillsInFlight;
    {
        Engine engine(GameContent());
        engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
        try {
            builder.BuildScene("short.json", PilesScene(needed - 1));
            FAIL() << "a short bill pool loaded";
        } catch (const engine::ContentLoadError& e) {
            ASSERT_EQ(e.errors().size(), 1u);
            EXPECT_NE(e.errors()[0].Describe().find("Game/Pools: ObjectPooling: moneyPoolCount " +
                                                     std::to_string(needed - 1) + " is below the " +
                                                     std::to_string(needed)),
                      std::string::npos)
                << e.errors()[0].Describe();
        }
    }
    // A fresh engine keeps objects from the failed build out of this one.
    Engine engine(GameContent());
    engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
    EXPECT_NO_THROW(builder.BuildScene("enough.json", PilesScene(needed)));
}

// Null is how an exhausted pool shows itself, so code that takes from one must be ready for it.
TEST(ObjectPooling, TakingFromAnEmptyListGivesNothing)
{
    std::vector<engine::Ref<game::MoneyAnimation>> empty;
    EXPECT_EQ(game::TakeFirst(empty), nullptr);
}

TEST(PoolSystem, SpawnsRoundRobinAndIgnoresUnknownTags)
{
    Engine engine(GameContent());
    engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
    builder.BuildScene("pool-system.json", engine::Json::parse(R"({"objects": [{"name": "P", "components": [
        {"type": "PoolSystem", "pools": [{"tag": "bill", "template": "templates/bill.json", "size": 2}]}]}]})"));
    engine.Awaken(builder.created());
    game::PoolSystem* pools = game::PoolSystem::instance.get();
    ASSERT_NE(pools, nullptr);
    // The pool holds two objects, so the third spawn returns the first again and moves it from x 1
    // to x 3, though it was not handed back. An unknown tag gives null rather than a new object.
    engine::Object* a = pools->SpawnFromPool("bill", {1, 0, 0});
    engine::Object* b = pools->SpawnFromPool("bill", {2, 0, 0});
    EXPECT_NE(a, b);
    EXPECT_EQ(pools->SpawnFromPool("bill", {3, 0, 0}), a);
    EXPECT_EQ(a->transform().position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(pools->SpawnFromPool("nope", {0, 0, 0}), nullptr);
}

}  // namespace
