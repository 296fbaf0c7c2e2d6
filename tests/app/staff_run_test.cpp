// Hiring staff in whole game runs: an input script walks onto a desk's
// hiring spot and presses the hire panel's buttons, as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "../engine/temp_dir.h"
#include "app/game_process.h"
#include "app/hub_progress.h"
#include "app/scripted_session.h"
#include "engine/ads/ad_service.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "game/systems/toilet_cleaner/toilet_cleaner_controller.h"
#include "game/systems/vehicle_cleaner/vehicle_cleaner_controller.h"

namespace {

// The length of one full hire that the tests count down from: free, ticket and ad hires start at
// this value, and a top-up adds to what is left, so a remaining time above it proves an extension.
constexpr float kHireSeconds = 240.0f;
// The register and the x-ray bought (the x-ray takes the register's passengers).
const std::map<std::string, int> kSeed = {{"BuyControllerID:1-0", 25}, {"BuyControllerID:1-1", 35},
                                          {"MoneyBalance", 1000}, {"TicketBalance", 10}};
// Every station bought, and money for every hire.
const std::map<std::string, int> kEveryStation = {
    {"BuyControllerID:1-0", 25},  {"BuyControllerID:1-1", 35},  {"BuyControllerID:1-2", 40},
    {"BuyControllerID:1-3", 120}, {"BuyControllerID:1-4", 400}, {"BuyControllerID:1-5", 600},
    {"BuyControllerID:1-6", 1000}, {"MoneyBalance", 3000}};

// Onto the register's spot, the presses, then away to the spawn point.
std::string HireScript(const std::string& presses)
{
    // `presses` is pasted in as raw JSON text, so each step in it must bring its own leading
    // comma. Its times belong between 8 and 14 s, after the walk to the spot begins and before the
    // player is sent away.
    return R"([{"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3})" + presses +
           R"(, {"at": 14, "walkTo": "Game/Points/Spawn", "within": 1}])";
}

// What a test needs from a run, copied out because the session and its engine are gone once Play
// returns.
struct StaffRun {
    nlohmann::json report;
    std::map<std::string, bool> shown;
    int tickets = 0;
    int stallsCleaned = 0;
    int patchesCleaned = 0;
};

// Each Play builds a new session over the same `dir`, so a second call within a test acts as a
// restart on the data the first one left. GoogleTest makes a new fixture for every test, so
// nothing carries over between tests.
class StaffRunTest : public ::testing::Test {
protected:
    // Plays `script` for `seconds`; `watch` names objects whose activeInHierarchy is read at the end.
    StaffRun Play(const std::string& script, double seconds, const std::vector<std::string>& watch = {},
             const std::function<void(engine::Engine&)>& before = {})
    {
        testing_support::ScriptedSession session(dir.path());
        engine::Engine& engine = session.engine();
        // Seeded on the first run only: writing the balances again would give back what the
        // earlier run spent and hide what a restart really reads.
        if (!seeded_) {
            for (const auto& [key, value] : seed) engine.Get<engine::Prefs>().SetInt(key, value);
            // Played through: the register's hiring spot shows.
            for (const auto& [key, value] : hub_progress::kTutorialEnded) engine.Get<engine::Prefs>().SetInt(key, value);
            seeded_ = true;
        }
        // Runs after the seeding and before the session begins, so a test can override prefs or
        // set up services ahead of the first frame.
        if (before) before(engine);
        session.Play(script, seconds);
        StaffRun run;
        run.report = session.Report();
        for (const std::string& path : watch) {
            const engine::Object* o = engine.Find(path);
            // An object that does not exist reads as not shown, the same as an inactive one.
            run.shown[path] = o && o->activeInHierarchy();
        }
        // The -1 tells a balance that was never stored from one spent down to 0.
        run.tickets = engine.Get<engine::Prefs>().GetInt("TicketBalance", -1);
        for (engine::Component* c : engine.components()) {
            if (const auto* t = dynamic_cast<const game::ToiletCleanerController*>(c)) run.stallsCleaned += t->cleaned();
            if (const auto* v = dynamic_cast<const game::VehicleCleanerController*>(c)) run.patchesCleaned += v->cleaned();
        }
        return run;
    }
    // The reference points into `run`, which must outlive it. Index 0 is the register's worker, as
    // the first test asserts by name.
    static const nlohmann::json& Register(const StaffRun& run) { return run.report["staff"][0]; }
    nlohmann::json SavedFile() const { return game_process::ReadJson(dir.path() / "workerData.json"); }

    testing_support::TempDir dir;
    // Change this before the first Play; later changes have no effect, since the prefs are written
    // once.
    std::map<std::string, int> seed = kSeed;

private:
    bool seeded_ = false;
};

