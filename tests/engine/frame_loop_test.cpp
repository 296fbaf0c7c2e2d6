/*
 * Steps the engine while a component destroys, toggles and adds others from inside a chosen phase,
 * and checks that the frame still calls each survivor once. Counters write their calls into a
 * table owned by the fixture, the Meddler runs a callback in the phase it is armed for, and the
 * parameterised test repeats the same scenario per phase. A last test reads the sizes of the
 * engine's update lists as components are enabled, disabled and destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/tweens/transform_tweens.h"

namespace {

using engine::Engine;
using engine::Object;

constexpr float kDt = 1.0f / 60.0f;

struct Calls {
    int updates = 0;
    int lateSteps = 0;
    bool destroyed = false;
    bool calledAfterDestroy = false;
};

// Counts its calls in a table that outlives it.
class Counter : public engine::Component {
public:
    std::map<int, Calls>* table = nullptr;
    int id = 0;

protected:
    void Update() override { Touch().updates += 1; }
    void LateStep() override { Touch().lateSteps += 1; }
    void OnDestroyed() override { (*table)[id].destroyed = true; }

private:
    // Goes through operator[], so a counter gets a table entry on its first call. The number of
    // entries is therefore the number of counters that were called since the last clear.
    Calls& Touch()
    {
        Calls& calls = (*table)[id];
        if (calls.destroyed) calls.calledAfterDestroy = true;
        return calls;
    }
};

// The order must match the name table in PhaseName, which is indexed by the enum's value.
enum class Phase { Start, Physics, Update, Routines, Tweens, LateStep, Destroy };

// Changes the component list from inside the phase it is armed for.
class Meddler : public engine::Component {
public:
    Phase phase = Phase::Update;
    bool armed = false;
    std::function<void()> meddle;

    void TriggerStay(engine::Collider&) override { MeddleIn(Phase::Physics); }

protected:
    void Start() override
    {
        MeddleIn(Phase::Start);
        // The routine waits a frame before its first chance to meddle, so the test's warm-up step
        // must have run Start before the Routines case is armed.
        StartRoutine(EveryFrame());
    }
    void Update() override { MeddleIn(Phase::Update); }
    void LateStep() override { MeddleIn(Phase::LateStep); }
    void OnDestroyed() override { MeddleIn(Phase::Destroy); }

private:
    engine::Routine EveryFrame()
    {
        for (;;) {
            co_await engine::NextFrame();
            MeddleIn(Phase::Routines);
        }
    }
    void MeddleIn(Phase now)
    {
        if (!armed || now != phase) return;
        // Disarmed before the callback runs, so it happens once even if the callback leads back
        // into the same phase or the phase returns next frame.
        armed = false;
        meddle();
    }
};

class FrameLoopTest : public ::testing::TestWithParam<Phase> {
protected:
    Counter* AddCounter(const std::string& name)
    {
        Object* o = engine.CreateObject(name);
        // Kept inactive until the table and id are set, because the callbacks dereference the
        // table pointer and would otherwise find it null.
        o->SetActive(false);
        auto* c = o->AddComponent<Counter>();
        c->table = &calls;
        c->id = nextId++;
        o->SetActive(true);
        return c;
    }

    // Declared before the engine and so destroyed after it: a callback made while the engine is
    // torn down still finds the table.
    std::map<int, Calls> calls;
    int nextId = 0;
    Engine engine;
};

// Counters before and after the meddler in creation order: the phase destroys
// one on each side at once, switches one off and on, and adds a new one.
TEST_P(FrameLoopTest, SurvivesEveryChangeToTheComponentListAndCallsEachComponentOnce)
{
    const Phase phase = GetParam();
    std::vector<Counter*> before;
    for (int i = 0; i < 3; ++i) before.push_back(AddCounter("before" + std::to_string(i)));
    Object* host = engine.CreateObject("host");
    host->SetActive(false);
    auto* meddler = host->AddComponent<Meddler>();
    meddler->phase = phase;
    // Both box colliders keep their default placement and so overlap, which gives the Meddler its
    // TriggerStay during physics.
    host->AddComponent<engine::BoxCollider>()->isTrigger = true;
    engine.CreateObject("body")->AddComponent<engine::BoxCollider>();
    std::vector<Counter*> after;
    for (int i = 0; i < 3; ++i) after.push_back(AddCounter("after" + std::to_string(i)));
    // In the Start case the host stays inactive through the warm-up step, since its Start would
    // otherwise be spent before the callback is armed.
    if (phase != Phase::Start) host->SetActive(true);
    engine.Step(kDt);
    // Drops the warm-up counts, so the limits below apply to the one frame under test.
    calls.clear();

    engine::Ref<Counter> earlyVictim(before[1]);
    engine::Ref<Counter> lateVictim(after[1]);
    // The ids are copied now because the victims are gone when the results are read. With three
    // counters on each side the early victim is 1, the late one 4 and the toggled one 3.
    const int earlyId = before[1]->id;
    const int lateId = after[1]->id;
    const int toggledId = after[0]->id;
    Object* toggled = &after[0]->object();
    bool meddled = false;
    meddler->meddle = [&] {
        meddled = true;
        engine.DestroyImmediately(&earlyVictim->object());
        engine.DestroyImmediately(&lateVictim->object());
        // Immediate destruction must empty the handles inside the callback, not at the end of the
        // frame.
        EXPECT_FALSE(earlyVictim);
        EXPECT_FALSE(lateVictim);
        toggled->SetActive(false);
        toggled->SetActive(true);
        AddCounter("newcomer");
    };
    meddler->armed = true;
    if (phase == Phase::Start) host->SetActive(true);
    // The tween lasts 0.001 s, less than one step of about 0.0167 s, so it completes in the next
    // Step. Its completion calls the callback directly, since the Meddler has no method that runs
    // in the tween phase.
    if (phase == Phase::Tweens) engine::ScaleTo(host->transform(), glm::vec3(2.0f), 0.001f).OnComplete([&] {
        meddler->armed = false;
        meddler->meddle();
    });
    // Only queued here; OnDestroyed, and with it the callback, runs during the Step that follows.
    if (phase == Phase::Destroy) engine.Destroy(meddler);
    engine.Step(kDt);
    // Without this the checks below could pass on a frame in which nothing was changed.
    ASSERT_TRUE(meddled);

    for (const auto& [id, c] : calls) {
        SCOPED_TRACE("counter " + std::to_string(id));
        EXPECT_FALSE(c.calledAfterDestroy);
        // Victims and the newcomer may be called once or not at all, depending on whether the
        // phase comes before or after their turn, so for them only the upper limit holds.
        EXPECT_LE(c.updates, 1);
        EXPECT_LE(c.lateSteps, 1);
        const bool victim = id == earlyId || id == lateId;
        // AddCounter increments nextId after use, so the latest id is nextId - 1: seven counters
        // were made and the newcomer is 6.
        const bool newcomer = id >= nextId - 1;
        if (!victim && !newcomer) {
            EXPECT_EQ(c.updates, 1);
            EXPECT_EQ(c.lateSteps, 1);
        }
    }
    // Looked up directly because the loop sees only counters that have an entry. One that was
    // never called would read 0 here and fail.
    EXPECT_EQ(calls[toggledId].updates, 1);
    EXPECT_TRUE(calls[earlyId].destroyed);
    EXPECT_TRUE(calls[lateId].destroyed);

    calls.clear();
    engine.Step(kDt);
    // Seven counters made less two destroyed leaves five, and the newcomer must now be called like
    // the rest.
    EXPECT_EQ(calls.size(), 5u);
    for (const auto& [id, c] : calls) {
        SCOPED_TRACE("counter " + std::to_string(id));
        EXPECT_EQ(c.updates, 1);
        EXPECT_EQ(c.lateSteps, 1);
    }
}

std::string PhaseName(const ::testing::TestParamInfo<Phase>& info)
{
    static const char* const names[] = {"Start", "Physics", "Update", "Routines", "Tweens", "LateStep", "Destroy"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Phases, FrameLoopTest,
                         ::testing::Values(Phase::Start, Phase::Physics, Phase::Update, Phase::Routines,
                                           Phase::Tweens, Phase::LateStep, Phase::Destroy),
                         PhaseName);

// Overrides no callback, so it must appear in neither list.
class Idle : public engine::Component {};

class Updater : public engine::Component {
protected:
    void Update() override {}
};

TEST(UpdateLists, HoldOnlyLiveStartedComponentsThatUpdate)
{
    Engine engine;
    Object* o = engine.CreateObject("o");
    auto* updater = o->AddComponent<Updater>();
    o->AddComponent<Idle>();
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(engine.updatingCount(), 1u);
    EXPECT_EQ(engine.lateSteppingCount(), 0u);
    updater->SetEnabled(false);
    // Read without a step in between: disabling takes the component off the list at once, and so
    // does deactivating its object below.
    EXPECT_EQ(engine.updatingCount(), 0u);
    updater->SetEnabled(true);
    EXPECT_EQ(engine.updatingCount(), 1u);
    o->SetActive(false);
    EXPECT_EQ(engine.updatingCount(), 0u);
    o->SetActive(true);
    // This destruction is deferred, so the count is read only after the next step.
    engine.Destroy(o);
    engine.Step(kDt);
    EXPECT_EQ(engine.updatingCount(), 0u);
}

}  // namespace
