/*
 * Builds a maintenance station in the test engine and lets a test drive it through the player's
 * position and simulated time. `Build` assembles manager, pile and bays under an inactive root,
 * lets `tune` change each bay, then wakes the station and puts the player far off. The stepping
 * helpers move the player in or out of a zone and run frames until a bay reaches a phase. What the
 * game raises meanwhile is collected in `coins` and `announcements`. `Build` has to come before
 * any helper that takes a bay or moves the player.
 */
#pragma once
// Maintenance bays for tests: a manager with its money pile and bays in a
// row along +x, each with the content's boat templates, its vehicle holder,
// bar, signs, hand, hammer and countdown, and its zone; a stand-in player to
// step in and marine workers walking from a home point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/managers/ui_manager.h"
#include "game/systems/maintenance/maintenance_vehicle_controller.h"
#include "game/systems/maintenance/maintenance_vehicle_manager.h"
#include "game/systems/maintenance_worker/worker_maintenance_controller.h"
#include "game/utilities/events.h"
#include "stand_in_player.h"
#include "station_fixture.h"

namespace maintenance_testing {

using game::MaintenanceVehicleController;
using game::WorkerMaintenanceController;
using Phase = MaintenanceVehicleController::Phase;
using station_testing::kDt;
// The bays stand at z = 0 and their zones reach from z = -1 to 1, so this spot lies outside the
// zones however long the row is.
inline const glm::vec3 kFarAway{25.0f, 0.0f, 25.0f};
// Eight units from bay 0: at the 4 units per second of `MakeWorker` a straight walk takes about
// two seconds, well inside the 10 second limits of the tests.
inline const glm::vec3 kWorkerHome{0.0f, 0.0f, -8.0f};

class MaintenanceFixture : public station_testing::StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        // Amounts are summed, so `coins` is the total of the whole test and not the last payment.
        game::Events::MoneyGainingEvent.Add(this, 1, [this](int amount) { coins += amount; });
        game::Events::TutorialEvent.Add(this, 1, [this](const std::string& id) { announcements.push_back(id); });
    }
    void TearDown() override
    {
        // The events outlive the fixture and the handlers capture `this`. Left registered, a
        // payment in a later test would write into a destroyed object. Owner and number have to
        // match those given to `Add`.
        game::Events::MoneyGainingEvent.Remove(this, 1);
        game::Events::TutorialEvent.Remove(this, 1);
    }

    // A manager with `count` bays; each bay is set up by `tune` before it
    // starts. A station not bought stays inactive (`station`) until switched on.
    template <class Tune>
    void Build(int count, Tune tune, bool bought = true)
    {
        engine::Object* root = engine.CreateObject("Maintenance");
        station = root;
        // Kept inactive until pile and bays are complete; otherwise a bay could start before its
        // fields and the changes of `tune` are in place.
        root->SetActive(false);
        manager = root->AddComponent<game::MaintenanceVehicleManager>();
        pile = engine.CreateObject("MoneyPile", &root->transform())->AddComponent<game::MoneyManager>();
        pile->id = "maintenance";
        pile->dropPoint.Reset(Point("Drop", glm::vec3(0, 0, -4), &pile->transform()));
        for (int i = 0; i < count; ++i) {
            bays.push_back(MakeBay(*root, i));
            // The bay already has its full set of parts here, so `tune` only overrides what a test
            // cares about.
            tune(*bays.back());
        }
        root->SetActive(bought);
        player = game_testing::MakeStandInPlayer(engine, kFarAway);
        // Lets the bays start and list themselves before the test looks at them. With `bought`
        // false they stay inactive through this run.
        Run(0.05f);
    }
    void Build(int count = 1)
    {
        Build(count, [](MaintenanceVehicleController&) {});
    }
    // Puts down the marker that the first player oiling would store, so the batch size is drawn
    // instead of being the fixed 2. Call it before the oiling.
    void NotTheFirstTime() { engine.Get<engine::Prefs>().SetInt(MaintenanceVehicleController::kFirstTimeKey, 1); }
    // The argument 1 gives doubled pay: 3 coins become 6.
    void DoubledIncome() { engine.CreateObject("UI")->AddComponent<game::UIManager>()->SetMultiplier(1); }

    void StepIn(const MaintenanceVehicleController* bay)
    {
        // The player is placed, not walked, so the zone notices the entry only in the frames run
        // next.
        player->transform().SetPosition(bay->transform().position());
        Run(kDt * 2);
    }
    void StepOut()
    {
        player->transform().SetPosition(kFarAway);
        Run(kDt * 2);
    }
    // Stands in the zone until the oiling is done.
    void OilAsPlayer(const MaintenanceVehicleController* bay)
    {
        StepIn(bay);
        // A failed ASSERT returns from this helper only; the calling test goes on, with the player
        // still in the zone.
        ASSERT_TRUE(RunUntil([&] { return bay->phase() == Phase::Departing; }, 6.0f));
        StepOut();
    }
    // Until the bay needs oil again.
    bool FinishBatch(const MaintenanceVehicleController* bay, float limit = 120.0f)
    {
        // Call it once an oiling has ended: a bay that is still waiting already meets the
        // condition.
        return RunUntil([&] { return bay->phase() == Phase::WaitingForOil; }, limit);
    }

    WorkerMaintenanceController* MakeWorker(glm::vec3 home = kWorkerHome)
    {
        engine::Object* o = engine.CreateObject("MarineWorker");
        // Inactive while the agent is set up and linked, so the worker wakes with its fields
        // filled and already standing at home.
        o->SetActive(false);
        o->transform().SetPosition(home);
        auto* agent = o->AddComponent<engine::NavAgent>();
        agent->speed = 4.0f;
        agent->acceleration = 0.0f;
        // Smaller than the 0.2 by which the tests let a returned worker be off its home point.
        agent->stoppingDistance = 0.1f;
        engine.CreateObject("Body", &o->transform())->AddComponent<engine::Animator>();
        auto* worker = o->AddComponent<WorkerMaintenanceController>();
        worker->agent.Reset(agent);
        o->SetActive(true);
        engine.Step(kDt);
        return worker;
    }
    static bool IsIn(const WorkerMaintenanceController* w, const game::WorkerMaintenanceBaseState& s)
    {
        // Compares addresses, not types or names, so `s` has to be a state object of the same
        // worker.
        return w->currentState == &s;
    }

    engine::Object* station = nullptr;
    game::MaintenanceVehicleManager* manager = nullptr;
    game::MoneyManager* pile = nullptr;
    // Plain pointers to objects the engine owns. After a test destroys a bay its entry here must
    // not be used again.
    std::vector<MaintenanceVehicleController*> bays;
    engine::Object* player = nullptr;
    std::vector<std::string> announcements;
    int coins = 0;

