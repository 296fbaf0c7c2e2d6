// A hiring spot against a stand-in worker: how often the worker is started,
// put to sleep and woken, the one countdown per spot, and the sleep warning.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/systems/worker/worker_controller.h"
#include "game/systems/worker/worker_manager.h"
#include "game/systems/worker/worker_texts.h"
#include "game/systems/worker/worker_wake_zone.h"
#include "game/utilities/events.h"
#include "stand_in_player.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
const glm::vec3 kAway{20.0f, 0.0f, 20.0f};

// Counts calls where a flag would not do: a second start of a worker that is already running would
// otherwise go unnoticed.
class CountingWorker : public engine::Component, public game::IWorker {
public:
    void StartWorker(engine::Animator*) override { ++starts; }
    void StopWorker() override { ++stops; }
    void SleepWorker() override { ++sleeps; }
    void WakeUpWorker() override { ++wakes; }
    int starts = 0, stops = 0, sleeps = 0, wakes = 0;
};

class HiringSpotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Object* office = engine.CreateObject("Office");
        // Kept off until the warning is assigned, so that the manager does not become active
        // without it.
        office->SetActive(false);
        warning = engine.CreateObject("Warning", &office->transform());
        manager = office->AddComponent<game::WorkerManager>();
        manager->workerSleepWarning.Reset(warning);
        office->SetActive(true);
        player = game_testing::MakeStandInPlayer(engine, kAway);
    }

    struct Spot {
        game::WorkerController* spot = nullptr;
        CountingWorker* worker = nullptr;
    };

    Spot MakeSpot(const std::string& name, glm::vec3 at, float priceMoney = 100.0f)
    {
        engine::Object* station = engine.CreateObject(name + "Station");
        // The whole station is put together while it is off, so the spot comes alive with its
        // name, prices, model and zones already in place.
        station->SetActive(false);
        station->transform().SetPosition(at);
        Spot made;
        made.worker = engine.CreateObject("Desk", &station->transform())->AddComponent<CountingWorker>();
        engine::Object* model = engine.CreateObject("Worker", &station->transform());
        model->AddComponent<engine::Animator>();
        engine::Object* o = engine.CreateObject("HiringSpot", &station->transform());
        engine.CreateObject("Marker", &o->transform());
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = glm::vec3(1.8f, 2.0f, 1.8f);
        engine::Object* wake = engine.CreateObject("WakeZone", &o->transform());
        auto* wakeVolume = wake->AddComponent<engine::BoxCollider>();
        wakeVolume->isTrigger = true;
        // As large as the hiring zone, so a single step onto the spot enters both.
        wakeVolume->size = zone->size;
        wake->AddComponent<game::WorkerWakeZone>();
        made.spot = o->AddComponent<game::WorkerController>();
        made.spot->workerAttributes.workerModel.Reset(&model->transform());
        made.spot->workerAttributes.workerName = name;
        made.spot->workerAttributes.priceMoney = priceMoney;
        made.spot->workerAttributes.priceTicket = 2.0f;
        station->SetActive(true);
        engine.Step(kDt);
        return made;
    }

    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest whole number of frames. Without it, a quotient such as
        // 5.9999 would be cut down to 5 and the run would be one frame short.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) engine.Step(kDt);
    }
    void Hire(const Spot& s, bool permanent)
    {
        // The purchase names a worker, not a spot, so each spot with that name answers it. The
        // wait after it lets the model get into place, which is when the hired time begins to
        // count.
        game::Events::WorkerPurchaseEvent.Raise(s.spot->workerAttributes.workerName, permanent);
        Run(game::WorkerController::kModelSeconds + 0.05f);
    }
    // The player steps onto the spot, and off again a moment later.
    void Slap(const Spot& s)
    {
        player->transform().SetPosition(s.spot->transform().position());
        Run(0.1f);
        player->transform().SetPosition(kAway);
        Run(0.1f);
    }

    engine::Engine engine;
    game::WorkerManager* manager = nullptr;
    engine::Object* warning = nullptr;
    engine::Object* player = nullptr;
};

TEST_F(HiringSpotTest, AnExtensionLengthensTheHireWithoutStartingTheWorkerAgain)
{
    const Spot s = MakeSpot("clerk", {0, 0, 0});
    Hire(s, false);
    Run(10.0f);
    // Of the time bought, 0.05 s passed in the first Hire, 10 s in the run and 0.55 s in this
    // call. That makes 10.6 s, so 480 - 10.6 = 469.4 s should be left.
    Hire(s, false);
    EXPECT_EQ(s.worker->starts, 1);
    // Counting from the model in place, 0.5 s after the first purchase.
    EXPECT_NEAR(s.spot->remainingTime, 2 * 240.0f - 10.0f - 0.6f, 0.1f);
    Hire(s, true);
    EXPECT_EQ(s.worker->starts, 1) << "turning permanent starts no second loop either";
    EXPECT_TRUE(s.spot->isPermanentPurchase);
}

TEST_F(HiringSpotTest, ATemporaryHireEndsOnTimeStopsTheWorkerAndSavesAtOnce)
{
    const Spot s = MakeSpot("clerk", {0, 0, 0});
    Hire(s, false);
    // Hire has already used 0.05 s, so 239.05 s are gone after this run and 0.95 s are left. The
    // next second ends the hire.
    Run(239.0f);
    EXPECT_TRUE(s.spot->isActive);
    Run(1.0f);
    EXPECT_FALSE(s.spot->isActive);
    EXPECT_EQ(s.worker->stops, 1);
    const auto record = manager->LoadWorker("clerk");
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->IsWorking);
    EXPECT_EQ(record->RemainingTime, 0.0f);
    Hire(s, false);
    EXPECT_EQ(s.worker->starts, 2) << "a new hire after the end starts the worker again";
    EXPECT_NEAR(s.spot->remainingTime, 240.0f, 0.1f);
}

