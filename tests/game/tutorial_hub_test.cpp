// The opening tutorial in the hub it runs in: every step waits for an action
// something in the game scene performs, and what a step's one-time action
// needs (a buy zone, the check-in's hiring spot) shows once that step is up,
// also at a restart, and all of it once the tutorial has ended.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "game/systems/toilet/toilet_controller.h"
#include "game/systems/tutorial/tutorial_controller.h"
#include "game/utilities/shared_types.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int kGameScene = 1;
constexpr float kDt = 1.0f / 60.0f;

// The game scene over a data folder holding `prefs`, built and woken.
class HubScene {
public:
    explicit HubScene(const std::vector<std::pair<std::string, int>>& prefs = {})
        : engine_(Options(dir_.path()))
    {
        for (const auto& [key, value] : prefs) engine_.Get<engine::Prefs>().SetInt(key, value);
        engine_.Get<engine::Scenes>().Load(kGameScene);
    }
    engine::Engine& engine() { return engine_; }

private:
    static engine::EngineOptions Options(const std::filesystem::path& data)
    {
        engine::EngineOptions o;
        o.contentDir = CONCOURSE_CONTENT_DIR;
        o.dataDir = data;
        return o;
    }

    testing_support::TempDir dir_;
    engine::Engine engine_;
};

// Every trigger id an element of the scene raises, inactive ones included.
std::set<std::string> RaisedTriggers(engine::Engine& engine)
{
    std::set<std::string> raised;
    for (engine::Component* c : engine.components()) {
        if (const auto* element = dynamic_cast<const game::ITutorialElement*>(c))
            if (!element->TriggerId().empty()) raised.insert(element->TriggerId());
        // Any stall turning dirty raises the waiting step's fixed id.
        if (dynamic_cast<const game::ToiletController*>(c)) raised.insert(game::ToiletController::kDirtyTutorialId);
    }
    return raised;
}

Strings Unraised(const std::vector<game::TutorialStepData>& steps, const std::set<std::string>& raised)
{
    Strings missing;
    for (const game::TutorialStepData& step : steps)
        if (!raised.count(step.triggerId)) missing.push_back(step.triggerId);
    return missing;
}

const std::vector<game::TutorialStepData>& OpeningSteps()
{
    const game::TutorialController* tutorial = game::TutorialController::Instance.get();
    EXPECT_NE(tutorial, nullptr) << "the game scene holds no tutorial";
    static const std::vector<game::TutorialStepData> none;
    return tutorial && tutorial->tutorialData ? tutorial->tutorialData->steps : none;
}

TEST(HubTutorial, EveryStepsTriggerIsRaisedBySomethingInTheGameScene)
{
    HubScene hub;
    const auto& steps = OpeningSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(Unraised(steps, RaisedTriggers(hub.engine())), Strings{});
}

// The check above names a step whose id is off by one letter, wherever it is.
TEST(HubTutorial, AStepWithAMistypedTriggerIsNamed)
{
    HubScene hub;
    const std::set<std::string> raised = RaisedTriggers(hub.engine());
    const auto& steps = OpeningSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        std::vector<game::TutorialStepData> mistyped = steps;
        std::string& id = mistyped[i].triggerId;
        id.back() = id.back() == 'x' ? 'y' : 'x';
        EXPECT_EQ(Unraised(mistyped, raised), Strings{id}) << "step " << i;
    }
}

// What the tutorial keeps hidden until its step is up, by the step that needs it.
const Strings kGoals = {"Game/BuyZones/Register", "Game/BuyZones/Hall", "Game/BuyZones/Toilets",
                        "Game/BuyZones/Taxi", "Game/Stations/Register/HiringSpot", "Game/BuyZones/Maintenance"};

struct RestartCase {
    const char* name;
    int savedStep;
    bool completed;
    // How many of kGoals show, from the first.
    size_t shown;
};

void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

class HubRestart : public ::testing::TestWithParam<RestartCase> {};

TEST_P(HubRestart, ShowsWhatTheSavedStepAndTheStepsBeforeItNeed)
{
    std::vector<std::pair<std::string, int>> prefs = {{"Tutorial_opening_Step", GetParam().savedStep}};
    if (GetParam().completed) prefs.emplace_back("Tutorial_opening_Completed", 1);
    HubScene hub(prefs);
    hub.engine().Step(kDt);
    for (size_t i = 0; i < kGoals.size(); ++i) {
        const engine::Object* goal = hub.engine().Find(kGoals[i]);
        ASSERT_NE(goal, nullptr) << kGoals[i];
        EXPECT_EQ(goal->activeSelf(), i < GetParam().shown) << kGoals[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Saved, HubRestart,
                         ::testing::Values(RestartCase{"Fresh", 0, false, 0}, RestartCase{"GiftTaken", 1, false, 1},
                                           RestartCase{"ScanningTheBags", 4, false, 1},
                                           RestartCase{"XrayPileTaken", 7, false, 2},
                                           RestartCase{"WaitingForADirtyStall", 13, false, 3},
                                           RestartCase{"StallCleaned", 15, false, 4},
                                           RestartCase{"TaxisServed", 17, false, 5},
                                           RestartCase{"ClerkHired", 18, false, 6},
                                           RestartCase{"Completed", 20, true, 6},
                                           RestartCase{"CompletedOverALowerStep", 3, true, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bought in an earlier run, a revealed zone opens its station at once.
TEST(HubTutorial, AFinishedHubWithEveryZoneBoughtShowsEveryStationAtStart)
{
    std::vector<std::pair<std::string, int>> prefs = {{"Tutorial_opening_Step", 20}, {"Tutorial_opening_Completed", 1}};
    for (int zone = 0; zone < 7; ++zone) prefs.emplace_back("BuyControllerID:1-" + std::to_string(zone), 100000);
    HubScene hub(prefs);
    hub.engine().Step(kDt);
    for (const char* station : {"Register", "Xray", "Hall", "Vehicle", "Toilets", "Taxi", "Maintenance"}) {
        const engine::Object* o = hub.engine().Find(std::string("Game/Stations/") + station);
        ASSERT_NE(o, nullptr) << station;
        EXPECT_TRUE(o->activeInHierarchy()) << station;
    }
    EXPECT_TRUE(hub.engine().Find("Game/Stations/Register/HiringSpot")->activeInHierarchy());
    EXPECT_TRUE(hub.engine().Find("Game/Stations/Hall/SeatBlockA")->activeInHierarchy());
}

}  // namespace
