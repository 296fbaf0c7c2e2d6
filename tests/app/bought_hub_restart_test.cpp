// A hub with every zone bought, started again, against the same hub played
// to that point. A bought zone runs its bought actions in its wake (the
// stations, the menu icons, the rating prompt), so whatever they reach must
// be awake by then; a save killed after the last payment but before the
// zone's actions ran starts the same way.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "../engine/temp_dir.h"
#include "app/scripted_session.h"
#include "engine/core/transform.h"
#include "engine/storage/prefs.h"

namespace {

using nlohmann::json;

const char* const kZones[] = {"Register", "Xray", "Hall", "Vehicle", "Toilets", "Taxi", "Maintenance"};
// Seconds a walk to a zone and its payment take at most.
constexpr double kPerZone = 25.0;
// The offer zones come and go on a cycle of their own from the scene's
// start, and each bay's berth holds whichever ship its own cycle brought.
bool OnItsOwnClock(const engine::Object& o) { return o.path() == "Game/Offers" || o.name() == "ShipParent"; }

// Every object shown: active, not going, not shrunk away.
std::set<std::string> Shown(engine::Engine& engine)
{
    std::set<std::string> out;
    const std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        if (!o.activeInHierarchy() || o.destroyPending() || OnItsOwnClock(o)) return;
        const glm::vec3 scale = o.transform().lossyScale();
        if (std::abs(scale.x) > 0.05f && std::abs(scale.y) > 0.05f) out.insert(o.path());
        for (engine::Transform* child : o.transform().children()) walk(child->object());
    };
    for (engine::Object* root : engine.roots()) walk(*root);
    return out;
}

struct Hub {
    std::set<std::string> shown;
    json report;
};

// The report's members that a start leaves as they were.
json Kept(const json& report)
{
    json kept;
    for (const char* member : {"buyZones", "staff", "upgrades", "inventory", "tutorial", "rating", "skins"})
        kept[member] = report[member];
    return kept;
}

class BoughtHubRestart : public ::testing::Test {
protected:
    // The opening finished, the gift taken and money for every zone.
    static void Finished(engine::Prefs& prefs)
    {
        prefs.SetInt("Tutorial_opening_Step", 20);
        prefs.SetInt("Tutorial_opening_Completed", 1);
        prefs.SetString("GivenMoneyPouch", "true");
        prefs.SetInt("MoneyBalance", 100000);
    }
    static Hub Run(const std::filesystem::path& data, const json& steps, double seconds,
                   const std::function<void(engine::Prefs&)>& before = {})
    {
        testing_support::ScriptedSession session(data);
        if (before) before(session.engine().Get<engine::Prefs>());
        session.Play(steps.dump(), seconds);
        return {Shown(session.engine()), session.Report()};
    }
    static void ExpectSame(const Hub& started, const Hub& played, const char* how)
    {
        for (const std::string& path : played.shown) EXPECT_TRUE(started.shown.count(path)) << how << " hides " << path;
        for (const std::string& path : started.shown) EXPECT_TRUE(played.shown.count(path)) << how << " shows " << path;
        EXPECT_EQ(Kept(started.report), Kept(played.report)) << how;
    }

    testing_support::TempDir played;
    testing_support::TempDir killed;
};

TEST_F(BoughtHubRestart, StartsAsTheHubPlayedToThatPoint)
{
    json steps = json::array();
    double at = 8.0;
    for (const char* zone : kZones) {
        steps.push_back({{"at", at}, {"walkTo", std::string("Game/BuyZones/") + zone}, {"within", 0.3}});
        at += kPerZone;
    }
    const Hub hub = Run(played.path(), steps, at + 5.0, Finished);
    for (const json& zone : hub.report["buyZones"]) ASSERT_TRUE(zone["bought"]) << zone;
    ASSERT_TRUE(hub.report["rating"]["shown"]) << "the vehicle's zone asks for a rating";
    for (const char* icon : {"HUD/Inventory/MenuIcon", "HUD/Calendar/MenuIcon", "HUD/Quests/MenuButton"})
        ASSERT_TRUE(hub.shown.count(icon)) << icon;

    ExpectSame(Run(played.path(), json::array(), 20.0), hub, "a restart");

    // Paid in full, with none of the zones' actions run yet.
    const Hub afterAKill = Run(killed.path(), json::array(), 20.0, [&](engine::Prefs& prefs) {
        Finished(prefs);
        for (const json& zone : hub.report["buyZones"]) prefs.SetInt(zone["key"].get<std::string>(), 100000);
    });
    ExpectSame(afterAKill, hub, "a start after a kill");
}

}  // namespace
