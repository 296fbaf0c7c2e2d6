/*
 * Exercises trigger callbacks, layer lookup, raycasts and the character controller through the
 * engine's public calls. The shared fixture owns an engine; its helpers create objects with
 * colliders, a test moves or alters them, and Steps runs whole frames. Trigger callbacks end up as
 * text in a TriggerLog, and most checks compare the full list, so an extra, missing or misplaced
 * callback fails. Callbacks need a step to appear, while raycasts and controller moves take effect
 * when called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::CharacterController;
using engine::Collider;
using engine::Object;
using engine::SphereCollider;

constexpr float kDt = 1.0f / 60.0f;
// The ground and obstacle numbers agree with the names looked up in NamesComeFromTheContent. The
// raycast scene puts nothing on the player layer, so that layer serves as a mask that matches
// nothing.
constexpr int kGroundLayer = 6;
constexpr int kPlayerLayer = 7;
constexpr int kObstacleLayer = 9;

// Logs every trigger callback as "enter Other", "stay Other", "exit Other".
class TriggerLog : public engine::Component {
public:
    void TriggerEnter(Collider& other) override { Record("enter", other); }
    void TriggerStay(Collider& other) override { Record("stay", other); }
    void TriggerExit(Collider& other) override { Record("exit", other); }

    // Kept in call order and holding names as text, so entries stay readable after the other
    // object is destroyed.
    std::vector<std::string> entries;
    std::function<void(Collider&)> onEnter;

private:
    void Record(const char* what, Collider& other)
    {
        entries.push_back(std::string(what) + " " + other.object().name());
        // Runs last because the hook may destroy the other object, whose name must already be in
        // the entry.
        if (onEnter && std::string(what) == "enter") onEnter(other);
    }
};

// googletest builds a new fixture for each test, so colliders from one test cannot reach another.
class PhysicsTest : public ::testing::Test {
protected:
    // Places the object first, then sets the trigger flag on the collider already added. Callers
    // change size or radius the same way, so the tests rely on later steps and queries reading the
    // current values. A box not resized has edges of 1: at x 2.5 it spans 2 to 3.
    template <class T>
    T* Make(const std::string& name, glm::vec3 position, bool trigger = false)
    {
        Object* o = engine.CreateObject(name);
        o->transform().SetPosition(position);
        T* collider = o->AddComponent<T>();
        collider->isTrigger = trigger;
        return collider;
    }
    // The log sits on the collider's own object, since that is where its callbacks are delivered.
    TriggerLog* LogOn(Collider* c) { return c->object().AddComponent<TriggerLog>(); }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) engine.Step(kDt);
    }
    engine::Physics& physics() { return engine.Get<engine::Physics>(); }

    engine::Engine engine;
};

std::vector<std::string> Repeat(const std::string& entry, int count) { return std::vector<std::string>(count, entry); }

// Flattens the parts in order, so an expected log reads as phases: an enter, the repeated stays,
// an exit.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Both sides are told, each with the other's name, though only the zone is a trigger. The first
// overlapping frame sends enter without a stay, so 7 frames give 1 enter and 6 stays.
TEST_F(PhysicsTest, BodyMovingThroughTriggerEntersStaysAndExits)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    zone->size = glm::vec3(2.0f);
    auto* body = Make<SphereCollider>("Body", {-3, 0, 0});
    body->radius = 0.5f;
    TriggerLog* zoneLog = LogOn(zone);
    TriggerLog* bodyLog = LogOn(body);

    // x = -3 .. 3 in steps of 0.5: overlapping while |x| <= 1.5, i.e. 7 frames.
    for (int i = 0; i <= 12; ++i) {
        // The zone reaches 1 from its centre and the body 0.5, so at i = 3 and i = 9 they merely
        // touch, which counts as overlap. Multiples of 0.5 are exact in floating point, so these
        // two positions carry no rounding error.
        body->transform().SetPosition({-3.0f + 0.5f * i, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(zoneLog->entries, Join({{"enter Body"}, Repeat("stay Body", 6), {"exit Body"}}));
    EXPECT_EQ(bodyLog->entries, Join({{"enter Zone"}, Repeat("stay Zone", 6), {"exit Zone"}}));
}

TEST_F(PhysicsTest, StayIsSentEveryFrameWithoutMotion)
{
    auto* zone = Make<SphereCollider>("Zone", {0, 0, 0}, true);
    Make<CapsuleCollider>("Body", {0, 0.5f, 0});
    TriggerLog* log = LogOn(zone);
    Steps(5);
    EXPECT_EQ(log->entries, Join({{"enter Body"}, Repeat("stay Body", 4)}));
}

// The zones share the strip from x 0.4 to 0.5, so the silence comes from both being triggers and
// not from distance.
TEST_F(PhysicsTest, TriggersDoNotMeetTriggersNorTheirOwnObject)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    Make<BoxCollider>("Other zone", {0.9f, 0, 0}, true);
    // A solid collider inside the trigger, ruled out as a body because it shares the object. Its
    // radius of 0.1 keeps it clear of the other zone, which starts at x 0.4 and would otherwise
    // meet it and add entries to this log.
    zone->object().AddComponent<SphereCollider>()->radius = 0.1f;
    TriggerLog* log = LogOn(zone);
    Steps(3);
    EXPECT_TRUE(log->entries.empty());
}

// One way for a collider to leave: which side goes, and whether its whole object is deactivated or
// just the collider disabled.
struct GoingAway {
    const char* name;
    bool onTrigger;
    bool byObject;
};

class PhysicsGoingAwayTest : public PhysicsTest, public ::testing::WithParamInterface<GoingAway> {};

// Leaving drops the pair silently, and returning starts it afresh with enter instead of resuming
// with stay, though nothing has moved.
TEST_P(PhysicsGoingAwayTest, LeavingWhileOverlappingSendsNoExitAndReturningEnters)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    auto* body = Make<BoxCollider>("Body", {0.5f, 0, 0});
    TriggerLog* zoneLog = LogOn(zone);
    TriggerLog* bodyLog = LogOn(body);
    Collider* leaving = GetParam().onTrigger ? static_cast<Collider*>(zone) : body;
    // Disabling just the collider leaves the log beside it enabled, so in those cases the missing
    // exit cannot be put down to a listener that was switched off.
    const auto setLive = [&](bool live) {
        if (GetParam().byObject)
            leaving->object().SetActive(live);
        else
            leaving->SetEnabled(live);
    };

    Steps(2);
    setLive(false);
    Steps(3);
    const std::vector<std::string> beforeReturn = Join({{"enter Body"}, {"stay Body"}});
    EXPECT_EQ(zoneLog->entries, beforeReturn);

    setLive(true);
    Steps(2);
    EXPECT_EQ(zoneLog->entries, Join({beforeReturn, {"enter Body", "stay Body"}}));
    EXPECT_EQ(bodyLog->entries, Join({{"enter Zone", "stay Zone"}, {"enter Zone", "stay Zone"}}));
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsGoingAwayTest,
                         ::testing::Values(GoingAway{"TriggerDisabled", true, false},
                                           GoingAway{"TriggerDeactivated", true, true},
                                           GoingAway{"BodyDisabled", false, false},
                                           GoingAway{"BodyDeactivated", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pair whose colliders stood still reuses the last step's answer; any
// change to either must still be seen at the next step.
struct StillPairChange {
    const char* name;
    bool startsInside;
    std::function<void(BoxCollider& zone, BoxCollider& body)> change;
};

class PhysicsStillPairTest : public PhysicsTest, public ::testing::WithParamInterface<StillPairChange> {};

// Three steps let the pair settle, then a single step after the change has to report the new
// state. A stale answer would show as another stay, or as no entry for a pair that starts apart.
TEST_P(PhysicsStillPairTest, AChangeToEitherColliderIsSeenAtTheNextStep)
{
    Object* holder = engine.CreateObject("Holder");
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    // Having a parent lets one case move the zone without touching the zone's own transform.
    zone->transform().SetParent(&holder->transform());
    auto* body = Make<BoxCollider>("Body", {GetParam().startsInside ? 0.5f : 3.0f, 0, 0});
    TriggerLog* log = LogOn(zone);
    Steps(3);
    const std::vector<std::string> settled =
        GetParam().startsInside ? Join({{"enter Body"}, Repeat("stay Body", 2)}) : std::vector<std::string>{};
    ASSERT_EQ(log->entries, settled);

    GetParam().change(*zone, *body);
    Steps(1);
    EXPECT_EQ(log->entries, Join({settled, {GetParam().startsInside ? "exit Body" : "enter Body"}}));
}

// Each change flips the overlap. The shrunken body also has its centre shifted, to x 1.0, because
// at 0.5 it would still touch the zone's face. The grown zone reaches x 3, past the body's near
// side at 2.5. A body that becomes a trigger ends the pair with an exit, since two triggers do not
// meet.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsStillPairTest,
    ::testing::Values(
        StillPairChange{"BodyMovesAway", true, [](BoxCollider&, BoxCollider& b) { b.transform().SetPosition({3, 0, 0}); }},
        StillPairChange{"BodyShrinks", true, [](BoxCollider&, BoxCollider& b) { b.size = glm::vec3(0.1f); b.center = {0.5f, 0, 0}; }},
        StillPairChange{"BodyBecomesATrigger", true, [](BoxCollider&, BoxCollider& b) { b.isTrigger = true; }},
        StillPairChange{"ZonesParentMoves", true,
                        [](BoxCollider& z, BoxCollider&) { z.transform().parent()->SetPosition({-5, 0, 0}); }},
        StillPairChange{"ZoneGrows", false, [](BoxCollider& z, BoxCollider&) { z.size = glm::vec3(6.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The stay comes from the one frame the deferred destroy still allows; the two steps after it add
// nothing.
TEST_F(PhysicsTest, DestroyedBodyGivesNoExit)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    auto* body = Make<SphereCollider>("Body", {0, 0, 0});
    TriggerLog* log = LogOn(zone);
    Steps(1);
    // Destroying is deferred to the end of the next frame, which still sees the body.
    engine.Destroy(&body->object());
    Steps(3);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"enter Body", "stay Body"}));
}

TEST_F(PhysicsTest, HandlerMayDestroyTheBodyAtOnce)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    Make<SphereCollider>("First", {0, 0, 0});
    auto* second = Make<SphereCollider>("Second", {0.1f, 0, 0});
    TriggerLog* zoneLog = LogOn(zone);
    LogOn(second);
    // Destroys a body while the step is still delivering callbacks, so delivery must cope with a
    // collider vanishing between the two sides of a pair.
    zoneLog->onEnter = [&](Collider& other) { engine.DestroyImmediately(&other.object()); };
    Steps(3);
    // Each body is gone before its own side hears of it; the zone saw both once.
    EXPECT_EQ(zoneLog->entries, (std::vector<std::string>{"enter First", "enter Second"}));
    EXPECT_EQ(engine.Find("Second"), nullptr);
}

// The body surrounds the zone's centre, so even a box shrunk to a point would lie inside it. Zero
// scale has to mean no overlap at all.
TEST_F(PhysicsTest, ZeroScaleOverlapsNothingUntilItGrows)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    zone->transform().SetLocalScale(glm::vec3(0.0f));
    Make<SphereCollider>("Body", {0, 0, 0});
    TriggerLog* log = LogOn(zone);
    Steps(3);
    EXPECT_TRUE(log->entries.empty());
    zone->transform().SetLocalScale(glm::vec3(1.0f));
    Steps(1);
    EXPECT_EQ(log->entries, std::vector<std::string>{"enter Body"});
}

TEST_F(PhysicsTest, TriggerFollowsScaleAndRotation)
{
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    zone->size = glm::vec3(2.0f);
    auto* body = Make<SphereCollider>("Body", {2.5f, 0, 0});
    body->radius = 0.1f;
    TriggerLog* log = LogOn(zone);
    Steps(1);
    EXPECT_TRUE(log->entries.empty());
    // The half extent grows from 1 to 3, past the body's near side at 2.4.
    zone->transform().SetLocalScale({3, 1, 1});
    Steps(1);
    EXPECT_EQ(log->entries, std::vector<std::string>{"enter Body"});

    // Near a corner of the unrotated box, outside once it turns 45 degrees.
    zone->transform().SetLocalScale(glm::vec3(1.0f));
    // Scale and position both change before the next step, so the pair is not seen apart and
    // carries on with stay.
    body->transform().SetPosition({0.9f, 0, 0.9f});
    Steps(1);
    ASSERT_EQ(log->entries.back(), "stay Body");
    // A face now points at the body, whose centre is 0.9 * sqrt(2), about 1.27, away. Less its
    // radius of 0.1 that is 1.17, beyond the face at 1.
    zone->transform().SetEulerAngles({0, 45, 0});
    Steps(1);
    EXPECT_EQ(log->entries.back(), "exit Body");
}

// B is made first but lies at the larger x, so neither alphabetical order nor ascending position
// would give this result.
TEST_F(PhysicsTest, PairsArriveInRegistrationOrder)
{
    auto* second = Make<BoxCollider>("Zone", {0, 0, 0}, true);
    Make<SphereCollider>("B", {0.3f, 0, 0});
    Make<SphereCollider>("A", {-0.3f, 0, 0});
    TriggerLog* log = LogOn(second);
    Steps(1);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"enter B", "enter A"}));
}

// Each of the 150 zones reaches 0.5 from its centre, its body covers 0.4 to 0.8, and the next zone
// starts at 1.5, so a zone meets just its own body. The bodies share a name, but a second match
// would still show as extra entries.
TEST_F(PhysicsTest, ManyCollidersMatchBruteForce)
{
    // A lattice of zones and bodies: each body sits in exactly the zones around it.
    std::vector<TriggerLog*> logs;
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 15; ++z) {
            auto* zone = Make<BoxCollider>("Zone", {x * 2.0f, 0, z * 2.0f}, true);
            zone->size = glm::vec3(1.0f);
            logs.push_back(LogOn(zone));
            Make<SphereCollider>("Body", {x * 2.0f + 0.6f, 0, z * 2.0f})->radius = 0.2f;
        }
    Steps(2);
    for (const TriggerLog* log : logs) EXPECT_EQ(log->entries, (std::vector<std::string>{"enter Body", "stay Body"}));
}

// The lookup takes no engine argument, yet it depends on the content directory of the engine built
// here. Names are case-sensitive, and an unknown one gives -1 instead of an error.
TEST(PhysicsLayers, NamesComeFromTheContent)
{
    engine::EngineOptions options;
    options.contentDir = CONCOURSE_CONTENT_DIR;
    engine::Engine engine(options);
    EXPECT_EQ(engine::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::NameToLayer("Ground"), 6);
    EXPECT_EQ(engine::NameToLayer("Obstacle"), 9);
    EXPECT_EQ(engine::NameToLayer("ground"), -1);
}

// The constructor stands outside EXPECT_THROW: a bad directory must surface at the name lookup,
// not when the engine is built.
TEST(PhysicsLayers, ContentWithoutLayerNamesIsALoadError)
{
    engine::EngineOptions options;
    options.contentDir = "/nonexistent-content";
    engine::Engine engine(options);
    EXPECT_THROW(engine::NameToLayer("Ground"), engine::ContentLoadError);
}

// Layers outside 0 to 31 give an empty mask. Shifting a 32-bit value by 32 or by a negative count
// is undefined in C++, and -1 is what a failed name lookup returns.
TEST(PhysicsLayers, Bits)
{
    EXPECT_EQ(engine::LayerBit(6), 64u);
    EXPECT_EQ(engine::LayerBit(32), 0u);
    EXPECT_EQ(engine::LayerBit(-1), 0u);
}

// The queries run without a step beforehand, so colliders must be visible to raycasts as soon as
// they are made.
class PhysicsRaycastTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        // Along +X from the origin: an obstacle wall at x 2..3, then the ground block at x 5..6.
        obstacle = Make<BoxCollider>("Wall", {2.5f, 0, 0});
        obstacle->object().SetLayer(kObstacleLayer);
        ground = Make<BoxCollider>("Block", {5.5f, 0, 0});
        ground->object().SetLayer(kGroundLayer);
        zone = Make<SphereCollider>("Zone", {1.0f, 0, 0}, true);
        zone->radius = 0.25f;
    }
    Collider* obstacle = nullptr;
    Collider* ground = nullptr;
    Collider* zone = nullptr;
};

TEST_F(PhysicsRaycastTest, HitsNearestColliderOnMaskedLayers)
{
    engine::RaycastHit hit;
    // The direction has length 2, yet the distance is in world units. The zone is nearer but is
    // skipped, because triggers are left out unless asked for.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {2, 0, 0}, 100.0f, engine::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, obstacle);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, engine::LayerBit(kGroundLayer), &hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);

    // The last argument admits triggers, so the ray stops at the zone's near surface, 1.0 - 0.25 =
    // 0.75.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, engine::kAllLayers, &hit, true));
    EXPECT_EQ(hit.collider, zone);
    EXPECT_NEAR(hit.distance, 0.75f, 1e-4f);
}

TEST_F(PhysicsRaycastTest, MissCases)
{
    struct Case {
        const char* what;
        glm::vec3 direction;
        float maxDistance;
        uint32_t mask;
    };
    // The short ray ends at 1.9, just before the wall's face at 2, and passes through the trigger
    // without reporting it.
    const Case cases[] = {
        {"zero direction", {0, 0, 0}, 100.0f, engine::kAllLayers},
        {"too short", {1, 0, 0}, 1.9f, engine::kAllLayers},
        {"masked out", {1, 0, 0}, 100.0f, engine::LayerBit(kPlayerLayer)},
        {"pointing away", {-1, 0, 0}, 100.0f, engine::kAllLayers},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        EXPECT_FALSE(physics().Raycast({0, 0, 0}, c.direction, c.maxDistance, c.mask, &hit)) << c.what;
        EXPECT_EQ(hit.collider, nullptr) << c.what;
    }
}

TEST_F(PhysicsRaycastTest, HitsSpheresAndCapsulesOnTheirSurface)
{
    auto* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 5});
    engine::RaycastHit hit;
    // The capsule's side is 0.5 from its axis, so the hit comes at 5 - 0.5 = 4.5.
    ASSERT_TRUE(physics().Raycast({0, 0.5f, 0}, {0, 0, 1}, 10.0f, engine::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ASSERT_TRUE(physics().Raycast({0, 5, 5}, {0, -1, 0}, 10.0f, engine::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterController* MakeCharacter(glm::vec3 position)
    {
        Object* o = engine.CreateObject("Player");
        o->transform().SetPosition(position);
        return o->AddComponent<CharacterController>();
    }
    BoxCollider* MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size)
    {
        auto* box = Make<BoxCollider>(name, position);
        box->size = size;
        return box;
    }
};

// The wall's face is at x 1.0. The upper bound shows the capsule does not sink in, the lower one
// that it got close, and z covers the full 30 * 0.1, so contact removes just the part of a move
// that points into the wall.
TEST_F(CharacterControllerTest, SlidesAlongAWall)
{
    MakeBox("Wall", {1.5f, 1, 0}, {1, 4, 20});
    CharacterController* player = MakeCharacter({0, 1, 0});
    for (int i = 0; i < 30; ++i) player->Move({0.1f, 0, 0.1f});
    const glm::vec3 p = player->transform().position();
    EXPECT_LE(p.x, 1.0f - player->radius + 1e-3f);
    EXPECT_GT(p.x, 0.4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-3f);
}

// Each move would end far beyond the wall at x 2, where the space is free, so testing the end
// position alone would let the player through.
TEST_F(CharacterControllerTest, CannotPassThroughABox)
{
    struct Case {
        const char* what;
        glm::vec3 wallSize;
        glm::vec3 move;
    };
    const Case cases[] = {
        {"one long move", {1, 4, 4}, {10, 0, 0}},
        {"thin wall", {0.02f, 4, 4}, {10, 0, 0}},
        {"diagonal", {0.02f, 4, 4}, {6, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        engine::Engine local;
        Object* wall = local.CreateObject("Wall");
        wall->transform().SetPosition({2, 1, 0});
        wall->AddComponent<BoxCollider>()->size = c.wallSize;
        Object* o = local.CreateObject("Player");
        o->transform().SetPosition({0, 1, 0});
        auto* player = o->AddComponent<CharacterController>();
        player->Move(c.move);
        EXPECT_LT(o->transform().position().x, 2.0f - player->radius) << c.what;
    }
}

TEST_F(CharacterControllerTest, FallsWithNoFloorAndLandsOnOne)
{
    CharacterController* player = MakeCharacter({0, 5, 0});
    // Move takes no time argument, so a frame has to run first to supply one: the velocity is then
    // -1 / (1/60) = -60.
    engine.Step(kDt);
    player->Move({0, -1, 0});
    EXPECT_NEAR(player->transform().position().y, 4.0f, 1e-4f);
    EXPECT_FALSE(player->isGrounded());
    EXPECT_NEAR(player->velocity().y, -60.0f, 1e-2f);

    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    player->Move({0, -10, 0});
    // Capsule of height 2: its centre rests one unit above the floor, plus the skin.
    EXPECT_NEAR(player->transform().position().y, 1.0f + player->skinWidth, 1e-3f);
    EXPECT_TRUE(player->isGrounded());
    // A level move has no downward part to meet the floor, yet the player must still count as
    // grounded.
    player->Move({0.5f, 0, 0});
    EXPECT_TRUE(player->isGrounded());
}

// The step's top is at 0.2 and its near face at x 2, so getting past x 3 means the player is on
// it, with its centre 0.2 higher. The small downward part of each move keeps it pressed to the
// ground.
TEST_F(CharacterControllerTest, ClimbsALowStepButNotAWall)
{
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    MakeBox("Step", {3, 0.1f, 0}, {2, 0.2f, 4});
    CharacterController* player = MakeCharacter({0, 1.02f, 0});
    for (int i = 0; i < 40; ++i) player->Move({0.1f, -0.05f, 0});
    EXPECT_GT(player->transform().position().x, 3.0f);
    EXPECT_NEAR(player->transform().position().y, 1.2f + player->skinWidth, 0.02f);
}

// No other collider is added to the player, so the controller itself has to be what the zone
// reports.
TEST_F(CharacterControllerTest, IsABodyForTriggers)
{
    auto* zone = Make<BoxCollider>("Zone", {3, 1, 0}, true);
    TriggerLog* log = LogOn(zone);
    CharacterController* player = MakeCharacter({0, 1, 0});
    Steps(1);
    player->Move({3, 0, 0});
    Steps(1);
    EXPECT_EQ(log->entries, std::vector<std::string>{"enter Player"});
}

}  // namespace