// Three sessions share one folder: the hire, a short restart, and a run long enough for the hire
// to end.
TEST_F(StaffRunTest, AFreeHireServesTheDeskAloneSurvivesARestartAndEndsOnTime)
{
    const StaffRun hired = Play(HireScript(R"(, {"at": 13, "press": "HUD/Hire/Register/Free"})"), 40.0);
    ASSERT_EQ(Register(hired)["name"], "staff.register");
    EXPECT_TRUE(Register(hired)["working"]);
    EXPECT_FALSE(Register(hired)["permanent"]);
    const float left = Register(hired)["remaining"].get<float>();
    // The press at 13 s takes effect at about 13.5 s, so 26.5 s of the hire have passed at 40 s
    // and about 213.5 s remain.
    EXPECT_NEAR(left, kHireSeconds - (40.0f - 13.5f), 1.0f);
    EXPECT_GT(hired.report["stations"]["register"]["checkedIn"].get<int>(), 0) << "the worker serves with the player away";
    EXPECT_EQ(SavedFile()["purchasedWorkers"], nlohmann::json::array({"staff.register"}));
    // The order of members is checked on the raw text, because nlohmann::json sorts object keys
    // when it parses and would lose it.
    const std::string text = game_process::ReadText(dir.path() / "workerData.json");
    size_t at = 0;
    for (const char* member : {"\"workers\"", "\"WorkerName\"", "\"SceneName\"", "\"IsWorking\"", "\"RemainingTime\"",
                               "\"IsPermanent\"", "\"purchasedWorkers\""}) {
        const size_t found = text.find(member, at);
        EXPECT_NE(found, std::string::npos) << member << " in order in\n" << text;
        // A missing member leaves the search position where it was, so the members after it are
        // still checked.
        at = found == std::string::npos ? at : found;
    }

    const StaffRun restarted = Play("[]", 12.0);
    EXPECT_TRUE(Register(restarted)["working"]);
    const float afterRestart = Register(restarted)["remaining"].get<float>();
    EXPECT_LT(afterRestart, left);
    EXPECT_GT(afterRestart, left - 10.0f);

    // The hire counts down only while the game scene plays, so the extra 12 s cover the start-up.
    // With 205 s left, for example, the run lasts 217 s.
    const StaffRun ended = Play("[]", 12.0 + afterRestart);
    EXPECT_FALSE(Register(ended)["working"]);
    EXPECT_EQ(Register(ended)["remaining"], 0.0);
    const nlohmann::json record = SavedFile()["workers"][0];
    EXPECT_EQ(record["IsWorking"], false) << "an ended hire is written at once";
    EXPECT_EQ(record["RemainingTime"], 0.0);
}

TEST_F(StaffRunTest, ADoubleTapWhileThePanelClosesBuysOnce)
{
    const StaffRun run = Play(HireScript(R"(, {"at": 13, "press": "HUD/Hire/Register/Tickets"},
                                        {"at": 13.1, "press": "HUD/Hire/Register/Tickets"})"),
                         20.0);
    // A second purchase would leave 6 tickets, and its added time would push the remainder past
    // one full hire.
    EXPECT_EQ(run.tickets, 10 - 2);
    EXPECT_TRUE(Register(run)["working"]);
    EXPECT_LT(Register(run)["remaining"].get<float>(), kHireSeconds);
}

TEST_F(StaffRunTest, AnAdHireIsHonouredOnceWhenTheRewardArrivesTwiceAndTheCardOffersMore)
{
    const auto payTwice = [](engine::Engine& engine) { engine.Get<engine::ads::AdService>().script().repeatEarned = true; };
    const StaffRun run = Play(HireScript(R"(, {"at": 13, "press": "HUD/Hire/Register/Ad"})"), 20.0, {}, payTwice);
    EXPECT_EQ(run.report["ads"]["rewardsClaimed"], nlohmann::json::array({"Check-in clerk"}));
    EXPECT_TRUE(Register(run)["working"]);
    EXPECT_LT(Register(run)["remaining"].get<float>(), kHireSeconds) << "a repeated reward hires nobody";

    // In the last 30 s the card's ad button buys another full hire.
    const float left = Register(run)["remaining"].get<float>();
    // Aims the press at the hire's last seconds. With about 233.5 s left, the press comes at 225.5
    // s, when some 8 s plus the start-up time remain, inside the 30 s window.
    const double late = 12.0 + left - 20.0;
    const StaffRun extended = Play(R"([{"at": )" + std::to_string(late) +
                                       R"(, "press": "HUD/Hire/Cards/Register/Ad"}])",
                                   late + 5.0);
    EXPECT_TRUE(Register(extended)["working"]);
    EXPECT_GT(Register(extended)["remaining"].get<float>(), kHireSeconds);
}

