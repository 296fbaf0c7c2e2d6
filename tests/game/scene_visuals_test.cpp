/*
 * Checks small display components, each test in an engine of its own: steady spinning, a locked
 * world rotation, a pulsing scale, text bent round a circle, an object following the pointer and a
 * tool that moves a skinned mesh to another character. Time-driven ones are run with Play and
 * compared with a value worked out by hand. The text is tested by calling its rebuild phases
 * directly, and the mesh tool by pressing its key and reading the bones and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <glm/gtc/constants.hpp>

#include "engine/animation/mesh.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/inputs/single_mesh_swap_test.h"
#include "game/systems/worker/curved_text.h"
#include "game/utilities/cursor_follower.h"
#include "game/visuals/rotate_control.h"
#include "game/visuals/rotation_lock.h"
#include "game/visuals/scale_control.h"

namespace {

using engine::Object;

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the limit allows a difference of about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

void Play(engine::Engine& e, float seconds, float dt)
{
    // Rounded rather than cut off, because a quotient such as 0.5 / 0.05 may land just below 10
    // and would lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) e.Step(dt);
}

class SpinRate : public ::testing::TestWithParam<float> {};

// The frame times give 60, 10 and 4 steps for the first second, and each must end at 90 degrees;
// two more seconds lead to 270. A turn not scaled by the frame's length would pass for one of them
// at best.
TEST_P(SpinRate, AQuarterTurnAboutLocalYEverySecondAtAnyFrameRate)
{
    engine::Engine e;
    Object* o = e.CreateObject("Globe");
    o->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    o->AddComponent<game::RotateControl>()->rotate = {0.0f, 90.0f, 0.0f};
    Play(e, 1.0f, GetParam());
    EXPECT_TRUE(SameRotation(o->transform().localRotation(), engine::QuatFromEuler({0.0f, 90.0f, 0.0f})));
    Play(e, 2.0f, GetParam());
    EXPECT_TRUE(SameRotation(o->transform().localRotation(), engine::QuatFromEuler({0.0f, 270.0f, 0.0f})));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SpinRate, ::testing::Values(1.0f / 60.0f, 0.1f, 0.25f),
                         [](const auto& info) { return std::to_string(std::lround(1.0f / info.param)) + "Fps"; });

TEST(RotationLock, HoldsItsWorldOrientationUnderATurningParent)
{
    engine::Engine e;
    Object* parent = e.CreateObject("Globe");
    // The parent turns about 0.9 degrees a frame, more than SameRotation lets through. The lock
    // therefore has to act after the parent's turn in the same frame; one frame late would fail.
    parent->AddComponent<game::RotateControl>()->rotate = {0.0f, 45.0f, 30.0f};
    Object* stand = e.CreateObject("Stand", &parent->transform());
    stand->AddComponent<game::RotationLock>()->targetRotation = {0.0f, 10.0f, 0.0f};
    Play(e, 1.5f, 1.0f / 60.0f);
    EXPECT_TRUE(SameRotation(stand->transform().rotation(), engine::QuatFromEuler({0.0f, 10.0f, 0.0f})));
}

TEST(ScaleControl, PulsesWhileEnabledAndDisabledRestoresTheScaleAndStopsEveryTween)
{
    engine::Engine e;
    Object* o = e.CreateObject("Icon");
    o->transform().SetLocalScale(glm::vec3(2.0f));
    auto* pulse = o->AddComponent<game::ScaleControl>();
    pulse->targetScale = 3.0f;
    // Switched off and on again so that the pulse starts anew with the target just set.
    pulse->SetEnabled(false);
    pulse->SetEnabled(true);
    Play(e, 0.5f, 0.05f);
    EXPECT_NEAR(o->transform().localScale().x, 3.0f, 1e-3f);
    Play(e, 0.5f, 0.05f);
    EXPECT_NEAR(o->transform().localScale().x, 2.0f, 1e-3f) << "back again";
    // Stops halfway up a leg, at a scale near 2.5, where a missing restore or a tween left running
    // would be visible.
    Play(e, 0.25f, 0.05f);
    pulse->SetEnabled(false);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(2.0f));
    Play(e, 0.3f, 0.05f);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(2.0f));
}

// Each half second eases in and out along a sine: a quarter of the way through
// a leg it has covered (1 - cos 45°) / 2 of it, three quarters through the rest
// but that, on the way back as on the way out.
TEST(ScaleControl, EachLegEasesInAndOutAlongASine)
{
    engine::Engine e;
    Object* o = e.CreateObject("Icon");
    o->transform().SetLocalScale(glm::vec3(2.0f));
    auto* pulse = o->AddComponent<game::ScaleControl>();
    pulse->SetEnabled(false);
    pulse->targetScale = 3.0f;
    pulse->SetEnabled(true);
    // About 0.146, so the scale is 2.146 at 0.125 s and 2.854 at 0.375 s. A linear pulse would
    // give 2.25 and 2.75 there.
    const float quarter = (1.0f - std::cos(glm::quarter_pi<float>())) / 2.0f;
    const std::pair<float, float> expected[] = {
        {0.125f, 2.0f + quarter}, {0.25f, 2.5f}, {0.375f, 3.0f - quarter},
        {0.625f, 3.0f - quarter}, {0.75f, 2.5f}, {0.875f, 2.0f + quarter},
        {1.125f, 2.0f + quarter},
    };
    float played = 0.0f;
    for (const auto& [at, scale] : expected) {
        // Frames of 1/80 s fit the table: 0.125 s is ten of them and 0.25 s is twenty, so each
        // sample falls on a frame's end.
        Play(e, at - played, 1.0f / 80.0f);
        played = at;
        EXPECT_NEAR(o->transform().localScale().x, scale, 1e-3f) << at << " s in";
        EXPECT_EQ(o->transform().localScale(), glm::vec3(o->transform().localScale().x)) << "uniform";
    }
}

class CurvedTextTest : public ::testing::Test {
protected:
    game::CurvedText* Make(float radi = 0.75f, float scaleFactor = 100.0f)
    {
        Object* o = e.CreateObject("Badge");
        // The sizes are set while the object is inactive, so they are in place when the component
        // wakes. The defaults give a radius of 0.75 * 100 = 75, the one the tests calculate with.
        o->SetActive(false);
        auto* text = o->AddComponent<game::CurvedText>();
        text->radi = radi;
        text->scaleFactor = scaleFactor;
        o->SetActive(true);
        return text;
    }
    engine::Engine e;
};

// The text's middle sits on top of a circle whose centre lies one radius below, at (0, -75). A
// quarter of the way round, the foot is at (75, -75) and a point 10 higher in the letter is at
// (85, -75), so height has become distance to the right. At x = 0 nothing moves.
TEST_F(CurvedTextTest, AQuarterOfTheCircumferenceAlongLandsOnTheRightSideTurnedClockwise)
{
    const float radius = 75.0f;
    const float c = radius * glm::two_pi<float>();
    const float x = radius * glm::half_pi<float>();
    const glm::vec2 foot = game::CurvedText::Bend({x, 0.0f}, radius, c);
    const glm::vec2 head = game::CurvedText::Bend({x, 10.0f}, radius, c);
    EXPECT_NEAR(foot.x, 75.0f, 1e-3f);
    EXPECT_NEAR(foot.y, -75.0f, 1e-3f);
    // The letter's up now points right.
    EXPECT_NEAR(head.x - foot.x, 10.0f, 1e-3f);
    EXPECT_NEAR(head.y - foot.y, 0.0f, 1e-3f);
    const glm::vec2 centre = game::CurvedText::Bend({0.0f, 5.0f}, radius, c);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 5.0f, 1e-4f);
}

TEST_F(CurvedTextTest, BendsTheVisibleLettersOnlyInThePreRenderRebuild)
{
    game::CurvedText* text = Make();
    text->SetText("ab c");
    text->Rebuild(engine::TextRebuildPhase::Layout);
    // A copy, because the next rebuild changes the geometry in place and the straight vertices are
    // needed for comparison.
    const auto straight = text->geometry().characters;
    ASSERT_EQ(straight.size(), 4u);
    // The space has no visible shape, so its vertices must come through the bending unchanged.
    EXPECT_FALSE(straight[2].visible);
    text->Rebuild(engine::TextRebuildPhase::PreRender);
    const auto& bent = text->geometry().characters;
    const float c = 75.0f * glm::two_pi<float>();
    for (size_t i = 0; i < bent.size(); ++i)
        for (size_t v = 0; v < 4; ++v) {
            const glm::vec2 want =
                straight[i].visible ? game::CurvedText::Bend(straight[i].vertices[v], 75.0f, c) : straight[i].vertices[v];
            EXPECT_NEAR(bent[i].vertices[v].x, want.x, 1e-3f);
            EXPECT_NEAR(bent[i].vertices[v].y, want.y, 1e-3f);
        }
}

TEST_F(CurvedTextTest, SizesOfZeroOrLessBecomeTheSmallestAndNeverGiveNaN)
{
    game::CurvedText* text = Make(-1.0f, 0.0f);
    EXPECT_FLOAT_EQ(text->radi, game::CurvedText::kSmallest);
    EXPECT_FLOAT_EQ(text->scaleFactor, game::CurvedText::kSmallest);
    // Set after waking, so the correction made then no longer helps: the rebuild itself has to
    // cope with a radius of zero.
    text->radi = 0.0f;
    text->SetText("x");
    text->Rebuild(engine::TextRebuildPhase::PreRender);
    for (const glm::vec2& v : text->geometry().characters[0].vertices) EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
}

TEST(CursorFollower, SitsRightOfAndBelowThePointerInCanvasUnits)
{
    engine::Engine e;
    Object* hud = e.CreateObject("HUD");
    auto* canvas = hud->AddComponent<engine::Canvas>();
    Object* cursor = e.CreateObject("Cursor", &hud->transform());
    auto* rect = cursor->AddComponent<engine::RectTransform>();
    cursor->AddComponent<game::CursorFollower>()->parentCanvas.Reset(canvas);
    e.Step(0.01f);
    // Until the pointer has been somewhere, the cursor keeps its place and does not even take on
    // the offset.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f)) << "no pointer, no move";
    auto& pointer = e.Get<engine::Pointer>();
    pointer.SetWindowSize({540.0f, 960.0f});
    pointer.MoveTo({270.0f, 480.0f});
    e.Step(0.01f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(60.0f, -80.0f));
    pointer.MoveTo({0.0f, 0.0f});
    e.Step(0.01f);
    // The window is half the canvas's size, so its top left corner is (0 - 270) * 2 = -540 across
    // and (480 - 0) * 2 = 960 up: the pointer counts y downwards, the canvas upwards. The offset
    // of 60 and -80 is in canvas units and is not doubled.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-540.0f + 60.0f, 960.0f - 80.0f));
}

TEST(CursorFollower, WithNoCanvasSetFollowsOnTheCanvasAboveIt)
{
    engine::Engine e;
    Object* hud = e.CreateObject("HUD");
    hud->AddComponent<engine::Canvas>();
    // Puts a level between the follower and the canvas, so looking at the direct parent alone
    // would not find it.
    Object* panel = e.CreateObject("Panel", &hud->transform());
    Object* sparkle = e.CreateObject("Sparkle", &panel->transform());
    auto* rect = sparkle->AddComponent<engine::RectTransform>();
    sparkle->AddComponent<game::CursorFollower>();
    auto& pointer = e.Get<engine::Pointer>();
    pointer.SetWindowSize({1080.0f, 1920.0f});
    pointer.MoveTo({540.0f, 960.0f});
    e.Step(0.01f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(60.0f, -80.0f));
}

class MeshSwapTest : public ::testing::Test {
protected:
    // The source's three bones lie side by side, while the character nests Spine under Hips and
    // has no Tail. Bones can therefore be matched by name alone, at any depth. Spine is inactive
    // and holds the target renderer's object, so the search must also cover inactive objects.
    MeshSwapTest()
    {
        body.name = "mesh.body";
        Object* source = e.CreateObject("Source");
        sourceRenderer = source->AddComponent<engine::SkinnedMeshRenderer>();
        sourceRenderer->SetSharedMesh(&body);
        for (const char* bone : {"Hips", "Spine", "Tail"})
            sourceRenderer->bones.emplace_back(&e.CreateObject(bone, &source->transform())->transform());
        sourceRenderer->rootBone.Reset(sourceRenderer->bones[0].get());

        Object* character = e.CreateObject("Character");
        Object* hips = e.CreateObject("Hips", &character->transform());
        Object* spine = e.CreateObject("Spine", &hips->transform());
        spine->SetActive(false);
        Object* look = e.CreateObject("Look", &spine->transform());
        targetRenderer = look->AddComponent<engine::SkinnedMeshRenderer>();
        tool = e.CreateObject("Tool")->AddComponent<game::SingleMeshSwapTest>();
        tool->sourceRenderer.Reset(sourceRenderer);
        tool->targetRenderer.Reset(targetRenderer);
    }
    void PressT()
    {
        e.Get<engine::Keyboard>().Press('t');
        e.Step(0.01f);
    }
    std::vector<std::string> Warnings(const std::string& start)
    {
        // Compares beginnings only, so a message may go on with a name or other details.
        std::vector<std::string> found;
        for (const std::string& line : e.Get<engine::Device>().recentLog())
            if (line.starts_with(start)) found.push_back(line);
        return found;
    }

    engine::Engine e;
    engine::Mesh body;
    engine::SkinnedMeshRenderer* sourceRenderer = nullptr;
    engine::SkinnedMeshRenderer* targetRenderer = nullptr;
    game::SingleMeshSwapTest* tool = nullptr;
};

TEST_F(MeshSwapTest, AMissingBoneLeavesOneEmptyEntryWithAWarningAndTheMeshIsStillApplied)
{
    e.Step(0.01f);
    EXPECT_EQ(targetRenderer->sharedMesh(), nullptr) << "only when T goes down";
    PressT();
    EXPECT_EQ(targetRenderer->sharedMesh(), &body);
    ASSERT_EQ(targetRenderer->bones.size(), 3u);
    EXPECT_EQ(targetRenderer->bones[0]->object().name(), "Hips");
    EXPECT_EQ(targetRenderer->bones[1]->object().name(), "Spine") << "inactive ones count";
    // The entry stays in the list as an empty one. Dropping it would shift later bones, and a
    // skinned mesh refers to its bones by their place in the list.
    EXPECT_FALSE(targetRenderer->bones[2]);
    EXPECT_EQ(targetRenderer->rootBone.get(), targetRenderer->bones[0].get());
    EXPECT_EQ(Warnings("Kemik bulunamadı: "), std::vector<std::string>{"Kemik bulunamadı: Tail"});
    EXPECT_EQ(Warnings("Mesh ve bones").size(), 1u);
}

TEST_F(MeshSwapTest, AnEmptyBoneOrRootInTheSourceIsNotFoundRatherThanACrash)
{
    sourceRenderer->bones[1].Reset();
    sourceRenderer->rootBone.Reset();
    PressT();
    EXPECT_FALSE(targetRenderer->bones[1]);
    EXPECT_FALSE(targetRenderer->rootBone);
    // Tail is still missing and accounts for one of these, so the two emptied references add a
    // single warning between them.
    EXPECT_EQ(Warnings("Kemik bulunamadı: ").size(), 2u);
}

TEST_F(MeshSwapTest, WithoutASourceMeshItWarnsAndChangesNothing)
{
    sourceRenderer->SetSharedMesh(nullptr);
    PressT();
    EXPECT_EQ(Warnings("Source veya target eksik!").size(), 1u);
    // The check for a mesh comes before any change, so the target's bone list is untouched.
    EXPECT_TRUE(targetRenderer->bones.empty());
}

}  // namespace
