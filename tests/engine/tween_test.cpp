/*
 * Drives tweens, sequences and easing curves through an engine stepped by hand, and compares the
 * values frame by frame with numbers that can be worked out on paper. Making a tween writes
 * nothing; values change only when the engine steps or when a tween is completed by a call. The
 * engine keeps a tween running even if the test drops its handle. Getters, setters and callbacks
 * refer to locals of the test, so those must outlive the last step that can reach them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tweens/easing.h"
#include "engine/tweens/sequence.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/value_tween.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using glm::vec3;

// The fixture's tweens last whole multiples of this, so a duration of 0.2 ends on the second
// frame. Another step length would shift the frame numbers expected throughout.
constexpr float kDt = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    engine::Transform& MakeTransform(const char* name = "thing") { return engine.CreateObject(name)->transform(); }
    // A linear 0 -> end tween of `value`, easy to read frame by frame.
    Tween Linear(float& value, float end, float duration, engine::TweenTarget target = {})
    {
        // Both functions hold a reference to the caller's variable: the getter supplies the start,
        // the setter receives each new value. An empty target leaves the tween without an owner.
        return engine::FloatTo([&value] { return value; }, [&value](float v) { value = v; }, end, duration,
                               std::move(target))
            .SetEase(Ease::Linear);
    }
    long long frame() const { return engine.time().frameCount; }

    engine::Engine engine;
};

TEST_F(TweenTest, MoveToEndsExactlyOnTheEndAndCompletesOnceAfterTheStep)
{
    engine::Transform& t = MakeTransform();
    const vec3 end(1.3f, -2.7f, 0.1f);
    int completions = 0;
    Tween tween = engine::MoveTo(t, end, 0.5f).OnComplete([&] { ++completions; });

    Steps(1);
    // The default curve is out-quad: 0.2 of the time covers 0.36 of the way.
    EXPECT_NEAR(t.position().x, end.x * 0.36f, 1e-5f);
    // After four of five frames out-quad has covered 0.96 of the way, so the end must not be
    // reached yet.
    Steps(3);
    EXPECT_NE(t.position(), end);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.isActive());

    Steps(1);
    EXPECT_EQ(t.position(), end);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_FALSE(tween.isActive());
    // Further steps must neither run the callback again nor leave the finished tween among the
    // active ones.
    Steps(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.Get<engine::Tweens>().activeCount(), 0u);
}

TEST_F(TweenTest, ZeroDurationWritesTheEndOnItsFirstStep)
{
    float value = 2.0f;
    int completions = 0;
    Linear(value, 7.0f, 0.0f).OnComplete([&] { ++completions; });
    // Even a tween without length waits for a step before it writes.
    EXPECT_EQ(value, 2.0f);
    Steps(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KeepsRunningOnAnInactiveObject)
{
    engine::Object* object = engine.CreateObject("hidden");
    // Being inactive does not stop a tween, unlike being destroyed, which drops it.
    object->SetActive(false);
    engine::ScaleTo(object->transform(), 3.0f, 0.2f);
    Steps(2);
    EXPECT_EQ(object->transform().localScale(), vec3(3.0f));
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the enum by number, so InOutBounce has to stay its last value for every curve to be
    // covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
        // Times outside 0 to 1 are held to the nearer end.
        EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Easing, CurvesHaveTheirKnownShapes)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and in-out-quad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    // An in-curve mirrors its out-curve: in-bounce at 0.5 is 1 - 0.765625. The back curves leave
    // the range from 0 to 1 on their way, so a tween's value may pass beyond its start or end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},                       {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCountTheirPasses)
{
    struct Case {
        LoopType type;
        std::vector<float> frames;
    };
    // Two passes of two frames each. The frame on the border shows the end of the first pass, 10,
    // not the start of the second. After that Restart begins again from 0 while Yoyo runs back.
    // The fifth frame shows that the value then rests.
    const Case cases[] = {
        {LoopType::Restart, {5.0f, 10.0f, 5.0f, 10.0f, 10.0f}},
        {LoopType::Yoyo, {5.0f, 10.0f, 5.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        int completions = 0;
        Linear(value, 10.0f, 0.2f).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Steps(1);
            EXPECT_NEAR(value, c.frames[i], 1e-4f) << "frame " << i;
        }
        // The callback belongs to the whole tween and not to each pass.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoLandsExactlyBackOnTheStart)
{
    float value = 0.25f;
    Linear(value, 9.0f, 0.3f).SetEase(Ease::InOutBack).SetLoops(2, LoopType::Yoyo);
    Steps(6);
    // Compared exactly: the last write has to be the captured start itself, free of rounding, even
    // with a curve that overshoots.
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, LoopingForeverNeverCompletes)
{
    float value = 0.0f;
    int completions = 0;
    // A loop count of -1 sets no limit; the 100 frames below cover more than 33 passes of three
    // frames.
    Tween tween = Linear(value, 1.0f, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Steps(100);
    EXPECT_TRUE(tween.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd)
{
    for (const bool complete : {false, true}) {
        float value = 0.0f;
        int completions = 0;
        Tween tween = Linear(value, 10.0f, 0.4f).OnComplete([&] { ++completions; });
        Steps(1);
        tween.Kill(complete);
        EXPECT_FALSE(tween.isActive());
        EXPECT_EQ(tween.isComplete(), complete);
        // One of four frames brings the linear tween to 2.5. Completing writes the end and runs
        // the callback within Kill itself, before another step.
        const float expected = complete ? 10.0f : 2.5f;
        EXPECT_NEAR(value, expected, 1e-5f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        Steps(5);
        EXPECT_NEAR(value, expected, 1e-5f);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweenTest, KillTweensOfTouchesOnlyThatTarget)
{
    engine::Transform& a = MakeTransform("a");
    engine::Transform& b = MakeTransform("b");
    int completions = 0;
    engine::MoveTo(a, vec3(4, 0, 0), 0.4f).OnComplete([&] { ++completions; });
    engine::ScaleTo(a, 2.0f, 0.4f).OnComplete([&] { ++completions; });
    engine::MoveTo(b, vec3(0, 4, 0), 0.4f);
    Steps(1);

    // Tweens are matched by the transform they act on, whether they move or scale it, and the
    // result is the number killed. With true they jump to their ends first.
    EXPECT_EQ(engine::KillTweensOf(&a, true), 2);
    EXPECT_EQ(a.position(), vec3(4, 0, 0));
    EXPECT_EQ(a.localScale(), vec3(2.0f));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(engine::KillTweensOf(&a), 0);

    Steps(3);
    EXPECT_EQ(b.position(), vec3(0, 4, 0));
}

TEST_F(TweenTest, KillTweensOfAnOwnerMatchesValueTweens)
{
    engine::Object* owner = engine.CreateObject("owner");
    float value = 0.0f;
    // A value tween has no transform to be found by, so the object is passed along as its target.
    // It is killed before any step and never writes.
    Tween tween = Linear(value, 1.0f, 0.4f, owner);
    EXPECT_EQ(engine::KillTweensOf(owner), 1);
    EXPECT_FALSE(tween.isActive());
    Steps(2);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, DestroyedTargetDropsTheTweenWithoutCallback)
{
    engine::Object* object = engine.CreateObject("doomed");
    float weight = 0.0f;
    int completions = 0;
    Tween move = engine::MoveTo(object->transform(), vec3(5, 0, 0), 0.3f).OnComplete([&] { ++completions; });
    Tween blend = Linear(weight, 1.0f, 0.3f, object).OnComplete([&] { ++completions; });
    // A sequence whose only tween loses its target has to end too, instead of staying active.
    engine::Sequence sequence = engine::MakeSequence().Append(engine::JumpTo(object->transform(), vec3(1), 1, 1, 0.3f));
    engine.Destroy(object);
    // Destroying takes effect at the end of the frame; the tween drops after it.
    Steps(1);
    // The tween may still write during the frame in which the object goes, so the value is
    // recorded here and only has to stay put afterwards.
    const float weightAtDestroy = weight;
    Steps(5);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(blend.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(weight, weightAtDestroy);
    EXPECT_FALSE(sequence.isActive());
}

TEST_F(TweenTest, SequencePlaysAppendJoinIntervalAndCallbackInOrder)
{
    float a = 0.0f;
    float b = 0.0f;
    long long callbackFrame = -1;
    long long completeFrame = -1;
    // The two joined tweens share the time from 0 to 0.2, so Join adds no length. The interval
    // lasts until 0.4, where the callback sits, and the last tween runs until 0.6: six frames in
    // all.
    engine::Sequence sequence = engine::MakeSequence()
                                    .Append(Linear(a, 1.0f, 0.2f))
                                    .Join(Linear(b, 1.0f, 0.2f))
                                    .AppendInterval(0.2f)
                                    .AppendCallback([&] { callbackFrame = frame(); })
                                    .Append(Linear(a, 3.0f, 0.2f))
                                    .OnComplete([&] { completeFrame = frame(); });
    EXPECT_NEAR(sequence.duration(), 0.6f, 1e-6f);

    Steps(1);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    Steps(1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    Steps(1);
    // Moved by someone else: the last tween starts from here when reached.
    a = 5.0f;
    Steps(1);
    // Frame 4 ends at 0.4, exactly at the callback, and the last tween has only just begun, so the
    // value is still 5.
    EXPECT_EQ(callbackFrame, 4);
    EXPECT_NEAR(a, 5.0f, 1e-5f);
    Steps(1);
    // Halfway from 5 to 3; a start captured when the sequence was built would give another value.
    EXPECT_NEAR(a, 4.0f, 1e-5f);
    EXPECT_EQ(completeFrame, -1);
    Steps(1);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(completeFrame, 6);
    EXPECT_EQ(callbackFrame, 4);
    EXPECT_FALSE(sequence.isActive());
}

TEST_F(TweenTest, SequenceLoopsRewindTheirTweensToTheCapturedStart)
{
    struct Case {
        LoopType type;
        std::vector<float> frames;
    };
    // The second Restart pass begins from the 0 captured in the first. Captured anew it would
    // start at 4 and stay there, showing 4 instead of 2 on the third frame.
    const Case cases[] = {
        {LoopType::Restart, {2.0f, 4.0f, 2.0f, 4.0f}},
        {LoopType::Yoyo, {2.0f, 4.0f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        int calls = 0;
        engine::MakeSequence()
            .AppendCallback([&] { ++calls; })
            .Append(Linear(value, 4.0f, 0.2f))
            .SetLoops(2, c.type);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Steps(1);
            EXPECT_NEAR(value, c.frames[i], 1e-4f) << "frame " << i;
        }
        // Fired at the start of each forward pass.
        EXPECT_EQ(calls, c.type == LoopType::Restart ? 2 : 1);
    }
}

TEST_F(TweenTest, CompletingASequenceRunsItToTheEndWithItsCallbacks)
{
    float a = 0.0f;
    float b = 0.0f;
    int calls = 0;
    engine::Sequence sequence = engine::MakeSequence()
                                    .Append(Linear(a, 1.0f, 0.2f).OnComplete([&] { ++calls; }))
                                    .AppendCallback([&] { ++calls; })
                                    .Append(Linear(b, 2.0f, 0.2f))
                                    .OnComplete([&] { ++calls; });
    Steps(1);
    // Called after one of four frames, with the second tween not yet begun. The rest is caught up
    // within the call, and the three callbacks, of the first tween, the sequence's middle and its
    // end, run once each.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(sequence.isComplete());
    Steps(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, SequenceOwnsItsTweensAndRefusesSharedOnes)
{
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 0.2f);
    engine::Sequence first = engine::MakeSequence().AppendInterval(0.2f).Append(tween);
    // The tween already belongs to the first sequence, so this one stays empty and has no length.
    engine::Sequence second = engine::MakeSequence().Append(tween);
    EXPECT_EQ(second.duration(), 0.0f);
    Steps(2);
    // The tween waits for its sequence instead of stepping on its own.
    EXPECT_EQ(value, 0.0f);
    // The interval used up the first two frames; these two play the tween.
    Steps(2);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, JumpLandsOnItsEndEvenWhenMovedMeanwhile)
{
    engine::Transform& t = MakeTransform();
    const vec3 end(4, 0, 2);
    // One arc of height 2 over a straight way at y 0: halfway through, x is 2 of 4 and y is at the
    // top.
    engine::JumpTo(t, end, 2.0f, 1, 0.4f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-5f);

    // The next x is 3 and not something near 100, because each position is worked out from the
    // captured start and the end, not added to where the transform stands.
    t.SetPosition(vec3(100, 100, 100));
    Steps(1);
    EXPECT_NEAR(t.position().x, 3.0f, 1e-5f);
    Steps(1);
    EXPECT_EQ(t.position(), end);
}

TEST_F(TweenTest, JumpHopsTheGivenNumberOfArcs)
{
    engine::Transform& t = MakeTransform();
    // Start and end are the same point, so only the hops show. Each takes two of the four frames,
    // with its top after the first and its landing after the second.
    engine::JumpTo(t, vec3(0), 1.0f, 2, 0.4f);
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        heights.push_back(t.position().y);
    }
    EXPECT_NEAR(heights[0], 1.0f, 1e-5f);
    EXPECT_NEAR(heights[1], 0.0f, 1e-5f);
    EXPECT_NEAR(heights[2], 1.0f, 1e-5f);
    EXPECT_EQ(heights[3], 0.0f);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsToTheStart)
{
    engine::Transform& t = MakeTransform();
    const vec3 start(1, 2, 3);
    t.SetPosition(start);
    engine::ShakePosition(t, 1.0f, 0.5f, 10);
    // One frame away from the start is enough, since a shake may pass through it.
    bool moved = false;
    // These are nine of the shake's ten frames; the offset stays within the strength of 0.5, and
    // the tenth frame must land exactly on the start.
    for (int i = 0; i < 9; ++i) {
        Steps(1);
        moved = moved || t.position() != start;
        EXPECT_LE(glm::distance(t.position(), start), 0.5f + 1e-5f);
    }
    EXPECT_TRUE(moved);
    Steps(1);
    EXPECT_EQ(t.position(), start);
}

TEST(TweenShake, SameSeedShakesTheSameWay)
{
    // Builds a new engine for each call, so two runs have nothing in common but the seed, and
    // reads the position after 0.3 of 1 second, while the shake is still going.
    const auto shakeAt = [](unsigned long long seed) {
        engine::EngineOptions options;
        options.seed = seed;
        engine::Engine e(options);
        engine::Transform& t = e.CreateObject("shaken")->transform();
        engine::ShakePosition(t, 1.0f);
        for (int i = 0; i < 3; ++i) e.Step(0.1f);
        return t.position();
    };
    EXPECT_EQ(shakeAt(7), shakeAt(7));
    EXPECT_NE(shakeAt(7), shakeAt(8));
}

TEST_F(TweenTest, RotateTakesTheShortestWay)
{
    engine::Transform& t = MakeTransform();
    const vec3 end(0, 350, 0);
    engine::RotateTo(t, end, 0.2f).SetEase(Ease::Linear);
    Steps(1);
    // From 0 to 350 the short way is 10 degrees backwards; half of that is -5, which reads as 355.
    EXPECT_NEAR(t.eulerAngles().y, 355.0f, 1e-2f);
    Steps(1);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), engine::QuatFromEuler(end))), 1.0f, 1e-6f);
}

TEST_F(TweenTest, UnscaledTweensRunWhilePaused)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Linear(scaled, 1.0f, 0.2f);
    // Passing true puts the tween on unscaled time, which goes on while the engine is paused.
    Linear(unscaled, 1.0f, 0.2f).SetUpdate(true);
    engine.mutableTime().paused = true;
    Steps(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, DelayedTweenCapturesItsStartWhenItBegins)
{
    float value = 0.0f;
    Linear(value, 10.0f, 0.2f).SetDelay(0.2f);
    Steps(1);
    // Changed during the delay, so the start must be 4 and not 0; halfway from 4 to 10 is the 7
    // expected below.
    value = 4.0f;
    Steps(1);
    EXPECT_EQ(value, 4.0f);
    Steps(1);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, LaterMadeTweenWinsOnOneProperty)
{
    engine::Transform& t = MakeTransform();
    engine::MoveTo(t, vec3(10, 0, 0), 0.2f);
    // Aimed at the same property over the same frames, so the order of making decides where the
    // transform ends up.
    engine::MoveTo(t, vec3(-10, 0, 0), 0.2f);
    Steps(2);
    EXPECT_EQ(t.position(), vec3(-10, 0, 0));
}

class TweenWaiter : public engine::Component {
public:
    // Taken by value, so the coroutine holds its own handle while suspended and does not depend on
    // a local of the caller.
    engine::Routine AwaitTween(Tween tween)
    {
        co_await engine::WaitForTween(tween);
        resumedFrame = engine().time().frameCount;
    }
    // Stays at -1 as long as the routine is waiting.
    long long resumedFrame = -1;
};

TEST_F(TweenTest, RoutineAwaitingATweenResumesTheFrameAfterItCompletes)
{
    auto* waiter = engine.CreateObject("waiter")->AddComponent<TweenWaiter>();
    long long completedFrame = -1;
    Tween tween = engine::MoveTo(waiter->transform(), vec3(1), 0.2f).OnComplete([&] { completedFrame = frame(); });
    waiter->StartRoutine(waiter->AwaitTween(tween));
    Steps(2);
    EXPECT_EQ(completedFrame, 2);
    // The tween has ended in this frame, yet the code after the wait has not run; it goes on in
    // the next step.
    EXPECT_EQ(waiter->resumedFrame, -1);
    Steps(1);
    EXPECT_EQ(waiter->resumedFrame, 3);
}

}  // namespace
