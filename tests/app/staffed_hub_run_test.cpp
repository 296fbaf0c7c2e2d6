// Two hours of the game with every station open and every worker on duty,
// the player idle: the bays are oiled and repaired, their pile grows, no bay
// or marine worker is stuck and the pool stays whole.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../engine/temp_dir.h"
#include "app/game_session.h"
#include "engine/storage/prefs.h"
#include "game/managers/money_manager.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/i_worker.h"
#include "game/systems/register/station_report.h"

namespace {

using game::MaintenanceVehicleController;

constexpr double kRunSeconds = 7200.0;
// A coarse frame keeps two hours short, under the sanitizers too.
constexpr float kFrameSeconds = 0.05f;
constexpr double kStaffFrom = 10.0;
// A bay waits at most a worker's poll and walk; a batch of four is four
// legs of 8 s and three repairs of at most 8 s each.
constexpr double kBayPhaseBound = 60.0;
constexpr double kWorkerStateBound = 60.0;
constexpr int kZones = 10;

struct Longest {
    double seconds = 0.0;
    std::string what;
    void Note(double stay, const std::string& state)
    {
        if (stay <= seconds) return;
        seconds = stay;
        what = state;
    }
};

void BuyEveryZone(engine::Prefs& prefs)
{
    for (int zone = 0; zone < kZones; ++zone) prefs.SetInt("BuyControllerID:1-" + std::to_string(zone), 100000);
    prefs.Save();
}

void StartEveryWorker(engine::Engine& engine)
{
    for (engine::Component* c : engine.components())
        if (auto* worker = dynamic_cast<game::IWorker*>(c)) worker->StartWorker(nullptr);
}

template <class T>
std::vector<engine::Ref<T>> AllInScene(engine::Engine& engine)
{
    std::vector<engine::Ref<T>> found;
    for (engine::Component* c : engine.components())
        if (auto* t = dynamic_cast<T*>(c)) found.emplace_back(t);
    return found;
}

const char* PhaseName(MaintenanceVehicleController::Phase phase)
{
    using Phase = MaintenanceVehicleController::Phase;
    switch (phase) {
    case Phase::WaitingForOil: return "waiting for oil";
    case Phase::PlayerOiling: return "player oiling";
    case Phase::WorkerOiling: return "worker oiling";
    case Phase::Departing: return "departing";
    case Phase::Returning: return "returning";
    case Phase::Repairing: return "repairing";
    }
    return "";
}

TEST(StaffedHubRun, TwoHoursKeepEveryStationWorkingAndNobodyStuck)
{
    testing_support::TempDir dir;
    app::Options options;
    options.contentDir = CONCOURSE_CONTENT_DIR;
    options.dataDir = dir.path();
    options.dt = kFrameSeconds;
    app::GameSession session(options);
    BuyEveryZone(session.engine().Get<engine::Prefs>());
    session.Begin();

    bool staffed = false;
    std::vector<engine::Ref<MaintenanceVehicleController>> bays;
    std::vector<engine::Ref<game::WorkerMaintenanceController>> marineWorkers;
    size_t poolSize = 0;
    Longest bayPhase;
    Longest workerState;
    for (long long frame = 0; frame * static_cast<double>(kFrameSeconds) < kRunSeconds; ++frame) {
        session.Step(kFrameSeconds);
        engine::Engine& engine = session.engine();
        if (!staffed && engine.time().time >= kStaffFrom) {
            StartEveryWorker(engine);
            staffed = true;
            bays = AllInScene<MaintenanceVehicleController>(engine);
            marineWorkers = AllInScene<game::WorkerMaintenanceController>(engine);
        }
        const game::ObjectPooling* pool = game::ObjectPooling::instance.get();
        if (!staffed || !pool) continue;
        if (poolSize == 0) poolSize = pool->ownedClientCount();
        ASSERT_EQ(pool->ownedClientCount(), poolSize);
        for (const auto& owned : pool->ownedClients()) ASSERT_TRUE(owned) << "a pooled passenger is gone";
        for (const auto& bay : bays) {
            ASSERT_TRUE(bay) << "a bay is gone";
            bayPhase.Note(bay->phaseSeconds(), PhaseName(bay->phase()));
        }
        // Standing is idle time: it lasts as long as no bay waits.
        for (const auto& worker : marineWorkers) {
            ASSERT_TRUE(worker) << "a marine worker is gone";
            if (worker->currentState != &worker->WorkerStandingState)
                workerState.Note(worker->stateSeconds(), worker->StateName());
        }
    }
    EXPECT_EQ(poolSize, 24u);
    EXPECT_EQ(bays.size(), 2u);
    EXPECT_EQ(marineWorkers.size(), 1u);
    EXPECT_LE(bayPhase.seconds, kBayPhaseBound) << "a bay stuck " << bayPhase.what;
    EXPECT_LE(workerState.seconds, kWorkerStateBound) << "the marine worker stuck " << workerState.what;

    const engine::Object* pileObject = session.engine().Find("Game/Stations/Maintenance/MoneyPile");
    ASSERT_NE(pileObject, nullptr);
    const auto* pile = pileObject->GetComponent<game::MoneyManager>();
    ASSERT_NE(pile, nullptr);
    // The worker's 3 per oiling and 1 per repair, never collected.
    EXPECT_GT(pile->paidOut(), 300);
    const nlohmann::json report = session.Report();
    const nlohmann::json& maintenance = report["maintenance"];
    // Two bays, each a batch of about 40 to 90 s: well over a hundred oilings in two hours.
    EXPECT_GT(maintenance["oiled"].get<int>(), 100);
    EXPECT_GT(maintenance["repaired"].get<int>(), maintenance["oiled"].get<int>());
}

}  // namespace