TEST_F(StaffRunTest, APermanentDeskWorkerFallsAsleepShowsTheWarningAndTheSlapWakesIt)
{
    const std::string warning = "HUD/Hire/SleepWarning";
    const std::string hire = R"(, {"at": 13, "press": "HUD/Hire/Register/Money"})";
    // Bought at about 13.5 s, in its seat 0.5 s later, asleep 180 s after that.
    const StaffRun asleep = Play(HireScript(hire), 200.0, {warning});
    // Sleep is due at about 13.5 + 0.5 + 180 = 194 s, which leaves 6 s of margin before the run
    // ends.
    EXPECT_TRUE(Register(asleep)["permanent"]);
    EXPECT_TRUE(Register(asleep)["sleeping"]);
    EXPECT_EQ(Register(asleep)["state"], "sleeping");
    EXPECT_TRUE(asleep.shown.at(warning));

    // Restored awake with a full sleep time, asleep again by 200 s, then slapped.
    const StaffRun woken =
        Play(R"([{"at": 200, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3}])", 215.0, {warning});
    EXPECT_TRUE(Register(woken)["working"]);
    EXPECT_FALSE(Register(woken)["sleeping"]);
    EXPECT_FALSE(woken.shown.at(warning));
}

TEST_F(StaffRunTest, AnUnreadableStaffFileStartsFreshAndIsKeptAsBad)
{
    std::filesystem::create_directories(dir.path());
    {
        // The inner scope closes the stream, so the text is on disk before Play builds the session
        // that reads it. The record breaks off in the middle of `true`, which makes the whole file
        // invalid JSON.
        std::ofstream garbled(dir.path() / "workerData.json");
        garbled << R"({"workers": [{"WorkerName": "staff.register", "IsWorking": tr)";
    }
    const StaffRun run = Play("[]", 9.0);
    EXPECT_FALSE(Register(run)["working"]);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "workerData.json.bad"));
}

TEST_F(StaffRunTest, MissingNullAndUnknownMembersReadAsDefaults)
{
    std::filesystem::create_directories(dir.path());
    {
        std::ofstream file(dir.path() / "workerData.json");
        // One file covers three cases: `RemainingTime` is null, `IsPermanent` and
        // `purchasedWorkers` are absent, and `Mood` and `version` are unknown.
        file << R"({"workers": [{"WorkerName": "staff.register", "SceneName": "Game", "IsWorking": true,
                                  "RemainingTime": null, "Mood": "happy"}], "version": 3})";
    }
    const StaffRun run = Play("[]", 9.0);
    EXPECT_TRUE(Register(run)["working"]);
    EXPECT_FALSE(Register(run)["permanent"]);
    EXPECT_GT(Register(run)["remaining"].get<float>(), kHireSeconds - 5.0f) << "a remaining time of 0 is a full hire";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "workerData.json.bad"));
}

// The player hires every desk, both cleaners and the marine worker, then idles at the spawn point.
TEST_F(StaffRunTest, CleanersHiredOnTheirSpotsKeepTheToiletsAndTheVehicleGoing)
{
    // Must come before Play, which writes the seed on its first call.
    seed = kEveryStation;
    // The wait between each walk and its press follows the length of the walk, from 4 s for the
    // register to 19 s for the taxi. A press that fails ends the run, so moving a spot may mean
    // retiming these steps.
    const StaffRun run = Play(R"([
      {"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3},
      {"at": 12, "press": "HUD/Hire/Register/Money"},
      {"at": 13, "walkTo": "Game/Stations/Xray/HiringSpot", "within": 0.3},
      {"at": 20, "press": "HUD/Hire/Xray/Money"},
      {"at": 21, "walkTo": "Game/Stations/Toilets/HiringSpot", "within": 0.3},
      {"at": 34, "press": "HUD/Hire/Toilets/Money"},
      {"at": 35, "walkTo": "Game/Stations/Vehicle/HiringSpot", "within": 0.3},
      {"at": 52, "press": "HUD/Hire/Vehicle/Money"},
      {"at": 53, "walkTo": "Game/Stations/Taxi/HiringSpot", "within": 0.3},
      {"at": 72, "press": "HUD/Hire/Taxi/Money"},
      {"at": 73, "walkTo": "Game/Stations/Maintenance/HiringSpot", "within": 0.3},
      {"at": 88, "press": "HUD/Hire/Maintenance/Money"},
      {"at": 89, "walkTo": "Game/Points/Spawn", "within": 1}
    ])",
                              240.0);
    // Sleep is not checked here: the register's worker, hired at about 12.5 s, is due to nod off
    // near 193 s, well before the end, and still has to count as working.
    for (const nlohmann::json& member : run.report["staff"]) {
        EXPECT_TRUE(member["working"]) << member;
        EXPECT_TRUE(member["permanent"]) << member;
    }
    EXPECT_GT(run.stallsCleaned, 0);
    EXPECT_GT(run.patchesCleaned, 0);
    EXPECT_GE(run.report["stations"]["vehicle"]["trips"].get<int>(), 3);
    EXPECT_GT(run.report["stations"]["toilets"]["uses"].get<int>(), 0);
    // One stall may be dirty at the moment the run stops, because the cleaner needs time to reach
    // it; more would mean it is falling behind.
    EXPECT_LE(run.report["stations"]["toilets"]["dirty"].get<int>(), 1);
    EXPECT_GT(run.report["maintenance"]["oiled"].get<int>(), 0);
}

}  // namespace
