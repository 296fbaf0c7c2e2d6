/*
 * Checks that action lists written in scene JSON are bound when the scene loads and carried out
 * later by Run(). A probe component holds such a list and can also be its target; its methods
 * append "object:text" lines to a log shared with the event handler. The fixture builds a small
 * scene around a given list, loads and awakens it, and returns the owner's probe, so a test can
 * compare the log and the objects' state after Run(). A faulty list ends earlier, in a
 * ContentLoadError whose text is compared instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/object_builder.h"
#include "engine/content/scene_actions.h"

namespace {

// One log for probe methods and the event, so the order between both kinds of action shows. It
// outlives each fixture, whose constructor has to empty it.
std::vector<std::string> calls;

class ActionProbe : public engine::Component {
public:
    engine::SceneActions actions;

    void Note(std::string text) { calls.push_back(object().name() + ":" + text); }
    // std::to_string gives a float six decimals, so Add(2, 0.5f) on Desk logs "Desk:2+0.500000".
    void Add(int a, float b) { calls.push_back(object().name() + ":" + std::to_string(a) + "+" + std::to_string(b)); }
    void Mark() { calls.push_back(object().name() + ":mark"); }

    // Scene() fills the list in under this name, and load errors quote it, as in
    // "ActionProbe.actions[0]".
    static void DeclareFields(engine::FieldTable<ActionProbe>& f) { f("actions", &ActionProbe::actions); }
    static void DeclareMethods(engine::MethodTable<ActionProbe>& m)
    {
        // An action's "method" is matched against these names; "Fly" is not among them and fails
        // to load. SetEnabled needs no entry, as the run test calls it on Unrelated, which
        // declares nothing.
        m("Note", &ActionProbe::Note);
        m("Add", &ActionProbe::Add);
        m("Mark", &ActionProbe::Mark);
    }
};
REGISTER_COMPONENT(ActionProbe);

class Unrelated : public engine::Component {};
REGISTER_COMPONENT(Unrelated);

void RaiseProbeEvent(std::string text, bool flag) { calls.push_back("event:" + text + (flag ? "!" : "")); }
// A namespace-scope object, so the event is registered during static initialization, before a test
// loads a scene. The template arguments are the types the JSON "args" must match: {"opened", true}
// ends up as "event:opened!".
const engine::SceneEventRegistrar<std::string, bool> probeEvent("ProbeEvent", &RaiseProbeEvent);

engine::EngineOptions FixtureOptions()
{
    engine::EngineOptions o;
    // Leads to the fixtures beside the content folder, where the templates named by the tests are
    // looked up.
    o.contentDir = std::string(CONCOURSE_CONTENT_DIR) + "/../tests/fixtures/content";
    return o;
}

class SceneActionsTest : public ::testing::Test {
protected:
    SceneActionsTest() : world(FixtureOptions()) { calls.clear(); }

    // A scene with a desk (probe, unrelated component), a closed door and an
    // owner object whose probe holds `actions`.
    engine::Json Scene(const engine::Json& actions) const
    {
        engine::Json scene = engine::Json::parse(R"({"objects": [
            {"name": "Stations", "children": [
                {"name": "Desk", "components": [{"type": "ActionProbe"}, {"type": "Unrelated"}]},
                {"name": "Door", "active": false}]},
            {"name": "Owner", "components": [{"type": "ActionProbe"}]}]})");
        // Index 1 is Owner and component 0 its probe; reordering the objects above would put the
        // list on something else.
        scene["objects"][1]["components"][0]["actions"] = actions;
        return scene;
    }

    ActionProbe* Load(const engine::Json& scene)
    {
        engine::ObjectBuilder builder(world, world.Get<engine::Content>());
        // The scene arrives already parsed, so the path serves as the name that load errors begin
        // with.
        builder.BuildScene("scenes/test.json", scene);
        world.Awaken(builder.created());
        return world.Find("Owner")->GetComponent<ActionProbe>();
    }

    // The load error's text, or "" when it loaded.
    std::string LoadError(const engine::Json& actions)
    {
        // Another exception type is not caught here and fails the test, so it cannot pass for a
        // load error's text.
        try {
            Load(Scene(actions));
        } catch (const engine::ContentLoadError& e) {
            return e.what();
        }
        return {};
    }

    engine::Engine world;
};

TEST_F(SceneActionsTest, RunInOrderWithTheirArguments)
{
    // Without "component" the method belongs to the object itself, an "event" action has no
    // target, and Mark shows that "args" may be left out when a method takes none.
    ActionProbe* owner = Load(Scene({
        {{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Note"}, {"args", {"first"}}},
        {{"target", "Stations/Door"}, {"method", "SetActive"}, {"args", {true}}},
        {{"event", "ProbeEvent"}, {"args", {"opened", true}}},
        {{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Add"}, {"args", {2, 0.5}}},
        {{"target", "Stations/Desk"}, {"component", "Unrelated"}, {"method", "SetEnabled"}, {"args", {false}}},
        {{"target", "Owner"}, {"component", "ActionProbe"}, {"method", "Mark"}},
    }));
    // Loading must not carry anything out: the door is still closed and the log empty until Run().
    EXPECT_FALSE(world.Find("Stations/Door")->activeSelf());
    EXPECT_TRUE(calls.empty());
    owner->actions.Run();
    // Four of the six actions log; SetActive and SetEnabled are seen through the state they
    // change.
    EXPECT_EQ(calls, (std::vector<std::string>{"Desk:first", "event:opened!", "Desk:2+0.500000", "Owner:mark"}));
    EXPECT_TRUE(world.Find("Stations/Door")->activeSelf());
    EXPECT_FALSE(world.Find("Stations/Desk")->GetComponent<Unrelated>()->enabled());
    // Running does not use the list up.
    EXPECT_EQ(owner->actions.size(), 6u);
}

TEST_F(SceneActionsTest, ATargetGoneSinceIsSkipped)
{
    ActionProbe* owner = Load(Scene({
        {{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Note"}, {"args", {"gone"}}},
        {{"target", "Owner"}, {"component", "ActionProbe"}, {"method", "Mark"}},
    }));
    world.Destroy(world.Find("Stations/Desk"));
    // A frame passes after Destroy, so Run() meets a target that is really gone. The action behind
    // it must still run.
    world.Step(0.01f);
    owner->actions.Run();
    EXPECT_EQ(calls, std::vector<std::string>{"Owner:mark"});
}

TEST_F(SceneActionsTest, BadActionsAreLoadErrorsNamingFileObjectAndField)
{
    struct Case {
        engine::Json action;
        std::string message;
    };
    // Some entries break more than one rule, and the text tells which is reported: the "Missing"
    // component also lacks Note's argument. Arguments are counted from 1, list entries from 0.
    const Case cases[] = {
        {{{"target", "Stations/Nowhere"}, {"method", "SetActive"}, {"args", {true}}}, "no object at \"Stations/Nowhere\""},
        {{{"target", "Stations/Desk"}, {"component", "Missing"}, {"method", "Note"}}, "unknown component \"Missing\""},
        {{{"target", "Stations/Door"}, {"component", "ActionProbe"}, {"method", "Mark"}}, "\"Stations/Door\" has no ActionProbe"},
        {{{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Fly"}}, "ActionProbe has no method \"Fly\""},
        {{{"target", "Stations/Desk"}, {"method", "Note"}, {"args", {"x"}}}, "an object offers only \"SetActive\""},
        {{{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Note"}, {"args", {3}}},
         "argument 1 of \"Note\": expected text"},
        {{{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Add"}, {"args", {1.5, 1}}},
         "argument 1 of \"Add\": expected a whole number"},
        {{{"target", "Stations/Door"}, {"method", "SetActive"}, {"args", {"yes"}}},
         "argument 1 of \"SetActive\": expected true or false"},
        {{{"target", "Stations/Door"}, {"method", "SetActive"}}, "\"SetActive\" takes 1 argument(s), not 0"},
        {{{"event", "NoSuchEvent"}}, "unknown event \"NoSuchEvent\""},
        {{{"event", "ProbeEvent"}, {"target", "Owner"}, {"args", {"a", true}}}, "an event action takes no"},
        {{{"target", "Owner"}, {"method", "SetActive"}, {"args", {true}}, {"when", 3}}, "unknown member \"when\""},
        {{{"method", "SetActive"}, {"args", {true}}}, "needs \"target\""},
        {"SetActive", "expected an action object"},
    };
    for (const Case& c : cases) {
        // Json::array makes the wrapping explicit; with bare braces around a single Json value,
        // compilers differ between wrapping and copying it.
        const std::string error = LoadError(engine::Json::array({c.action}));
        EXPECT_NE(error.find(c.message), std::string::npos) << c.action.dump() << "\n" << error;
        EXPECT_NE(error.find("scenes/test.json: Owner: ActionProbe.actions[0]"), std::string::npos) << error;
    }
    EXPECT_NE(LoadError("not a list").find("expected a list of actions"), std::string::npos);
}

TEST_F(SceneActionsTest, TemplatesReachTheirOwnObjectsAndTheScene)
{
    engine::Json scene = Scene(engine::Json::array());
    scene["objects"].push_back({{"template", "templates/action_zone.json"}});
    Load(scene);
    world.Find("ActionZone")->GetComponent<ActionProbe>()->actions.Run();
    // The template's list reaches both its own child and the Desk of the scene it was placed in.
    EXPECT_TRUE(world.Find("ActionZone/Inside")->activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"Desk:from template"});
}

TEST_F(SceneActionsTest, ASceneOverrideReplacesTheTemplatesList)
{
    // Owner's list stays empty, so the log can come from ActionZone's list alone.
    engine::Json scene = Scene(engine::Json::array());
    scene["objects"].push_back(engine::Json::parse(R"({"template": "templates/action_zone.json", "components": [
        {"type": "ActionProbe", "actions": [{"target": "Owner", "component": "ActionProbe", "method": "Mark"}]}]})"));
    Load(scene);
    world.Find("ActionZone")->GetComponent<ActionProbe>()->actions.Run();
    EXPECT_EQ(calls, std::vector<std::string>{"Owner:mark"});
    // Inside is still inactive and "from template" is not logged, so the lists were not merged.
    EXPECT_FALSE(world.Find("ActionZone/Inside")->activeSelf());
}

TEST_F(SceneActionsTest, WrittenBackAsTheyWereRead)
{
    const engine::Json actions = {
        {{"target", "Stations/Door"}, {"method", "SetActive"}, {"args", {true}}},
        {{"event", "ProbeEvent"}, {"args", {"x", false}}},
        {{"target", "Stations/Desk"}, {"component", "ActionProbe"}, {"method", "Note"}, {"args", {"y"}}},
    };
    ActionProbe* owner = Load(Scene(actions));
    // Compares whole JSON values, so Write must leave out a "component" that was not given instead
    // of writing an empty one.
    EXPECT_EQ(engine::FieldCodec<engine::SceneActions>::Write(owner->actions), actions);
}

}  // namespace
