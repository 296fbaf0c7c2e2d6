/*
 * Checks timed input scripts at two levels. The first tests parse JSON steps in process and feed
 * them to a bare engine through ApplyDue, which takes the current game time and returns an error
 * text, empty when nothing failed. The later ones write the script to a temporary folder, run the
 * built game headless with it and read the outcome from the JSON report. Steps find widgets by
 * object path, such as HUD/Go, so the in-process tests build small object trees with matching
 * names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "engine/input/joystick.h"
#include "engine/input/window_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/temp_dir.h"
#include <sys/wait.h>

namespace {

using app::InputScript;
using nlohmann::json;

// Each row pairs a script with a fragment its error must contain, so the rest of the wording may
// change freely. Steps are numbered from 1 in messages: a bad second entry is reported as step 2.
TEST(InputScriptParse, MalformedStepsAreRefusedNamingTheStep)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": 1})", "a list of steps"},
        {R"([3])", "step 1: expected an object"},
        {R"([{"stick": [0, 1]}])", "step 1: needs \"at\""},
        {R"([{"at": -1, "stick": [0, 1]}])", "step 1: needs \"at\""},
        {R"([{"at": 0, "stick": [0, 1]}, {"at": 1, "jump": true}])", "step 2: names no known kind"},
        {R"([{"at": 0, "stick": [0]}])", "[x, y]"},
        {R"([{"at": 0, "press": 4}])", "path of an object"},
        {R"([{"at": 0, "toggle": "A", "value": 1}])", "true or false"},
        {R"([{"at": 0, "slider": "A"}])", "numeric \"value\""},
        {R"([{"at": 0, "press": "A", "slider": "B", "value": 1}])", "more than one kind"},
        {R"([{"at": 0, "ad": "maybe"}])", "\"ad\" needs one of"},
        {R"([{"at": 0, "ad": true}])", "\"ad\" needs one of"},
        {R"([{"at": 0, "click": [270]}])", "\"click\" needs [x, y] window pixels"},
        {R"([{"at": 0, "key": "Tab"}])", "\"key\" needs one of Escape, Up, Down, Left, Right, W, A, S, D"},
        {R"([{"at": 0, "key": "Up", "down": 1}])", "\"down\" needs true or false"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto result = InputScript::Parse(json::parse(text));
        // The full error is printed on a mismatch, since a failed find alone would only show two
        // positions.
        EXPECT_NE(result.error.find(expected), std::string::npos) << result.error;
    }
}

TEST(InputScriptParse, AFileThatIsNotJsonFails)
{
    testing_support::TempDir dir;
    dir.WriteRaw("bad.json", "[{\"at\": 1,");
    EXPECT_NE(InputScript::Load(dir.path() / "bad.json").error.find("not valid JSON"), std::string::npos);
    EXPECT_NE(InputScript::Load(dir.path() / "missing.json").error.find("cannot read"), std::string::npos);
    // 21e308 is well-formed JSON but lies beyond the largest double, about 1.8e308, so the parser
    // reports an overflow. Load must turn that into an error text like the one for broken syntax.
    dir.WriteRaw("huge.json", "[{\"at\": 21e308, \"stick\": [0, 1]}]");
    EXPECT_NE(InputScript::Load(dir.path() / "huge.json").error.find("not valid JSON: number overflow parsing '21e308'"),
              std::string::npos);
}

class InputScriptRun : public ::testing::Test {
protected:
    // Parses a script that is expected to be valid. The check is an EXPECT because gtest's ASSERT
    // macros return without a value and so cannot be used in a function that returns one.
    InputScript Script(const char* text)
    {
        auto result = InputScript::Parse(json::parse(text));
        EXPECT_EQ(result.error, "");
        // A member of a local is not moved implicitly on return, so the move is spelled out to
        // avoid a copy.
        return std::move(result.script);
    }
    engine::Engine engine;
};

// The step at 1 is listed before the one at 0.5, so this also shows that time, not position in the
// list, decides when a step applies.
TEST_F(InputScriptRun, StepsApplyOnceTheirTimeHasCome)
{
    engine::Object* hud = engine.CreateObject("HUD");
    int presses = 0;
    engine.CreateObject("Go", &hud->transform())->AddComponent<engine::Button>()->onClick.Add(nullptr, [&] { ++presses; });
    auto* toggle = engine.CreateObject("Sound", &hud->transform())->AddComponent<engine::Toggle>();
    auto* slider = engine.CreateObject("Music", &hud->transform())->AddComponent<engine::Slider>();
    bool heard = false;
    // The listener proves that a scripted toggle raises the same change event the game's code
    // listens to, beyond merely storing the value.
    toggle->onValueChanged.Add(nullptr, [&](bool) { heard = true; });

    InputScript script = Script(R"([
        {"at": 1, "stick": [0, 0]},
        {"at": 0.5, "stick": [3, 4]},
        {"at": 2, "press": "HUD/Go"},
        {"at": 2, "toggle": "HUD/Sound", "value": false},
        {"at": 2, "slider": "HUD/Music", "value": 0.25}])");
    auto& stick = engine.Get<engine::Joystick>();
    EXPECT_EQ(script.ApplyDue(engine, 0.4), "");
    EXPECT_FALSE(stick.isHeld());
    // A step is due at exactly its own time: nothing happened at 0.4, and 0.5 applies the stick.
    EXPECT_EQ(script.ApplyDue(engine, 0.5), "");
    // The stick is scaled down to length 1: (3, 4) has length 5, giving 0.6 and 0.8.
    EXPECT_NEAR(stick.Horizontal(), 0.6f, 1e-6f);
    EXPECT_NEAR(stick.Vertical(), 0.8f, 1e-6f);
    EXPECT_EQ(script.ApplyDue(engine, 1.5), "");
    // The step at 1 has applied by now, and a stick of (0, 0) counts as letting go.
    EXPECT_FALSE(stick.isHeld());
    EXPECT_EQ(script.ApplyDue(engine, 2.0), "");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_TRUE(script.finished());
}

// A failed step does not block the script: the first call reports step 1, and the next call goes
// on to step 2. An object that exists without the widget and a path that leads nowhere give
// different messages.
TEST_F(InputScriptRun, AMissingObjectOrWidgetFailsNamingTheStep)
{
    engine.CreateObject("HUD");
    InputScript script = Script(R"([{"at": 0, "press": "HUD"}, {"at": 1, "slider": "HUD/Nope", "value": 1}])");
    EXPECT_NE(script.ApplyDue(engine, 0).find("step 1 (press) at 0.0 s: \"HUD\" has no button"), std::string::npos);
    EXPECT_NE(script.ApplyDue(engine, 1).find("step 2 (slider) at 1.0 s: no object at \"HUD/Nope\""), std::string::npos);
}

TEST_F(InputScriptRun, ClicksAndKeysGoToTheWindowAndWithoutOneFailNamingTheStep)
{
    const char* text = R"([
        {"at": 0, "click": [270, 480.5]},
        {"at": 1, "key": "Escape"},
        {"at": 2, "key": "W", "down": true},
        {"at": 3, "key": "W", "down": false}])";
    InputScript headless = Script(text);
    // No handlers are set yet, so the engine counts as having no window and both kinds of step
    // fail.
    EXPECT_NE(headless.ApplyDue(engine, 0).find("step 1 (click) at 0.0 s: a click needs a window"), std::string::npos);
    EXPECT_NE(headless.ApplyDue(engine, 1).find("step 2 (key) at 1.0 s: a key needs a window"), std::string::npos);

    std::vector<glm::vec2> clicks;
    std::vector<std::pair<engine::WindowKey, bool>> keys;
    // Setting handlers stands in for a window; from here on clicks and keys are recorded in the
    // order they arrive.
    engine.Get<engine::WindowInput>().SetHandlers({[&](glm::vec2 at) { clicks.push_back(at); },
                                                   [&](engine::WindowKey key, bool down) { keys.emplace_back(key, down); }});
    // A fresh script is needed because the first two steps of the other one have already been used
    // up.
    InputScript windowed = Script(text);
    // One call at 3 catches up on the four steps in order of time.
    EXPECT_EQ(windowed.ApplyDue(engine, 3), "");
    EXPECT_EQ(clicks, (std::vector<glm::vec2>{{270.0f, 480.5f}}));
    using engine::WindowKey;
    // A key step without "down" is a full tap, so Escape arrives as a press and a release. With
    // "down" it sends only that half, so W takes two steps to go down and up.
    EXPECT_EQ(keys, (std::vector<std::pair<WindowKey, bool>>{
                        {WindowKey::Escape, true}, {WindowKey::Escape, false}, {WindowKey::W, true}, {WindowKey::W, false}}));
}

// Being covered by a modal panel is not an error: ApplyDue returns an empty text while the widgets
// keep their starting values, toggle on and slider at 0.
TEST_F(InputScriptRun, AWidgetBehindAnOpenPanelIsLeftAsAClickWouldLeaveIt)
{
    engine::Object* hud = engine.CreateObject("HUD");
    hud->AddComponent<engine::Canvas>();
    int presses = 0;
    engine.CreateObject("Go", &hud->transform())->AddComponent<engine::Button>()->onClick.Add(nullptr, [&] { ++presses; });
    auto* toggle = engine.CreateObject("Sound", &hud->transform())->AddComponent<engine::Toggle>();
    auto* slider = engine.CreateObject("Music", &hud->transform())->AddComponent<engine::Slider>();
    engine::Object* panel = engine.CreateObject("RateUs", &hud->transform());
    panel->AddComponent<engine::ModalPanel>();
    const char* text = R"([
        {"at": 0, "press": "HUD/Go"},
        {"at": 0, "toggle": "HUD/Sound", "value": false},
        {"at": 0, "slider": "HUD/Music", "value": 0.25}])";
    EXPECT_EQ(Script(text).ApplyDue(engine, 0), "");
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // With the panel inactive the same steps get through, which shows that it alone was holding
    // them back.
    panel->SetActive(false);
    EXPECT_EQ(Script(text).ApplyDue(engine, 0), "");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(InputScriptRun, NewKindsCanJoin)
{
    int waves = 0;
    // The outer function runs while a step is parsed and fills in the action; the inner one runs
    // when the step is due. Both return an error text, empty for success. Registration has to come
    // before Parse, which refuses kinds it does not know.
    app::RegisterStepKind("wave", [&](const json&, app::StepAction& action) {
        action = [&](engine::Engine&) {
            ++waves;
            return std::string();
        };
        return std::string();
    });
    InputScript script = Script(R"([{"at": 0, "wave": true}])");
    script.ApplyDue(engine, 0);
    EXPECT_EQ(waves, 1);
}

// The built game, run headless: holding the stick forward for two seconds
// walks the player four metres a second further north than standing still.
class ScriptedHeadlessRun : public ::testing::Test {
protected:
    // Plays the script for the given game time and returns the report, or a null value when the
    // report is empty. The data folder survives from one call to the next within a test, so saved
    // progress carries over unless the test removes it. An empty script leaves out --input
    // altogether.
    json Run(const std::string& script, const char* seconds, int* exitCode = nullptr)
    {
        std::string command = std::string(CONCOURSE_BINARY) + " --headless --seconds " + seconds + " --content " +
                              CONCOURSE_CONTENT_DIR + " --data-dir " + (dir.path() / "data").string() + " --report " +
                              (dir.path() / "report.json").string();
        if (!script.empty()) {
            dir.WriteRaw("input.json", script);
            command += " --input " + (dir.path() / "input.json").string();
        }
        const int status = std::system((command + " 2>/dev/null").c_str());
        if (exitCode) *exitCode = WEXITSTATUS(status);
        const std::string report = dir.ReadRaw("report.json");
        return report.empty() ? json() : json::parse(report);
    }
    static glm::vec3 PlayerPosition(const json& report)
    {
        const json& p = report["player"]["position"];
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    testing_support::TempDir dir;
};

TEST_F(ScriptedHeadlessRun, HoldingTheStickWalksThePlayerForward)
{
    const glm::vec3 still = PlayerPosition(Run("", "12"));
    // The second run must start from the same fresh state as the first, or the two positions could
    // not be compared.
    std::filesystem::remove_all(dir.path() / "data");
    const json moved = Run(R"([{"at": 8, "stick": [0, 1]}, {"at": 10, "stick": [0, 0]}])", "12");
    // Both runs end at 12 s, so subtracting the idle position leaves only what the stick added.
    const glm::vec3 walked = PlayerPosition(moved) - still;
    // Two seconds at 4 m/s make 8 m; the tolerance of 4/60 m is one frame's walk.
    EXPECT_NEAR(walked.z, 8.0f, 4.0f / 60.0f);
    EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
    EXPECT_EQ(moved["player"]["stackCapacity"], 5);
}

TEST_F(ScriptedHeadlessRun, ButtonsOpenPanelsAndBadScriptsFail)
{
    const json report = Run(R"([{"at": 7, "press": "HUD/SettingsButton"}, {"at": 7.5, "press": "HUD/ShopButton"}])", "9");
    EXPECT_TRUE(report["settings"]["panelOpen"]);
    // Settings has its own entry in the report and is not listed in panelsOpen, so an empty list
    // here means just that the shop stayed shut.
    EXPECT_EQ(report["panelsOpen"], json::array()) << "the shop button lies behind the open settings panel";
    EXPECT_EQ(report["incomeMultiplier"], 0);
    EXPECT_EQ(Run(R"([{"at": 7, "press": "HUD/ShopButton"}])", "9")["panelsOpen"], json({"Shop"}));
    int code = 0;
    Run(R"([{"at": 7, "press": "HUD/Nowhere"}])", "8", &code);
    // A step that fails during play ends in exit code 1, while a script that is refused when
    // parsed gives 2.
    EXPECT_EQ(code, 1);
    Run(R"({"at": 7})", "8", &code);
    EXPECT_EQ(code, 2);
}

// The settings panel through its own buttons: it grows from a tenth to full
// size in 0.2 s, its controls live inside the window, and it closes at once.
struct SettingsCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* script;
    const char* seconds;
    bool open;
    // Inclusive bounds on the window's scale, read only when the panel is expected to be open.
    // Equal bounds demand that exact value.
    float minScale;
    float maxScale;
};

class SettingsPanelRun : public ScriptedHeadlessRun, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsPanelRun, OpensAndClosesThroughItsButtons)
{
    const SettingsCase& c = GetParam();
    const json settings = Run(c.script, c.seconds)["settings"];
    EXPECT_EQ(settings["panelOpen"], c.open);
    if (!c.open) return;
    EXPECT_GE(settings["windowScale"].get<float>(), c.minScale);
    EXPECT_LE(settings["windowScale"].get<float>(), c.maxScale);
}

// The run's length picks the moment observed. Pressed at 7, the panel is 0.04 s into its 0.2 s
// growth at 7.04, where the bounds leave room for any easing, and is done by 7.3. Closed at 7.4,
// it must be gone at 7.42, too soon for a closing animation of similar length.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPanelRun,
    ::testing::Values(
        SettingsCase{"ClosedUntilPressed", "[]", "7.5", false, 0, 0},
        SettingsCase{"GrowsFromATenth", R"([{"at": 7, "press": "HUD/SettingsButton"}])", "7.04", true, 0.1f, 0.6f},
        SettingsCase{"FullSizeAfterAFifthOfASecond", R"([{"at": 7, "press": "HUD/SettingsButton"}])", "7.3", true,
                     1.0f, 1.0f},
        SettingsCase{"ClosesAtOnce",
                     R"([{"at": 7, "press": "HUD/SettingsButton"}, {"at": 7.4, "press": "HUD/Settings/Window/Close"}])",
                     "7.42", false, 0, 0},
        SettingsCase{"OpensAgainAfterAClose",
                     R"([{"at": 7, "press": "HUD/SettingsButton"}, {"at": 7.4, "press": "HUD/Settings/Window/Close"},
                         {"at": 7.5, "press": "HUD/SettingsButton"}])",
                     "7.8", true, 1.0f, 1.0f}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// The controls are used at 7.3, once the window opened at 7 has finished growing.
TEST_F(ScriptedHeadlessRun, SettingsControlsInsideTheWindowChangeTheSettings)
{
    const json settings = Run(R"([{"at": 7, "press": "HUD/SettingsButton"},
                                  {"at": 7.3, "toggle": "HUD/Settings/Window/Sound", "value": false},
                                  {"at": 7.3, "toggle": "HUD/Settings/Window/Vibration", "value": false},
                                  {"at": 7.3, "slider": "HUD/Settings/Window/Music", "value": 0.5},
                                  {"at": 7.3, "slider": "HUD/Settings/Window/SFX", "value": 0.25}])",
                              "7.5")["settings"];
    EXPECT_EQ(settings["soundOn"], false);
    EXPECT_EQ(settings["vibrationOn"], false);
    EXPECT_FLOAT_EQ(settings["musicVolume"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(settings["sfxVolume"].get<float>(), 0.25f);
    // Switching sound off silences the listener but leaves the music and effects volumes at the
    // values just set.
    EXPECT_EQ(settings["listenerVolume"], 0.0f);
}

}  // namespace
