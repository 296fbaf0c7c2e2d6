// Two hours of the game with every station open and every worker hired on
// its spot by the input script, the player otherwise idle but for rounds
// that wake the sleeping desk workers: every station keeps working, the
// piles grow, no passenger or staff member is stuck and the pool stays whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "app/game_session.h"
#include "app/hub_progress.h"
#include "app/input_script.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "game/managers/money_manager.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/station_report.h"
#include "game/systems/toilet_cleaner/toilet_cleaner_controller.h"
#include "game/systems/vehicle/vehicle_controller.h"
#include "game/systems/vehicle_cleaner/vehicle_cleaner_controller.h"
#include "game/systems/worker/walking_staff.h"

namespace {

using game::MaintenanceVehicleController;
using nlohmann::json;

constexpr double kRunSeconds = 7200.0;
// A coarse frame keeps two hours short, under the sanitizers too.
constexpr float kFrameSeconds = 0.05f;
// Desk workers fall asleep 180 s after they are woken: the player's round
// of the desks comes sooner.
constexpr double kWakeRoundSeconds = 150.0;
// The last hire, the marine worker's, is pressed at 109 s.
constexpr double kHiredBy = 112.0;
// A bay waits at most a worker's poll, walk and oiling; legs last 8 s and
// repairs at most 8 s.
constexpr double kBayPhaseBound = 30.0;
constexpr double kStaffStateBound = 60.0;
constexpr double kPassengerStateBound = 300.0;
constexpr int kZones = 10;
const char* const kStations[] = {"Register", "Xray", "Vehicle", "Toilets", "Taxi", "Maintenance"};
const char* const kDesks[] = {"Register", "Xray", "Taxi"};
// Idle states last as long as there is no work.
const char* const kIdleStates[] = {"WorkerMaintenanceStandingState", "VehicleCleanerStandingState",
                                   "ToiletCleanerEmptyState"};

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

// How long each walking staff member has shown its present state.
struct StaffWatch {
    engine::Ref<game::WalkingStaff> member;
    std::string state;
    double since = 0.0;
};

void BuyEveryZoneWithMoneyForEveryHire(engine::Prefs& prefs)
{
    for (int zone = 0; zone < kZones; ++zone) prefs.SetInt("BuyControllerID:1-" + std::to_string(zone), 100000);
    for (const auto& [key, value] : hub_progress::kTutorialEnded) prefs.SetInt(key, value);
    prefs.SetInt("MoneyBalance", 5000);
    prefs.Save();
}

std::string SpotOf(const char* station) { return std::string("Game/Stations/") + station + "/HiringSpot"; }

// Each spot hired for good with money, then rounds of the desks' spots,
// resting at the spawn point between them.
json Script()
{
    json steps = json::array();
    double at = 8.0;
    for (const char* station : kStations) {
        steps.push_back({{"at", at}, {"walkTo", SpotOf(station)}, {"within", 0.3}});
        at += 16.0;
        steps.push_back({{"at", at}, {"press", std::string("HUD/Hire/") + station + "/Money"}});
        at += 1.0;
    }
    for (at = kHiredBy; at < kRunSeconds - 60.0; at += kWakeRoundSeconds) {
        double step = at;
        for (const char* desk : kDesks) {
            steps.push_back({{"at", step}, {"walkTo", SpotOf(desk)}, {"within", 0.3}});
            step += 12.0;
        }
        steps.push_back({{"at", step}, {"walkTo", "Game/Points/Spawn"}, {"within", 1}});
    }
    return steps;
}

bool IsIdle(const std::string& state)
{
    for (const char* idle : kIdleStates)
        if (state == idle) return true;
    return false;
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

class StaffedHubRun : public ::testing::Test {
protected:
    void Watch(engine::Engine& engine)
    {
        bays = AllInScene<MaintenanceVehicleController>(engine);
        for (const auto& member : AllInScene<game::WalkingStaff>(engine)) staff.push_back({member, "", 0.0});
    }
    // Stays from before the last hire do not count.
    void Check(double now)
    {
        const double watched = now - kHiredBy;
        const game::ObjectPooling* pool = game::ObjectPooling::instance.get();
        ASSERT_NE(pool, nullptr);
        if (poolSize == 0) poolSize = pool->ownedClientCount();
        ASSERT_EQ(pool->ownedClientCount(), poolSize);
        for (const auto& owned : pool->ownedClients()) {
            ASSERT_TRUE(owned) << "a pooled passenger is gone";
            const game::RegisterClientController& client = *owned;
            if (!client.currentState || client.IsIn(client.EmptyState)) continue;
            passenger.Note(std::min(client.timeInState(), watched), client.currentState->Name());
        }
        for (const auto& bay : bays) {
            ASSERT_TRUE(bay) << "a bay is gone";
            bayPhase.Note(std::min<double>(bay->phaseSeconds(), watched), PhaseName(bay->phase()));
        }
        for (StaffWatch& watch : staff) {
            ASSERT_TRUE(watch.member) << "a staff member is gone";
            const std::string state = watch.member->StaffStateName();
            if (state != watch.state) {
                watch.state = state;
                watch.since = now;
            }
            if (!IsIdle(state)) staffState.Note(now - watch.since, state);
        }
    }

    size_t poolSize = 0;
    std::vector<engine::Ref<MaintenanceVehicleController>> bays;
    std::vector<StaffWatch> staff;
    Longest passenger;
    Longest bayPhase;
    Longest staffState;
};

TEST_F(StaffedHubRun, TwoHoursKeepEveryStationWorkingAndNobodyStuck)
{
    testing_support::TempDir dir;
    app::Options options;
    options.contentDir = CONCOURSE_CONTENT_DIR;
    options.dataDir = dir.path();
    app::GameSession session(options);
    engine::Engine& engine = session.engine();
    engine.Get<engine::Device>().SetLogEnabled(false);
    BuyEveryZoneWithMoneyForEveryHire(engine.Get<engine::Prefs>());
    app::InputScript::LoadResult script = app::InputScript::Parse(Script());
    ASSERT_EQ(script.error, "");
    session.Begin();

    while (engine.time().time < kRunSeconds) {
        ASSERT_EQ(script.script.ApplyDue(engine, engine.time().time), "");
        session.Step(kFrameSeconds);
        const double now = engine.time().time;
        if (now < kHiredBy) continue;
        if (bays.empty()) Watch(engine);
        Check(now);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(poolSize, 24u);
    EXPECT_EQ(bays.size(), 2u);
    EXPECT_EQ(staff.size(), 3u) << "the toilet cleaner, the vehicle cleaner and the marine worker";
    EXPECT_LE(passenger.seconds, kPassengerStateBound) << "a passenger stuck in " << passenger.what;
    EXPECT_LE(bayPhase.seconds, kBayPhaseBound) << "a bay stuck " << bayPhase.what;
    EXPECT_LE(staffState.seconds, kStaffStateBound) << "a staff member stuck in " << staffState.what;

    const json report = session.Report();
    for (const json& member : report["staff"]) {
        EXPECT_TRUE(member["working"]) << member;
        EXPECT_TRUE(member["permanent"]) << member;
    }
    int stallsCleaned = 0;
    int patchesCleaned = 0;
    for (engine::Component* c : engine.components()) {
        if (const auto* t = dynamic_cast<const game::ToiletCleanerController*>(c)) stallsCleaned += t->cleaned();
        if (const auto* v = dynamic_cast<const game::VehicleCleanerController*>(c)) patchesCleaned += v->cleaned();
    }
    EXPECT_GT(stallsCleaned, 50);
    EXPECT_GT(patchesCleaned, 50);
    const game::VehicleController* vehicle = game::FindInScene<game::VehicleController>();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_GT(vehicle->trips(), 30);
    // Two bays, each a batch of about 40 to 90 s: well over a hundred oilings in two hours.
    EXPECT_GT(report["maintenance"]["oiled"].get<int>(), 100);
    EXPECT_GT(report["maintenance"]["repaired"].get<int>(), report["maintenance"]["oiled"].get<int>());
    for (const char* station : kStations) {
        const engine::Object* pile = engine.Find(std::string("Game/Stations/") + station + "/MoneyPile");
        ASSERT_NE(pile, nullptr) << station;
        EXPECT_GT(pile->GetComponent<game::MoneyManager>()->paidOut(), 0) << station << "'s pile grows";
    }
}

}  // namespace
