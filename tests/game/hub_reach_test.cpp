// The places in the hub that someone must walk to, checked when the game
// scene loads: one the navigation mesh does not lead to is a load error that
// names it, so a staff member can never be left idle by the floor plan.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "../engine/temp_dir.h"
#include "app/hub_progress.h"
#include "engine/core/engine.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "game/systems/buy/buy_controller.h"

namespace {

using nlohmann::json;

json& Child(json& node, const std::string& name)
{
    for (json& child : node["children"])
        if (child.value("name", "") == name) return child;
    throw std::runtime_error("no child " + name);
}

struct OutOfReachCase {
    const char* name;
    const char* file;
    std::function<void(json&)> edit;
    // What the load error must say: the object's path and what is out of reach.
    const char* where;
    const char* what;
    friend void PrintTo(const OutOfReachCase& c, std::ostream* os) { *os << c.name; }
};

class HubReach : public ::testing::TestWithParam<OutOfReachCase> {
protected:
    static engine::EngineOptions Folders(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir)
    {
        engine::EngineOptions o;
        o.contentDir = contentDir;
        o.dataDir = dataDir;
        return o;
    }
    // Loads the game scene; the load error's text, or "" when it loads.
    static std::string LoadError(engine::Engine& engine)
    {
        try {
            engine.Get<engine::Scenes>().Load(1);
        } catch (const engine::ContentLoadError& e) {
            return e.what();
        }
        return {};
    }
    testing_support::TempDir dir;
};

// Bought stations add their desks and seats to the mesh, so the hub is
// checked fresh and again with every zone bought.
TEST_F(HubReach, EveryPlaceStaffWalkToInTheHubIsReachedFreshAndWithEveryZoneBought)
{
    engine::Engine engine(Folders(CONCOURSE_CONTENT_DIR, dir.path()));
    ASSERT_EQ(LoadError(engine), "");
    int zones = 0;
    for (engine::Component* c : engine.components())
        if (const auto* zone = dynamic_cast<const game::BuyController*>(c)) {
            engine.Get<engine::Prefs>().SetInt(zone->Key(), zone->buyPrice);
            ++zones;
        }
    EXPECT_EQ(zones, 7);
    for (const auto& [key, value] : hub_progress::kTutorialEnded) engine.Get<engine::Prefs>().SetInt(key, value);
    EXPECT_EQ(LoadError(engine), "");
    // The tutorial shows what it holds back as the first frame starts.
    engine.Step(1.0f / 60.0f);
    const auto* maintenance = engine.Find("Game/Stations/Maintenance");
    ASSERT_NE(maintenance, nullptr);
    EXPECT_TRUE(maintenance->activeInHierarchy()) << "the zones' stations are open";
}

TEST_P(HubReach, APlaceMovedOutOfReachIsALoadErrorNamingIt)
{
    const std::filesystem::path content = dir.path() / "content";
    std::filesystem::copy(CONCOURSE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    json j = json::parse(std::ifstream(content / GetParam().file));
    GetParam().edit(j);
    std::ofstream(content / GetParam().file) << j.dump(1);
    engine::Engine engine(Folders(content, dir.path() / "data"));
    const std::string error = LoadError(engine);
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().what), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be walked to on the navigation mesh from the passengers' spawn (Game/Points/Spawn)"),
              std::string::npos)
        << error;
}

// Each is lifted 40 m above the floor, out of the mesh's reach whichever way it faces.
INSTANTIATE_TEST_SUITE_P(
    Places, HubReach,
    ::testing::Values(
        OutOfReachCase{"ABay", "templates/stations/maintenance.json",
                       [](json& j) { Child(j, "Bay1")["position"] = {2.5, 40, 4}; },
                       "Game/Stations/Maintenance/Bay1: MaintenanceVehicleController", "the bay at"},
        OutOfReachCase{"AStallDoor", "templates/stations/toilets.json",
                       [](json& j) { Child(Child(j, "Stall2"), "DoorPoint")["position"] = {0, 40, 2.4}; },
                       "Game/Stations/Toilets/Stall2: ToiletController", "the door point (frontDoorPos) at"},
        OutOfReachCase{"AStaffHome", "scenes/game.json",
                       [](json& j) {
                           json& stations = Child(j["objects"][1], "Stations");
                           for (json& station : stations["children"])
                               if (station.value("template", "") == "templates/stations/maintenance.json")
                                   station["children"][0]["position"] = {-1.5, 40, 0};
                       },
                       "Game/Stations/Maintenance/HiringSpot/Worker: WorkerMaintenanceController", "its home at"},
        OutOfReachCase{"TheToiletAttendantsPost", "templates/stations/toilets.json",
                       [](json& j) { Child(j, "Attendant")["position"] = {7.5, 40, 1}; },
                       "Game/Stations/Toilets/Attendant: ToiletWorkerController", "its base post at"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
