/*
 * Checks when coroutine routines and delayed calls run, and what stops them. Each test builds its
 * own engine, starts routines on a component and advances time with Step, while the routines
 * append to a log or counter owned by the test. Comparing that log after each step shows which
 * frame a routine resumed in. The stopping tests also check that the engine keeps no routine
 * active once its owner is disabled, deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using engine::Engine;
using engine::Routine;

class Host : public engine::Component {};

// Needs one resume per frame counted: with 2 it logs step0 at the start, step1 on the first resume
// and end on the second. The coroutine keeps a reference to the log, which must therefore exist
// whenever it is resumed.
Routine Counter(std::vector<std::string>& log, int frames)
{
    for (int i = 0; i < frames; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await engine::NextFrame();
    }
    log.push_back("end");
}

TEST(RoutineBasics, FirstStepRunsInsideStartAndOneStepPerFrame)
{
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Counter(log, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1"}));
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "end"}));
}

Routine WaitThenLog(std::vector<std::string>& log, double seconds)
{
    co_await engine::WaitSeconds(seconds);
    log.push_back("done");
}

// The step of 0.1f is slightly above 0.1, so three of them reach 0.3. A wait of 0.25 is not met at
// 0.2 and ends on the third frame, and a wait of zero still takes one frame.
TEST(RoutineBasics, WaitSecondsResumesOnTheFirstFrameAtTheDeadlineAndNeverTheSameFrame)
{
    struct Case {
        double wait;
        float dt;
        int framesUntilDone;
    };
    for (const Case c : {Case{0.3, 0.1f, 3}, Case{0.0, 0.1f, 1}, Case{0.25, 0.1f, 3}, Case{1.0, 1.0f / 60.0f, 60}}) {
        Engine engine;
        Host* host = engine.CreateObject("host")->AddComponent<Host>();
        std::vector<std::string> log;
        host->StartRoutine(WaitThenLog(log, c.wait));
        int frames = 0;
        // The cap turns a routine that fails to resume into a failed comparison instead of an
        // endless loop.
        while (log.empty() && frames < 1000) {
            engine.Step(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST(RoutineBasics, ScaledWaitsHoldWhilePausedAndUnscaledRunOn)
{
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(WaitThenLog(log, 0.2));
    // The log is passed as a parameter, not captured: the lambda object is gone after this
    // statement, while the suspended coroutine lives on and would be left with dangling captures.
    host->StartRoutine([](std::vector<std::string>& l) -> Routine {
        co_await engine::WaitUnscaled(0.2);
        l.push_back("unscaled");
    }(log));
    engine.mutableTime().paused = true;
    // Half a second of unscaled time passes, enough for either wait, so the missing entry is due
    // to the pause alone.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
}

Routine Nested(std::vector<std::string>& log)
{
    log.push_back("outer-begin");
    co_await Counter(log, 1);
    log.push_back("outer-end");
}

// The inner routine's first step runs at once, inside the start of the outer one. When it ends,
// the outer one goes on in the same frame.
TEST(RoutineBasics, AwaitingARoutineRunsItNestedAndResumesWhenItEnds)
{
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Nested(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "step0"}));
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "step0", "end", "outer-end"}));
}

TEST(RoutineStopping, StopsWhenOwnerIsDisabledDestroyedOrStoppedByHandle)
{
    enum class How { DisableComponent, DeactivateObject, Destroy, Handle, StopAll };
    for (const How how : {How::DisableComponent, How::DeactivateObject, How::Destroy, How::Handle, How::StopAll}) {
        Engine engine;
        engine::Object* o = engine.CreateObject("host");
        Host* host = o->AddComponent<Host>();
        std::vector<std::string> log;
        // Left alone, this routine would have logged four entries after three steps, so at most
        // two proves it was cut short. The second is allowed because a deferred destroy may let
        // one more frame run.
        engine::RoutineHandle handle = host->StartRoutine(Counter(log, 10));
        EXPECT_TRUE(handle.running());
        switch (how) {
        case How::DisableComponent: host->SetEnabled(false); break;
        case How::DeactivateObject: o->SetActive(false); break;
        case How::Destroy: engine.Destroy(o); break;
        case How::Handle: handle.Stop(); break;
        case How::StopAll: host->StopAllRoutines(); break;
        }
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        EXPECT_FALSE(handle.running()) << static_cast<int>(how);
        EXPECT_LE(log.size(), 2u) << static_cast<int>(how);
        EXPECT_EQ(engine.routines().activeCount(), 0u);
    }
}

// The log stays empty although Counter was called: creating a routine runs none of its body until
// it is started.
TEST(RoutineStopping, AnInactiveComponentCannotStartARoutine)
{
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    host->SetEnabled(false);
    std::vector<std::string> log;
    EXPECT_FALSE(host->StartRoutine(Counter(log, 1)).running());
    EXPECT_TRUE(log.empty());
}

// Starts a counting routine from its wake.
class WakeStarter : public engine::Component {
public:
    // Static because the component is created and woken inside AddComponent, before a test could
    // set a member on it. Tests must point it at a log first.
    static std::vector<std::string>* log;

protected:
    void Wake() override { StartRoutine(Counter(*log, 2)); }
};
std::vector<std::string>* WakeStarter::log = nullptr;

TEST(RoutineStarting, ARoutineStartedInWakeRunsFromTheFirstFrame)
{
    Engine engine;
    std::vector<std::string> log;
    WakeStarter::log = &log;
    engine.CreateObject("host")->AddComponent<WakeStarter>();
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "end"}));
}

// Step0 shows that Wake could start the routine although its component is disabled. The next frame
// must not continue it.
TEST(RoutineStarting, ARoutineStartedInTheWakeOfADisabledComponentStopsWithIt)
{
    Engine engine;
    std::vector<std::string> log;
    WakeStarter::log = &log;
    engine::Object* o = engine.CreateObject("host");
    o->SetActive(false);
    o->AddComponent<WakeStarter>()->SetEnabled(false);
    o->SetActive(true);
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST(DelayedCalls, CallAfterAndCallEveryFollowScaledTimeAndStopWithTheirOwner)
{
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    int after = 0;
    int every = 0;
    // Due at 0.25, so it fires on the third step and does not repeat.
    host->CallAfter(0.25f, [&] { ++after; });
    host->CallEvery(0.1f, 0.2f, [&] { ++every; });
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);  // t = 0.6
    EXPECT_EQ(after, 1);
    EXPECT_EQ(every, 3);  // at 0.1, 0.3, 0.5
    host->SetEnabled(false);
    // Left running, the repeating call would have fired three more times by t = 1.2.
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_EQ(every, 3);
}

}  // namespace
