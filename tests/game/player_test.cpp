/*
 * Builds a player in code on a bare floor, holds the joystick at fixed axes and compares the
 * travel after a known number of frames with the speed. MakePlayer must come after any stored
 * levels a test needs, because they are read when the player starts, and before any use of the
 * player, slots or popup text. Upgrades, skins and money gains then reach the player through
 * static events, and their effects are read from its transform, animator and text. PopupTest adds
 * helpers that wait for the money text frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/cameras/camera.h"
#include "engine/core/engine.h"
#include "engine/input/joystick.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/controllers/player_controller.h"
#include "game/utilities/events.h"

namespace {

using engine::Object;
using game::PlayerController;

constexpr float kDt = 1.0f / 60.0f;
// The game's layers, as content/data/layers.json numbers them.
constexpr int kGround = 6;
constexpr int kPlayer = 7;
constexpr int kObstacle = 9;

// A 40 x 40 floor with its top at y = 0, a camera looking north and down,
// and a player standing at the origin with every slot filled.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddBox("Floor", kGround, {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        Object* cam = engine.CreateObject("Camera");
        cam->SetTag("MainCamera");
        // With no yaw, pushing the stick up walks towards +z, which most tests below rely on.
        cam->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        camera = cam->AddComponent<engine::Camera>();
    }

    void AddBox(const char* name, int layer, glm::vec3 position, glm::vec3 size)
    {
        Object* o = engine.CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>()->size = size;
    }

    PlayerController* MakePlayer(glm::vec3 position = {0.0f, 1.0f, 0.0f})
    {
        std::vector<Object*> made;
        // Some tests make several players in turn, so the slots of the last one must go first.
        slots.clear();
        {
            // Everything is created and wired inside this scope, and Awaken is called after it
            // closes, so the controller wakes with its references already set.
            engine::Engine::BuildScope scope(engine);
            Object* p = engine.CreateObject("Player");
            p->SetLayer(kPlayer);
            p->transform().SetPosition(position);
            p->AddComponent<engine::CharacterController>()->radius = 0.35f;
            // The model has to be the first child, since the hover board test finds it with
            // GetChild(0).
            Object* model = engine.CreateObject("Model", &p->transform());
            model->transform().SetLocalPosition({0.0f, -0.95f, 0.0f});
            animator = model->AddComponent<engine::Animator>();
            // The order matters: slots[0] to slots[4] are wired below by position, and the skin
            // test pairs its types with the same order.
            for (const char* slot : {"Head", "Accessory", "Beard", "Chest", "Pants"})
                slots.push_back(engine.CreateObject(slot, &model->transform())->AddComponent<engine::SkinnedMeshRenderer>());
            Object* popup = engine.CreateObject("MoneyGain", &p->transform());
            popup->transform().SetLocalScale(glm::vec3(0.0f));
            popupText = popup->AddComponent<engine::Text>();
            Object* marker = engine.CreateObject("Max", &p->transform());
            particle = engine.CreateObject("Angry", &p->transform())->AddComponent<engine::ParticleEffect>();
            player = p->AddComponent<PlayerController>();
            // Behind the centre, so the capsule is well past the edge when the ray misses.
            Object* rayPoint = engine.CreateObject("RayPoint", &p->transform());
            rayPoint->transform().SetLocalPosition({0.0f, 0.0f, -0.2f});
            player->rayPoint.Reset(&rayPoint->transform());
            // The player's own layer is left out, so its rays look for ground and obstacles only.
            player->layerMask.bits = engine::LayerBit(kGround) | engine::LayerBit(kObstacle);
            // At 4 units a second, 60 frames of full stick cover 4 units. With runValue also 4,
            // the blend at full stick is 1.
            player->velocity = 4.0f;
            player->runValue = 4.0f;
            player->headMesh.Reset(slots[0]);
            player->accessoryMesh.Reset(slots[1]);
            player->beardMesh.Reset(slots[2]);
            player->chestMesh.Reset(slots[3]);
            player->pantsMesh.Reset(slots[4]);
            player->moneyGained.Reset(popup);
            player->moneyGainText.Reset(popupText);
            player->max.Reset(marker);
            player->angryParticle.Reset(particle);
            made = {p};
            // Collects the player, its children and the model's children. Anything nested deeper
            // would have to be added here to be awakened.
            for (Transform* t : p->transform().children()) made.push_back(&t->object());
            for (Transform* t : model->transform().children()) made.push_back(&t->object());
        }
        engine.Awaken(made);
        return player;
    }
    using Transform = engine::Transform;

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) engine.Step(kDt);
    }
    void Hold(glm::vec2 axes) { engine.Get<engine::Joystick>().Set(axes); }
    glm::vec3 Position() const { return player->transform().position(); }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    PlayerController* player = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::SkinnedMeshRenderer*> slots;
    engine::Text* popupText = nullptr;
    engine::ParticleEffect* particle = nullptr;
};

// Exactly on the dead zone nothing changes; inside it only the blend; past it
// the character walks at (velocity + upgrade) times the deflection.
TEST_F(PlayerTest, DeadZoneDecidesBetweenBlendOnlyAndWalking)
{
    struct Case {
        glm::vec2 stick;
        float deadZone;
        float blend;
        bool moves;
    };
    // The dead zone is compared with the squared length of the stick, and the blend is that square
    // too. So 0.5 gives 0.25, exactly the limit; (0.2, 0.2) gives 0.08, under 0.1; and 0.6 gives
    // 0.36, over it.
    const Case cases[] = {
        {{0.5f, 0.0f}, 0.25f, 0.7f, false},   // exactly the dead zone: the old blend stays
        {{0.2f, 0.2f}, 0.1f, 0.08f, false},   // inside: blend only
        {{0.0f, 1.0f}, 0.1f, 1.0f, true},
        {{0.6f, 0.0f}, 0.1f, 0.36f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << "," << c.stick.y);
        MakePlayer();
        player->allowPlayerRotation = c.deadZone;
        Steps(2);
        // A value that none of the sticks would produce, so an untouched blend can be told from a
        // rewritten one.
        animator->SetFloat(PlayerController::Blend, 0.7f);
        const glm::quat turnBefore = player->transform().rotation();
        Hold(c.stick);
        const glm::vec3 before = Position();
        Steps(30);
        const glm::vec3 travel = Position() - before;
        EXPECT_NEAR(animator->GetFloat("Blend"), c.blend, 1e-5f);
        if (c.moves) {
            // Travel follows the stick itself, not its square: 0.6 at speed 4 for half a second is
            // 1.2 units.
            const glm::vec3 expected = glm::vec3(c.stick.x, 0.0f, c.stick.y) * 4.0f * 30.0f * kDt;
            EXPECT_NEAR(travel.x, expected.x, 1e-3f);
            EXPECT_NEAR(travel.z, expected.z, 1e-3f);
        } else {
            EXPECT_LT(glm::length(glm::vec2(travel.x, travel.z)), 1e-5f);
            EXPECT_EQ(player->transform().rotation(), turnBefore);
        }
        // The engine is shared by all the cases, so the player and the held stick must both be
        // gone before the next one starts.
        engine.Destroy(&player->object());
        engine.Get<engine::Joystick>().Release();
        Steps(1);
    }
}

TEST_F(PlayerTest, WalkingIsCameraRelativeAndTurnsTowardTheStick)
{
    camera->transform().SetEulerAngles({45.0f, 90.0f, 0.0f});  // looking east
    MakePlayer();
    Hold({0.0f, 1.0f});
    Steps(120);
    // Stick up now means east: 120 frames at 4 units a second make 8 units along x and none along
    // z.
    EXPECT_NEAR(Position().x, 8.0f, 0.01f);
    EXPECT_NEAR(Position().z, 0.0f, 0.01f);
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-3f);
}

TEST_F(PlayerTest, SpeedLevelsAddToTheWalk)
{
    prefs().SetInt("PlayerSpeed", 2);
    MakePlayer();
    Hold({0.0f, 1.0f});
    Steps(60);
    // Each level adds 0.5, so level 2 walks at 4 + 1 = 5 units a second. The blend is not capped
    // at 1 and reports 5/4.
    EXPECT_NEAR(Position().z, 5.0f, 0.01f);
    EXPECT_NEAR(player->GetBlendValue(), 5.0f / 4.0f, 1e-5f);
}

TEST_F(PlayerTest, AWallCloseAheadStopsTheWalkButNotTheTurn)
{
    // The face is at 0.48 - 0.1 = 0.38, and the capsule's radius of 0.35 leaves 0.03 free in front
    // of it.
    AddBox("Wall", kObstacle, {0.0f, 1.5f, 0.48f}, {10.0f, 3.0f, 0.2f});  // its face 0.38 ahead
    MakePlayer();
    Hold({0.0f, 1.0f});
    Steps(60);
    EXPECT_NEAR(Position().z, 0.0f, 1e-4f);
    EXPECT_GT(player->transform().forward().z, 0.99f);
}

TEST_F(PlayerTest, OffTheEdgeItFallsFasterWhileTheStickIsHeldAndHangsWhenReleased)
{
    MakePlayer({0.0f, 1.0f, 19.0f});
    Hold({0.0f, 1.0f});
    // Thirty frames could cover 2 units, to z = 21, but the walk ends soon after the ray point,
    // 0.2 behind the centre, passes the edge at 20.
    Steps(30);
    const float edgeZ = Position().z;
    EXPECT_GT(edgeZ, 20.0f);
    Steps(10);
    const float v1 = player->currentVerticalVelocity();
    Steps(10);
    EXPECT_LT(player->currentVerticalVelocity(), v1);
    // Another 20 frames of walking would add 1.33 units, so this bound also shows that walking
    // stops during the fall.
    EXPECT_LT(Position().y, 0.5f);
    // Only slid off the corner, at most one capsule radius.
    EXPECT_NEAR(Position().z, edgeZ, 0.37f);

    engine.Get<engine::Joystick>().Release();
    const glm::vec3 hung = Position();
    Steps(30);
    // Compared exactly: with the stick released, neither the fall nor any leftover speed may move
    // the player at all.
    EXPECT_EQ(Position(), hung);
}

TEST_F(PlayerTest, TheVerticalPushMovesEvenInTheDeadZone)
{
    MakePlayer({0.0f, 1.0f, 25.0f});  // past the floor
    // The stick is never touched, so this push is the only thing that can move the player. One
    // second of it lowers the player by one unit, from 1 to 0.
    player->verticalVel = -5.0f;
    Steps(60);
    EXPECT_NEAR(Position().y, 1.0f - 1.0f, 0.02f);
}

TEST_F(PlayerTest, UpgradeLevelsComeFromPreferences)
{
    struct Case {
        bool hasSpeed;
        int speed;
        bool hasStack;
        int stack;
        float speedUpgrade;
        int capacity;
    };
    // Capacity is 5 plus the stack level, and speed rises by 0.5 a level. The third row shows that
    // the speed key only has to exist: a stored 0 is enough for the stack level to be read.
    const Case cases[] = {
        {false, 0, false, 0, 0.0f, 5},
        {false, 0, true, 3, 0.0f, 5},  // a stack level without a speed key is not read
        {true, 0, true, 1, 0.0f, 6},
        {true, 4, true, 2, 2.0f, 7},
    };
    for (const Case& c : cases) {
        // Keys outlive the player, so without this a row that sets no key would still see those of
        // the row before.
        prefs().DeleteAll();
        if (c.hasSpeed) prefs().SetInt("PlayerSpeed", c.speed);
        if (c.hasStack) prefs().SetInt("PlayerStack", c.stack);
        MakePlayer();
        Steps(1);
        EXPECT_FLOAT_EQ(player->speedUpgradeAmount(), c.speedUpgrade);
        EXPECT_EQ(player->stackSize, c.capacity);
        engine.Destroy(&player->object());
        Steps(1);
    }
}

// Stored levels are outside input: clamped at load and stored back, so the
// capacity never wraps.
TEST_F(PlayerTest, StoredLevelsAtTheEndsOfTheIntRangeAreClamped)
{
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(stored);
        prefs().SetInt("PlayerSpeed", stored);
        prefs().SetInt("PlayerStack", stored);
        MakePlayer();
        Steps(1);
        // The upper limit is taken from the player instead of being written here, and both kinds
        // of level must share it. A negative level becomes 0, which gives the base capacity of 5.
        const int level = stored > 0 ? player->stackLevel() : 0;
        EXPECT_EQ(player->speedLevel(), level);
        EXPECT_EQ(prefs().GetInt("PlayerSpeed"), level);
        EXPECT_EQ(prefs().GetInt("PlayerStack"), level);
        EXPECT_EQ(player->stackSize, level * player->stackUpgradeValue + 5);
        EXPECT_GE(player->stackSize, 5);
        engine.Destroy(&player->object());
        Steps(1);
    }
}

TEST_F(PlayerTest, BuyingAStackLevelRaisesTheCapacityAtOnceAndHidesMax)
{
    // The stack level is read only when a speed key exists, so even a speed of 0 has to be stored.
    prefs().SetInt("PlayerSpeed", 0);
    MakePlayer();
    // The marker is shown by hand, so its shrinking to zero within 15 frames can be seen.
    player->max->transform().SetLocalScale(glm::vec3(1.0f));
    Steps(1);
    prefs().SetInt("PlayerStack", 1);
    // No frame runs before the check, so the new capacity has to be set inside the event. The
    // preference must therefore be stored before the event is raised. An employee upgrade leaves
    // the capacity alone.
    game::Events::UpgradeEvent.Raise(game::UpgradeType::PlayerStack);
    EXPECT_EQ(player->stackSize, 6);
    game::Events::UpgradeEvent.Raise(game::UpgradeType::EmployeeSpeed);
    EXPECT_EQ(player->stackSize, 6);
    Steps(15);
    EXPECT_EQ(player->max->transform().localScale(), glm::vec3(0.0f));
}

TEST_F(PlayerTest, SkinsGoToTheirSlotAndUnknownSlotsToTheHead)
{
    MakePlayer();
    engine::Mesh meshes[6];
    const game::SkinTypes types[] = {game::SkinTypes::Head,  game::SkinTypes::Accessory, game::SkinTypes::Beard,
                                     game::SkinTypes::Chest, game::SkinTypes::Pants};
    for (int i = 0; i < 5; ++i) {
        game::Events::SkinChangeEvent.Raise(types[i], &meshes[i]);
        EXPECT_EQ(slots[static_cast<size_t>(i)]->sharedMesh(), &meshes[i]);
    }
    // No slot has the value 42. A sixth mesh is used so that the head visibly changes from the one
    // it was given in the loop.
    game::Events::SkinChangeEvent.Raise(static_cast<game::SkinTypes>(42), &meshes[5]);
    EXPECT_EQ(slots[0]->sharedMesh(), &meshes[5]);
}

TEST_F(PlayerTest, RidingZeroesTheAnimatorBlendButNotTheReportedOneOrTheSpeed)
{
    MakePlayer();
    player->SetHoverBoard(true);
    Hold({0.0f, 1.0f});
    Steps(60);
    EXPECT_EQ(animator->GetFloat("Blend"), 0.0f);
    EXPECT_FLOAT_EQ(player->GetBlendValue(), 1.0f);
    EXPECT_NEAR(Position().z, 4.0f, 0.01f);
    // The board lifts the model by 0.4, from -0.95 to -0.55. Only the child moves, so the walk and
    // the player's own position are unaffected.
    EXPECT_NEAR(player->transform().GetChild(0)->localPosition().y, -0.55f, 1e-5f);
    player->SetHoverBoard(false);
    Steps(10);
    EXPECT_NEAR(player->transform().GetChild(0)->localPosition().y, -0.95f, 1e-5f);
}

TEST_F(PlayerTest, AngerPlaysTheParticleAndTheTrigger)
{
    MakePlayer();
    player->AngryAnimation();
    player->StopSleepingWorker();
    EXPECT_TRUE(particle->isPlaying());
    // Both calls play the particle and set the trigger, hence two of each, and no frame is needed
    // for it.
    EXPECT_EQ(particle->playCount(), 2);
    EXPECT_EQ(animator->triggerCount("Angry"), 2);
    player->SetAnimation("Sit", true);
    EXPECT_TRUE(animator->GetBool("Sit"));
}

TEST(PlayerValidation, RunValueMustBeAboveZero)
{
    // Validation needs no engine or object. It answers with a message when it refuses a value and
    // with an empty string when it accepts one.
    PlayerController player;
    player.runValue = 0.0f;
    EXPECT_NE(player.Validate(), "");
    player.runValue = 2.0f;
    EXPECT_EQ(player.Validate(), "");
}

class PopupTest : public PlayerTest {
protected:
    void Gain(int amount) { game::Events::MoneyGainingEvent.Raise(amount); }
    // Steps until the text reads `text` (at most `limit` frames); the frames taken.
    int StepsUntilText(const std::string& text, int limit = 300)
    {
        for (int i = 1; i <= limit; ++i) {
            engine.Step(kDt);
            if (popupText->text() == text) return i;
        }
        return -1;
    }
    float PopupScale() const { return player->moneyGained->transform().localScale().x; }
};

TEST_F(PopupTest, AStreakCountsUpAndAGainDuringTheHoldCountsOn)
{
    MakePlayer();
    Gain(5);
    Steps(5);
    // Gains five frames apart join one streak, so the text ends at +15 instead of showing each 5
    // by itself.
    Gain(5);
    Steps(5);
    Gain(5);
    ASSERT_GT(StepsUntilText("+15"), 0);
    EXPECT_FLOAT_EQ(PopupScale(), 1.0f);
    Steps(20);  // into the hold
    EXPECT_FALSE(player->isPopupCounting());
    Gain(5);
    Steps(31);  // gather and scale: still showing the old total
    EXPECT_EQ(popupText->text(), "+15");
    Steps(2);
    // Skips the plus sign. A number from 15 to 19 shows that counting goes on from the old total
    // and does not restart at 0 or jump straight to 20.
    const int shown = std::stoi(popupText->text().substr(1));
    EXPECT_GE(shown, 15);
    EXPECT_LT(shown, 20);
    ASSERT_GT(StepsUntilText("+20"), 0);
    // The finished total has to stay up for more than 40 frames before the text falls back to 0;
    // the popup then shrinks away within 15.
    ASSERT_GT(StepsUntilText("0"), 40);
    Steps(15);
    EXPECT_EQ(PopupScale(), 0.0f);
    EXPECT_EQ(player->popupTotal(), 0);
}

TEST_F(PopupTest, DisablingMidStreakLetsTheNextGainShowAgain)
{
    MakePlayer();
    Gain(5);
    Steps(40);
    // Disabled in the middle of a streak, the popup must clear itself at once, as no frame follows
    // before the checks.
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPopupCounting());
    EXPECT_EQ(PopupScale(), 0.0f);
    player->SetEnabled(true);
    Gain(7);
    // Reading +7 and not +12 shows that the interrupted 5 was dropped from the total.
    EXPECT_GT(StepsUntilText("+7"), 0);
}

}  // namespace
