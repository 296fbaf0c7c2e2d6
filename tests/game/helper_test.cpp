/*
 * Runs the movement and scaling routines of Helper on a bare engine with chosen frame times and
 * compares where the transforms end up. The routines run on a host component, apart from the
 * objects they move, so a test can destroy a moved object while its routine is pending or running.
 * Many checks depend on a routine doing its first piece of work inside StartRoutine, using the
 * time of the frame before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "game/utilities/helper.h"
#include "game/utilities/transform_extension.h"

namespace {

using engine::Engine;
using engine::Transform;
namespace Helper = game::Helper;

class Host : public engine::Component {};

class HelperTest : public ::testing::Test {
protected:
    Transform& Make(const char* name, glm::vec3 position = glm::vec3(0.0f))
    {
        Transform& t = engine.CreateObject(name)->transform();
        t.SetPosition(position);
        return t;
    }
    void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    Engine engine;
    // Must stay below engine: members are initialized in the order they are declared, and this one
    // is created from it.
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
};

TEST_F(HelperTest, ScaleChangerEndsExactlyOnTheEndWhateverTheFrameTimes)
{
    Transform& t = Make("t");
    // Gives the start call a frame time to work with. The elapsed time then runs 0.07, 0.083,
    // 0.283, 0.333, which passes the 0.3 s duration without ever hitting it. The scale is exactly
    // 1 only if the last write is held at the end value.
    engine.Step(0.07f);
    host->StartRoutine(Helper::ScaleChanger(&t, glm::vec3(0.0f), glm::vec3(1.0f), 0.3f));
    EXPECT_GT(t.localScale().x, 0.0f) << "the first write happens inside the start call";
    for (float dt : {0.013f, 0.2f, 0.05f, 0.11f}) engine.Step(dt);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
}

TEST_F(HelperTest, FixedStepsWriteThirdsAndANonPositiveDurationWritesNothing)
{
    Transform& t = Make("t");
    engine.Step(0.1f);
    host->StartRoutine(Helper::ScaleChanger(&t, glm::vec3(0.0f), glm::vec3(3.0f), 0.3f));
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5f);
    engine.Step(0.1f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 1e-5f);
    Transform& u = Make("u");
    u.SetLocalScale(glm::vec3(5.0f));
    // With no duration, neither the start nor the end value is written, so the scale stays at 5.
    host->StartRoutine(Helper::ScaleChanger(&u, glm::vec3(0.0f), glm::vec3(1.0f), 0.0f));
    Frames(2);
    EXPECT_EQ(u.localScale(), glm::vec3(5.0f));
}

TEST_F(HelperTest, MovetoMovingObjectCatchesAMovingTarget)
{
    Transform& mover = Make("mover");
    Transform& target = Make("target", {10, 0, 0});
    engine.Step(0.1f);
    host->StartRoutine(Helper::MovetoMovingObject(&mover, &target, 0.5f));
    // Writes t = 0.2 at the start, then 0.4 ... 1.0 over four frames.
    for (int i = 0; i < 4; ++i) {
        // The target moves before the step, so the routine has to read its position anew in each
        // frame. Aiming at the place seen at the start would end 4 units short.
        target.SetPosition(target.position() + glm::vec3(0, 0, 1));
        engine.Step(0.1f);
    }
    EXPECT_LT(glm::distance(mover.position(), target.position()), 1e-4f);
}

TEST_F(HelperTest, ArcRisesAboveTheMidpointAndLandsOnTheEnd)
{
    const glm::vec3 s{0, 0, 0};
    const glm::vec3 e{4, 0, 0};
    EXPECT_GT(Helper::ArcPoint(s, e, 0.5f).y, 0.0f);
    EXPECT_LT(glm::distance(Helper::ArcPoint(s, e, 1.0f), e), 1e-5f);
    EXPECT_LT(glm::distance(Helper::ArcPoint(s, e, 0.0f), s), 1e-5f);
}

TEST_F(HelperTest, DegenerateVerticalArcsStayFinite)
{
    // These ends lie straight above or below the start, the last one almost so. They leave no
    // usable horizontal direction, and dividing by a length of zero would turn the point into NaN.
    const glm::vec3 ends[] = {{0, -2, 0}, {0, 2, 0}, {0, -5, 0}, {0, 7, 0}, {1e-6f, -5, 0}};
    for (const glm::vec3& e : ends)
        for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
            const glm::vec3 p = Helper::ArcPoint(glm::vec3(0.0f), e, t);
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << e.y << " t " << t;
        }
}

TEST_F(HelperTest, HandArcLeavesTheObjectUnparentedAtRestOneFrameAfterArrival)
{
    Transform& hand = Make("hand", {0, 1, 0});
    hand.SetEulerAngles({0, 90, 0});
    Transform& item = Make("item", {3, 0, 0});
    item.SetParent(&hand, true);
    engine.Step(0.1f);
    host->StartRoutine(Helper::MovetoPlayerHandWithRising(&item, glm::vec3(0, 0.5f, 0), 0.2f, true));
    // The start call covers 0.1 s and this step the other 0.1 s, so the item arrives now but is
    // still a child of the hand. The release comes one frame later and must not shift it.
    engine.Step(0.1f);
    EXPECT_EQ(item.parent(), &hand) << "still travelling on the last step";
    const glm::vec3 arrived = item.position();
    engine.Step(0.1f);
    EXPECT_EQ(item.parent(), nullptr);
    EXPECT_LT(glm::distance(item.position(), arrived), 1e-4f);
    EXPECT_LT(glm::distance(item.localEulerAngles(), glm::vec3(0, 90, 0)), 1e-3f)
        << "zeroed in the hand's space, so it keeps the hand's world turn";
}

TEST_F(HelperTest, FadeInWithoutChildrenWaitsAndEnds)
{
    Transform& parent = Make("parent");
    engine::RoutineHandle handle = host->StartRoutine(Helper::FadeIn(glm::vec3(1.0f), &parent, 0.2f));
    Frames(2);
    EXPECT_TRUE(handle.running());
    Frames(2);
    EXPECT_FALSE(handle.running());
}

TEST_F(HelperTest, FadeInScalesChildrenLastFirst)
{
    Transform& parent = Make("parent");
    Transform& first = engine.CreateObject("first", &parent)->transform();
    Transform& last = engine.CreateObject("last", &parent)->transform();
    first.SetLocalScale(glm::vec3(0.0f));
    last.SetLocalScale(glm::vec3(0.0f));
    host->StartRoutine(Helper::FadeIn(glm::vec3(2.0f), &parent, 0.2f));
    Frames(5);
    EXPECT_EQ(last.localScale(), glm::vec3(2.0f));
    // The children take turns: the first one has not been touched while the last one grew to full
    // size.
    EXPECT_EQ(first.localScale(), glm::vec3(0.0f));
    Frames(5);
    EXPECT_EQ(first.localScale(), glm::vec3(2.0f));
}

TEST_F(HelperTest, RoutinesStopWhenTheirObjectIsDestroyed)
{
    Transform& t = Make("t");
    engine::RoutineHandle handle = host->StartRoutine(Helper::MovetoPoint(&t, {5, 0, 0}, 1.0f));
    engine.Destroy(&t.object());
    Frames(3);
    EXPECT_FALSE(handle.running());
}

TEST_F(HelperTest, ARoutineStartedAfterItsObjectIsGoneEndsWithoutTouchingIt)
{
    Transform& t = Make("t");
    // Building the routine does not move anything yet; its body first runs inside StartRoutine. By
    // then the transform is gone, so the routine must check for that before its first write.
    engine::Routine late = Helper::MovetoPoint(&t, {5, 0, 0}, 1.0f);
    engine.DestroyImmediately(&t.object());
    engine.Step(0.1f);
    EXPECT_FALSE(host->StartRoutine(std::move(late)).running());
}

// One signature serves the different helpers, and each case ignores the arguments it has no use
// for. The lambdas capture nothing, so they convert to this plain function pointer.
struct ArcCase {
    const char* name;
    engine::Routine (*make)(Transform& mover, Transform& target, glm::vec3 end);
};

// Each arc is given odd frame times and must land on its end value exactly.
class ArcEndTest : public HelperTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcEndTest, EndsExactlyOnTheEndValue)
{
    const glm::vec3 end{3.1f, 0.7f, -2.3f};
    Transform& mover = Make("mover", {-1.3f, 0.2f, 0.9f});
    Transform& target = Make("target", end);
    host->StartRoutine(GetParam().make(mover, target, end));
    // The steps add up to 0.243 s after four and 0.343 s after five, so the 0.3 s duration ends in
    // the middle of a frame. The sixth step leaves room for the hand arc, which needs one more
    // frame to finish. The comparison is exact, so a curve value that is merely close would fail.
    for (float dt : {0.013f, 0.07f, 0.05f, 0.11f, 0.1f, 0.1f}) engine.Step(dt);
    EXPECT_EQ(mover.position(), end);
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcEndTest,
    ::testing::Values(
        ArcCase{"PointWithRising",
                [](Transform& m, Transform&, glm::vec3 e) { return Helper::MovetoPointWithRising(&m, e, 0.3f); }},
        ArcCase{"MovingObjectWithRising",
                [](Transform& m, Transform& t, glm::vec3) {
                    return Helper::MovetoMovingObjectWithRising(&m, &t, 0.3f);
                }},
        ArcCase{"PlayerHand",
                [](Transform& m, Transform&, glm::vec3 e) {
                    return Helper::MovetoPlayerHandWithRising(&m, e, 0.3f, true);
                }},
        ArcCase{"Point", [](Transform& m, Transform&, glm::vec3 e) { return Helper::MovetoPoint(&m, e, 0.3f); }}),
    [](const ::testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.name); });

TEST(TransformExtension, SettersReplaceOneAxisOrAll)
{
    Engine engine;
    Transform& t = engine.CreateObject("t")->transform();
    t.SetLocalPosition({5, 7, 9});
    game::TransformExtension::SetLocalPosY(t, 2);
    EXPECT_EQ(t.localPosition(), glm::vec3(5, 2, 9));
    game::TransformExtension::SetOnlyLocalPosY(t, 2);
    // The Only variant sets the other two axes to zero, where SetLocalPosY kept 5 and 9.
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 2, 0));
    game::TransformExtension::SetScale(t, 1, 2, 3);
    game::TransformExtension::SetLocalScaleZ(t, 7);
    EXPECT_EQ(t.localScale(), glm::vec3(1, 2, 7));
    game::TransformExtension::ResetScale(t);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    game::TransformExtension::SetOnlyLocalEulerY(t, 90);
    EXPECT_LT(glm::distance(t.localEulerAngles(), glm::vec3(0, 90, 0)), 1e-3f);
    game::TransformExtension::SetActive(t, false);
    EXPECT_FALSE(t.object().activeSelf());
}

}  // namespace