TEST_F(HiringSpotTest, AFreeSpotHiresItselfForGoodAtStart)
{
    // A price of 0.5 already counts as free. No purchase is raised in this test; the spot hires
    // the worker itself.
    const Spot s = MakeSpot("clerk", {0, 0, 0}, 0.5f);
    Run(0.6f);
    EXPECT_TRUE(s.spot->isActive);
    EXPECT_TRUE(s.spot->isPermanentPurchase);
    EXPECT_EQ(s.worker->starts, 1);
    ASSERT_TRUE(manager->LoadWorker("clerk").has_value());
    EXPECT_TRUE(manager->LoadWorker("clerk")->IsPermanent);
}

TEST_F(HiringSpotTest, ARestoredRecordThatIsNotWorkingKeepsNoTime)
{
    // Saved before the spot exists, so the spot finds the record when it starts. If the 37.5 s
    // were kept, the hire below would begin at 277.5 s and not at 240 s.
    manager->SaveWorker("clerk", false, 37.5f, false);
    const Spot s = MakeSpot("clerk", {0, 0, 0});
    EXPECT_FALSE(s.spot->isActive);
    EXPECT_EQ(s.spot->remainingTime, 0.0f);
    Hire(s, false);
    EXPECT_NEAR(s.spot->remainingTime, 240.0f, 0.1f);
}

TEST_F(HiringSpotTest, APermanentDeskWorkerSleepsOnceAndWakesOnTheWakeUpTimeline)
{
    const Spot s = MakeSpot("clerk", {0, 0, 0});
    Hire(s, true);
    Hire(s, true);
    // The countdown from the first hire would be at about 180.1 s by the end of this run, the one
    // from the second at about 179.55 s. A worker asleep here means the first was still running.
    Run(179.5f);
    EXPECT_FALSE(s.spot->isSleeping) << "a second start restarts the one countdown";
    Run(1.0f);
    EXPECT_TRUE(s.spot->isSleeping);
    EXPECT_EQ(s.worker->sleeps, 1);
    EXPECT_TRUE(warning->activeSelf());

    // The player stays on the spot for the rest of the test, yet the worker falls asleep again at
    // the end. Stepping onto the spot wakes a worker; standing there does not keep it awake.
    player->transform().SetPosition(s.spot->transform().position());
    Run(0.7f);
    EXPECT_FALSE(s.spot->isSleeping);
    EXPECT_EQ(s.worker->wakes, 0) << "the worker resumes 0.8 s after the slap";
    Run(0.2f);
    EXPECT_EQ(s.worker->wakes, 1);
    EXPECT_FALSE(warning->activeSelf());
    Run(178.0f);
    EXPECT_FALSE(s.spot->isSleeping) << "a new sleep countdown runs from the slap";
    Run(2.0f);
    EXPECT_TRUE(s.spot->isSleeping);
}

TEST_F(HiringSpotTest, WithTwoSleepersWakingOneKeepsTheWarningAndTheCountNeverGoesNegative)
{
    const Spot a = MakeSpot("clerk", {0, 0, 0});
    const Spot b = MakeSpot("officer", {6, 0, 0});
    Hire(a, true);
    Hire(b, true);
    Run(181.0f);
    ASSERT_TRUE(a.spot->isSleeping && b.spot->isSleeping);
    EXPECT_EQ(manager->sleepingWorkerCount, 2);
    Slap(a);
    EXPECT_TRUE(warning->activeSelf());
    Slap(b);
    EXPECT_FALSE(warning->activeSelf());
    // Nobody is asleep at this point. If the count dropped to -1, the next sleeper would only
    // bring it back to 0 and the warning would stay hidden.
    manager->WorkerSlapped();
    EXPECT_EQ(manager->sleepingWorkerCount, 0);
    manager->WorkerStartedSleeping();
    EXPECT_TRUE(warning->activeSelf()) << "the next sleeper shows the warning again";
}

TEST_F(HiringSpotTest, TwoSpotsWithOneNameReactToOnePurchase)
{
    const Spot a = MakeSpot("clerk", {0, 0, 0});
    const Spot b = MakeSpot("clerk", {6, 0, 0});
    Hire(a, false);
    EXPECT_TRUE(a.spot->isActive && b.spot->isActive);
    // Records are kept by worker name, so the two spots share one.
    EXPECT_EQ(manager->saveData().workers.size(), 1u);
}

struct CountdownCase {
    const char* name;
    float seconds;
    const char* shown;
};

class CardCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CardCountdownTest, ShowsFlooredMinutesAndSeconds)
{
    // Minutes are not split into hours, so 6000 s reads 100:00. Fractions are dropped, not
    // rounded: 37.9 s reads 00:37. Flooring -0.01 would give -1, so a time just below zero has to
    // be held at 00:00.
    EXPECT_EQ(game::WorkerTexts::Countdown(GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, CardCountdownTest,
                         ::testing::Values(CountdownCase{"FourMinutes", 240.0f, "04:00"},
                                           CountdownCase{"HundredMinutes", 6000.0f, "100:00"},
                                           CountdownCase{"FractionDropped", 37.9f, "00:37"},
                                           CountdownCase{"LastFrameBelowZero", -0.01f, "00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