private:
    MaintenanceVehicleController* MakeBay(engine::Object& root, int index)
    {
        // Zones are 2 wide and 6 apart: bay 0 covers x from -1 to 1 and bay 1 from 5 to 7, so a
        // player in one zone is never in the next.
        const glm::vec3 at{6.0f * static_cast<float>(index), 0.0f, 0.0f};
        engine::Object* o = engine.CreateObject("Bay" + std::to_string(index), &root.transform());
        o->transform().SetPosition(at);
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = {2.0f, 2.0f, 2.0f};
        // With a height of 2 this centre puts the zone between 0 and 2 above the bay's origin,
        // where `StepIn` places the player.
        zone->center = {0.0f, 1.0f, 0.0f};
        auto* bay = o->AddComponent<MaintenanceVehicleController>();
        engine::Transform& t = o->transform();
        bay->vehicleModels = {{"templates/maintenance/repair_ferry.json"}, {"templates/maintenance/repair_trawler.json"}};
        bay->vehicleMaintenanceModels = {{"templates/maintenance/oil_tug.json"}, {"templates/maintenance/oil_launch.json"}};
        engine::Transform* berth = Point("Berth", at + glm::vec3(0, 0, 5), &t);
        // Gets the same coordinates as the berth, its parent. The leg tests read the holder's
        // local z, which is 0 in the berth and `kOutZ` when out, and `Validate` complains once the
        // holder has lost this parent.
        bay->shipParent.Reset(Point("ShipParent", at + glm::vec3(0, 0, 5), berth));
        bay->money = {"templates/collectible_money.json"};
        bay->slider.Reset(engine.CreateObject("Bar", &t)->AddComponent<engine::Slider>());
        bay->waitingVehicleShowcase.Reset(Point("EmptyBay", at + glm::vec3(0, 3, 0), &t));
        bay->counterShowcase.Reset(Point("Counter", at + glm::vec3(0, 3, 1), &t));
        bay->counterText.Reset(engine.CreateObject("Time", bay->counterShowcase.get())->AddComponent<engine::Text>());
        bay->needOilObject.Reset(engine.CreateObject("NeedOil", &t));
        bay->handAnimObject.Reset(engine.CreateObject("Hand", &t));
        bay->hammerObject.Reset(engine.CreateObject("Hammer", &t));
        return bay;
    }
};

}  // namespace maintenance_testing
