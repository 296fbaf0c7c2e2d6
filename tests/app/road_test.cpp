// The passengers' whole road in the real game: the opening script played
// with every buy zone already bought, headless, watching every passenger.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../engine/temp_dir.h"
#include "app/game_session.h"
#include "app/hub_progress.h"
#include "app/input_script.h"
#include "engine/storage/prefs.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/register_controller.h"
#include "game/systems/register/station_report.h"
#include "game/systems/taxi/taxi_register_controller.h"
#include "game/systems/vehicle/vehicle_controller.h"
#include "game/systems/wait_area/wait_area_controller.h"
#include "game/systems/wait_area/wait_area_manager.h"

namespace {

using game::RegisterClientController;

constexpr double kRunSeconds = 300.0;
// Longest stay in one state anywhere but a hall seat or the register queue:
// a passenger on board waits for the vehicle to fill, up to two rounds of
// the player's cycle of desks, piles and patches.
constexpr double kStateBound = 120.0;
// A seat is held until the vehicle, cleaned once a round, comes back for it.
constexpr double kSeatBound = 150.0;
// Paid in full: the zones' prices in the game scene (build index 1).
const std::map<std::string, int> kBoughtZones = {{"BuyControllerID:1-0", 25},
                                                 {"BuyControllerID:1-1", 35},
                                                 {"BuyControllerID:1-2", 40},
                                                 {"BuyControllerID:1-3", 120},
                                                 {"BuyControllerID:1-4", 400},
                                                 {"BuyControllerID:1-5", 600}};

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

bool IsSeated(const RegisterClientController& client, const game::WaitAreaManager* hall)
{
    if (!hall) return false;
    for (const auto& block : hall->blocks())
        if (block && game::Contains(block->clients, &client)) return true;
    return false;
}

TEST(Road, TheOpeningWithEveryZoneBoughtKeepsEveryPassengerMovingAndThePoolWhole)
{
    testing_support::TempDir dir;
    app::Options options;
    options.contentDir = CONCOURSE_CONTENT_DIR;
    options.dataDir = dir.path();
    app::GameSession session(options);
    auto& prefs = session.engine().Get<engine::Prefs>();
    for (const auto& [key, price] : kBoughtZones) prefs.SetInt(key, price);
    for (const auto& [key, value] : hub_progress::kTutorialEnded) prefs.SetInt(key, value);
    prefs.Save();
    app::InputScript::LoadResult script =
        app::InputScript::Load(std::string(CONCOURSE_CONTENT_DIR) + "/scripts/first-minutes.json");
    ASSERT_EQ(script.error, "");
    session.Begin();

    Longest onTheRoad;
    Longest seated;
    size_t poolSize = 0;
    int vehicleTrips = 0;
    for (long long frame = 0; frame * options.dt < kRunSeconds; ++frame) {
        ASSERT_EQ(script.script.ApplyDue(session.engine(), session.engine().time().time), "");
        session.Step(options.dt);
        const game::ObjectPooling* pool = game::ObjectPooling::instance.get();
        if (!pool) continue;
        if (poolSize == 0) poolSize = pool->ownedClientCount();
        ASSERT_EQ(pool->ownedClientCount(), poolSize);
        const game::WaitAreaManager* hall = game::WaitAreaManager::Instance.get();
        const game::RegisterController* reg = game::FindInScene<game::RegisterController>();
        // The opening never serves the taxi stand: its queue waits as the register's does.
        const game::TaxiRegisterController* taxi = game::TaxiRegisterController::instance.get();
        for (const auto& owned : pool->ownedClients()) {
            ASSERT_TRUE(owned) << "a pooled passenger is gone";
            const RegisterClientController& client = *owned;
            if (!client.currentState || client.IsIn(client.EmptyState)) continue;
            if (reg && !reg->isWorkerOn && game::Contains(reg->clients, &client)) continue;
            if (taxi && !taxi->isWorkerOn && game::Contains(taxi->clients, &client)) continue;
            const std::string state = client.currentState->Name();
            if (IsSeated(client, hall)) seated.Note(client.timeInState(), state);
            else onTheRoad.Note(client.timeInState(), state);
        }
        if (const game::VehicleController* vehicle = game::FindInScene<game::VehicleController>())
            vehicleTrips = vehicle->trips();
    }
    EXPECT_EQ(poolSize, 24u);
    EXPECT_LE(onTheRoad.seconds, kStateBound) << "stuck in " << onTheRoad.what;
    EXPECT_LE(seated.seconds, kSeatBound) << "seated for good";
    EXPECT_GE(vehicleTrips, 2) << "the road ran";
    const nlohmann::json hallReport = session.Report()["stations"]["hall"];
    EXPECT_GT(hallReport["boardedFromSeats"].get<int>(), 0);
    EXPECT_GT(session.Report()["stations"]["toilets"]["uses"].get<int>(), 0) << "passengers took the side trips";
    EXPECT_GT(session.Report()["stations"]["taxi"]["queue"].get<int>(), 0);
}

}  // namespace
