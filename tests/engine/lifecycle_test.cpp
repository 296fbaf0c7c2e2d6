/*
 * Pins down the order in which components receive their callbacks as objects are activated,
 * stepped and destroyed, and how frame time is clamped and scaled. A Recorder appends a tagged
 * entry per callback to a shared journal, which the fixture points at its own log, and the tests
 * compare that log with the expected sequence. Components are mostly added to inactive objects,
 * because activation is what wakes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using engine::Engine;
using engine::Object;

// Set by the fixture for the length of one test; while it is null, recorders write nothing.
std::vector<std::string>* journal = nullptr;

// Writes every callback it receives to the shared journal.
class Recorder : public engine::Component {
public:
    std::string tag = "r";
    bool destroySelfOnWake = false;

protected:
    void Wake() override
    {
        Log("wake");
        // The request comes from inside the wake callback, before the component has been enabled.
        if (destroySelfOnWake) engine().Destroy(&object());
    }
    void OnEnabled() override { Log("enable"); }
    void Start() override { Log("start"); }
    void Update() override { Log("update"); }
    void LateStep() override { Log("late"); }
    void OnDisabled() override { Log("disable"); }
    void OnDestroyed() override { Log("destroy"); }

private:
    void Log(const char* what)
    {
        if (journal) journal->push_back(tag + ":" + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // Runs before the fixture's members are destroyed, so callbacks made during the engine's own
    // teardown are not recorded.
    void TearDown() override { journal = nullptr; }

    Recorder* Add(Object* o, const std::string& tag)
    {
        // Callers add to inactive objects, so the tag is set before the wake.
        auto* r = o->AddComponent<Recorder>();
        r->tag = tag;
        return r;
    }

    std::vector<std::string> log;
    Engine engine;
};

TEST_F(LifecycleTest, CallbacksRunInContractOrderAcrossFrames)
{
    Object* o = engine.CreateObject("o");
    o->SetActive(false);
    Add(o, "a");
    o->SetActive(true);
    engine.Step(0.1f);
    engine.Step(0.1f);
    engine.Destroy(o);
    engine.Step(0.1f);
    // Three steps give three update and late pairs, with start only in the first. The object
    // destroyed before the third step still gets its full frame, and disable and destroy close it.
    const std::vector<std::string> expected = {"a:wake",   "a:enable", "a:start",  "a:update", "a:late",
                                               "a:update", "a:late",   "a:update", "a:late",   "a:disable",
                                               "a:destroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, DeactivatingAnAncestorDisablesAndReactivatingEnablesWithoutSecondWakeOrStart)
{
    Object* parent = engine.CreateObject("parent");
    Object* child = engine.CreateObject("child", &parent->transform());
    child->SetActive(false);
    Add(child, "c");
    child->SetActive(true);
    engine.Step(0.1f);
    log.clear();
    parent->SetActive(false);
    engine.Step(0.1f);
    parent->SetActive(true);
    // The step taken while the parent is inactive adds nothing, and no step follows the
    // reactivation, so both entries come straight from the SetActive calls.
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(LifecycleTest, ComponentsOnInactiveObjectsWakeOnlyWhenFirstActivated)
{
    Object* o = engine.CreateObject("o");
    o->SetActive(false);
    Add(o, "a");
    engine.Step(0.1f);
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:wake", "a:enable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmptyAfter)
{
    Object* o = engine.CreateObject("o");
    engine::Ref<Object> handle(o);
    engine.Destroy(o);
    EXPECT_TRUE(handle);
    // The name lookup already skips an object that awaits destruction, although handles to it stay
    // valid until the step ends.
    EXPECT_EQ(engine.Find("o"), nullptr);
    engine.Step(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.liveObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingDuringWakeStopsThere)
{
    Object* o = engine.CreateObject("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->tag = "d";
    // Must be set before activation, as the wake reads it.
    r->destroySelfOnWake = true;
    o->SetActive(true);
    engine.Step(0.1f);
    // No enable or start follows the wake, and no disable precedes the destroy, because the
    // component was never enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"d:wake", "d:destroy"}));
}

TEST_F(LifecycleTest, DestroyRunsEveryDisableOfTheSubtreeBeforeAnyDestroy)
{
    Object* parent = engine.CreateObject("parent");
    parent->SetActive(false);
    Add(parent, "p");
    Object* child = engine.CreateObject("child", &parent->transform());
    Add(child, "c");
    parent->SetActive(true);
    engine.Step(0.1f);
    log.clear();
    engine.Destroy(parent);
    engine.Step(0.1f);
    const auto end = log.end();
    const auto firstDestroy = std::find_if(log.begin(), end, [](const std::string& s) { return s.ends_with(":destroy"); });
    const auto lastDisable = std::find_if(log.rbegin(), log.rend(), [](const std::string& s) { return s.ends_with(":disable"); });
    ASSERT_NE(firstDestroy, end);
    ASSERT_NE(lastDisable, log.rend());
    // The base of the reverse iterator points one past the last disable. Two updates and two late
    // steps come first, then disables at 4 and 5 and destroys from 6, so the test reads 6 < 7. A
    // disable after the first destroy would push the left side past the limit.
    EXPECT_LT(std::distance(log.begin(), lastDisable.base()), std::distance(log.begin(), firstDestroy) + 1);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled)
{
    Object* o = engine.CreateObject("o");
    o->SetActive(false);
    auto* r = Add(o, "a");
    r->SetEnabled(false);
    o->SetActive(true);
    engine.Step(0.1f);
    // A component disabled in advance still wakes with its object; enable and start wait until it
    // is switched on.
    EXPECT_EQ(log, (std::vector<std::string>{"a:wake"}));
    r->SetEnabled(true);
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:wake", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, KeptObjectsSurviveWhileOthersOfTheSceneGo)
{
    Object* kept = engine.CreateObject("kept");
    Object* child = engine.CreateObject("child", &kept->transform());
    // Asked of the child, but it takes effect on the whole tree: the parent's scene becomes -1 and
    // the child stays beneath it.
    engine.KeepAcrossScenes(child);
    EXPECT_EQ(kept->scene(), -1);
    EXPECT_EQ(engine.Find("kept/child"), child);
}

TEST(Time, FrameTimeIsClampedAndScaled)
{
    Engine engine;
    engine.mutableTime().timeScale = 0.5f;
    // The step is clamped first and scaled second, so the unscaled delta is the maximum and the
    // scaled one half of it.
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, engine::FrameTime::kMaxDeltaTime);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, engine::FrameTime::kMaxDeltaTime * 0.5f);
    engine.mutableTime().paused = true;
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.0f);
    // Pausing stops scaled time only: the 0.1 s step is under the clamp and is added in full to
    // the unscaled total.
    EXPECT_NEAR(engine.time().unscaledTime, engine::FrameTime::kMaxDeltaTime + 0.1, 1e-6);
}

}  // namespace
