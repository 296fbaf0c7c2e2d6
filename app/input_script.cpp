/*
 * Reads a JSON list of timed steps into actions and runs them against the engine as game time
 * reaches them. Load reads the file and hands it to Parse, where ParseStep picks a parser from the
 * StepKinds table by the member a step contains; that parser checks the values and fills in a
 * closure. ApplyDue later walks the sorted steps with a cursor that only moves forward. Form and
 * values are thus checked at load, while objects are looked up when their step comes due.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>

#include "app/ad_step.h"
#include "app/walk_to.h"
#include "app/window_steps.h"
#include "engine/content/json_text.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace app {

namespace {

using nlohmann::json;

std::map<std::string, StepParser>& StepKinds();

// The component of type T on the object at path, or an error message.
template <class T>
std::string FindOn(engine::Engine& engine, const std::string& path, const char* what, T*& out)
{
    // The search runs when the step comes due, so a script may name an object that does not exist
    // yet at load. `out` is usable only when the returned message is empty.
    engine::Object* object = engine.Find(path);
    if (!object) return "no object at \"" + path + "\"";
    out = object->GetComponent<T>();
    return out ? std::string() : "\"" + path + "\" has no " + what;
}

std::string ReadPath(const json& step, const char* member, std::string& path)
{
    // Indexing a const json by a missing member is undefined, so the member must be known to
    // exist. ParseStep has made sure of that before it calls a parser.
    if (!step[member].is_string() || step[member].get<std::string>().empty())
        return std::string("\"") + member + "\" needs the path of an object";
    path = step[member].get<std::string>();
    return {};
}

std::string ParseStick(const json& step, StepAction& action)
{
    const json& axes = step["stick"];
    if (!axes.is_array() || axes.size() != 2 || !IsFiniteNumber(axes[0]) || !IsFiniteNumber(axes[1]))
        return "\"stick\" needs [x, y] numbers";
    const glm::vec2 value{axes[0].get<float>(), axes[1].get<float>()};
    action = [value](engine::Engine& engine) {
        // The stick is the script's again: a walk in progress ends here.
        engine.Get<StickWalk>().Cancel();
        auto& stick = engine.Get<engine::Joystick>();
        if (value == glm::vec2(0.0f)) stick.Release();
        else stick.Set(value);
        return std::string();
    };
    return {};
}

std::string ParsePress(const json& step, StepAction& action)
{
    std::string path;
    if (std::string error = ReadPath(step, "press", path); !error.empty()) return error;
    // The path is captured by copy: the action runs long after this function's locals are gone.
    action = [path](engine::Engine& engine) {
        engine::Button* button = nullptr;
        std::string error = FindOn(engine, path, "button", button);
        // A finger's press: down, then the click as it lifts.
        if (error.empty()) {
            button->PointerDown();
            button->Press();
        }
        return error;
    };
    return {};
}

std::string ParseToggle(const json& step, StepAction& action)
{
    std::string path;
    if (std::string error = ReadPath(step, "toggle", path); !error.empty()) return error;
    if (!step.contains("value") || !step["value"].is_boolean()) return "\"toggle\" needs a \"value\" of true or false";
    const bool value = step["value"].get<bool>();
    action = [path, value](engine::Engine& engine) {
        engine::Toggle* toggle = nullptr;
        std::string error = FindOn(engine, path, "toggle", toggle);
        // Like a click, it cannot reach a toggle behind an open panel.
        if (error.empty() && !engine.Get<engine::ModalPanels>().Hides(toggle->transform())) toggle->SetIsOn(value);
        // A toggle hidden by a panel gives no error: the step counts as done and is not tried
        // again once the panel closes.
        return error;
    };
    return {};
}

std::string ParseSlider(const json& step, StepAction& action)
{
    std::string path;
    if (std::string error = ReadPath(step, "slider", path); !error.empty()) return error;
    if (!step.contains("value") || !IsFiniteNumber(step["value"])) return "\"slider\" needs a numeric \"value\"";
    const float value = step["value"].get<float>();
    action = [path, value](engine::Engine& engine) {
        engine::Slider* slider = nullptr;
        std::string error = FindOn(engine, path, "slider", slider);
        // A hidden slider is passed over in the same way, without an error.
        if (error.empty() && !engine.Get<engine::ModalPanels>().Hides(slider->transform())) slider->SetValue(value);
        return error;
    };
    return {};
}

std::map<std::string, StepParser>& StepKinds()
{
    // Built on the first call, so RegisterStepKind works even from another file's static
    // initializer, whatever order those run in.
    static std::map<std::string, StepParser> kinds{
        {"stick", &ParseStick}, {"press", &ParsePress}, {"toggle", &ParseToggle}, {"slider", &ParseSlider},
        {"walkTo", &ParseWalkTo}, {"ad", &ParseAdStep}, {"click", &ParseClick}, {"key", &ParseKey}};
    return kinds;
}

std::string KindNames()
{
    std::string names;
    // The map is sorted, so the names come out in alphabetical order, and kinds added by
    // RegisterStepKind are listed too.
    for (const auto& [member, parser] : StepKinds()) names += (names.empty() ? "\"" : ", \"") + member + "\"";
    return names;
}

// Reads one step; returns an error message or fills `out`.
std::string ParseStep(const json& step, InputScript::Step& out)
{
    if (!step.is_object()) return "expected an object";
    if (!step.contains("at") || !IsFiniteNumber(step["at"]) || step["at"].get<double>() < 0.0)
        return "needs \"at\": a game time in seconds >= 0";
    out.at = step["at"].get<double>();
    const StepParser* parser = nullptr;
    // The whole table is searched, so a step that fits two kinds is refused instead of one winning
    // by name order. With both "press" and "toggle", the label has already gained the first, and
    // the message reads "step 3 (press): names more than one kind of step". Members that no kind
    // claims are ignored, apart from what the chosen parser reads.
    for (const auto& [member, kindParser] : StepKinds()) {
        if (!step.contains(member)) continue;
        if (parser) return "names more than one kind of step";
        parser = &kindParser;
        out.label += " (" + member + ")";
    }
    if (!parser) return "names no known kind of step (one of " + KindNames() + ")";
    return (*parser)(step, out.action);
}

}  // namespace

// A name already in the table has its parser replaced. Scripts parsed earlier keep the actions
// they have.
void RegisterStepKind(const std::string& member, StepParser parser) { StepKinds()[member] = std::move(parser); }

// The type test must come first: get<double> throws on a value that is not a number.
bool IsFiniteNumber(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

InputScript::LoadResult InputScript::Load(const std::filesystem::path& file)
{
    std::string text;
    std::string error;
    if (!engine::ReadTextFile(file, text, error)) return {{}, "cannot read the input script " + file.string() + ": " + error};
    const engine::JsonText steps = engine::ParseJsonText(text);
    // The parser's message is worded to follow "is" in this sentence.
    if (!steps.error.empty()) return {{}, "the input script " + file.string() + " is " + steps.error};
    LoadResult result = Parse(steps.value);
    if (!result.error.empty()) result.error = file.string() + ": " + result.error;
    return result;
}

InputScript::LoadResult InputScript::Parse(const nlohmann::json& steps)
{
    LoadResult result;
    if (!steps.is_array()) {
        result.error = "an input script is a list of steps";
        return result;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        Step step;
        // Numbered from 1 in file order and before the sort, so a message points to the step's
        // place in the file, not in time.
        step.label = "step " + std::to_string(i + 1);
        if (std::string error = ParseStep(steps[i], step); !error.empty()) {
            // The script keeps the steps read before the bad one, so callers must check the error
            // before using it.
            result.error = step.label + ": " + error;
            return result;
        }
        result.script.steps_.push_back(std::move(step));
    }
    // Steps of one time keep their file order.
    std::stable_sort(result.script.steps_.begin(), result.script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    return result;
}

std::string InputScript::ApplyDue(engine::Engine& engine, double gameTime)
{
    // One call runs all steps that have come due: with steps at 0.2, 0.5 and 0.5, a first call at
    // 0.5 runs the three. The cursor moves before the action, so a step that fails is not run
    // again by a later call.
    while (next_ < steps_.size() && steps_[next_].at <= gameTime) {
        const Step& step = steps_[next_++];
        // Dumping the time as JSON gives its short form, 0.5, where std::to_string would give
        // 0.500000.
        if (std::string error = step.action(engine); !error.empty())
            return step.label + " at " + nlohmann::json(step.at).dump() + " s: " + error;
    }
    return {};
}

}  // namespace app
