/*
 * Loads scenes, templates and data files into a real engine and checks the objects that result, or
 * the message when the content is bad. Two small components are registered here so that content
 * can name them: one has a field of each kind to be read, the other wakes early. Both write to a
 * shared wake list when a test supplies one. Bad content must raise ContentLoadError with a text
 * that begins with the file at fault. The last tests cover content paths, the build list, and
 * scene changes in the background or with kept objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/localized_text.h"
#include "temp_dir.h"

namespace {

// Declared ahead of the component so that its names can be specialised in between, before the
// field table uses them.
enum class ProbeKind { First, Second };

// Null except while a test records. It points at a vector local to that test, so it must be set
// back to null before the vector goes away.
std::vector<std::string>* wakeOrder = nullptr;

}  // namespace

namespace engine {
template <>
struct EnumNames<ProbeKind> {
    // The order must match the enumerators, since the names carry no values of their own: "Second"
    // in content becomes ProbeKind::Second.
    static constexpr std::array names{"First", "Second"};
};
}  // namespace engine

namespace {

// An element of a list field. Its own field table lets an error reach inside the list, as in
// items[0].amount.
struct ProbeItem {
    int amount = 0;
    static void DeclareFields(engine::FieldTable<ProbeItem>& f) { f("amount", &ProbeItem::amount); }
};

// Holds one field of each kind the loader is tested on: numbers, text, an enum, references to a
// transform and to a component, and a list of structs.
class ContentProbe : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Ref<engine::Transform> point;
    ProbeKind kind = ProbeKind::First;
    engine::Ref<ContentProbe> peer;
    std::vector<ProbeItem> items;

    static void DeclareFields(engine::FieldTable<ContentProbe>& f)
    {
        // The string is the name content must use. A member that matches none of these is an
        // error, as the cnt case below shows.
        f("count", &ContentProbe::count);
        f("speed", &ContentProbe::speed);
        f("label", &ContentProbe::label);
        f("point", &ContentProbe::point);
        f("kind", &ContentProbe::kind);
        f("peer", &ContentProbe::peer);
        f("items", &ContentProbe::items);
    }
    // An empty string means the fields are sound; other text is reported as a load error after the
    // object and component names.
    std::string Validate() const override { return count < 0 ? "count cannot be negative" : ""; }

protected:
    void Wake() override
    {
        // Records the object's name too, so a test sees which object woke as well as the order.
        if (wakeOrder) wakeOrder->push_back("probe:" + object().name());
    }
};
REGISTER_COMPONENT(ContentProbe);

// Wakes before probes though it comes later in the tree.
class EarlyProbe : public engine::Component {
protected:
    void Wake() override
    {
        if (wakeOrder) wakeOrder->push_back("early:" + object().name());
    }
};
// Lower numbers wake first, and -10 comes before the probe, which is registered without an order.
REGISTER_COMPONENT_ORDERED(EarlyProbe, -10);

engine::EngineOptions FixtureOptions()
{
    engine::EngineOptions o;
    // The fixtures are found relative to the content folder given at build time, so the working
    // directory does not matter.
    o.contentDir = std::string(CONCOURSE_CONTENT_DIR) + "/../tests/fixtures/content";
    return o;
}

TEST(ContentLoading, BuildsObjectsFieldsReferencesAndTemplates)
{
    engine::Engine engine(FixtureOptions());
    engine.Get<engine::Scenes>().Load(0);
    auto* probe = engine.Find("Root/Probe")->GetComponent<ContentProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->label, "hi");
    // The path in the scene has been resolved to the live transform, so the pointers themselves
    // are compared.
    EXPECT_EQ(probe->point.get(), &engine.Find("Root/Target")->transform());
    EXPECT_EQ(probe->kind, ProbeKind::Second);
    EXPECT_EQ(probe->peer.get(), engine.Find("Root/Other")->GetComponent<ContentProbe>());
    ASSERT_EQ(probe->items.size(), 2u);
    // The second element is read to show that the list keeps its order as well as its length.
    EXPECT_EQ(probe->items[1].amount, 5);

    engine::Object* made = engine.Find("Root/Made");
    ASSERT_NE(made, nullptr);
    auto* fromTemplate = made->GetComponent<ContentProbe>();
    EXPECT_EQ(fromTemplate->count, 9) << "the scene's override wins";
    EXPECT_EQ(fromTemplate->point.get(), &engine.Find("Root/Made/Inner")->transform()) << "template paths are relative";
    // This is the world position, while the inner object below is checked by its position relative
    // to its parent.
    EXPECT_FLOAT_EQ(made->transform().position().x, 4.0f);

    // A scene child named like the template's own overrides it, with scene paths.
    ASSERT_EQ(made->transform().children().size(), 1u);
    // One child in total shows that the scene's entry was merged into the template's own child,
    // not added next to it.
    engine::Object* inner = engine.Find("Root/Made/Inner");
    EXPECT_FLOAT_EQ(inner->transform().localPosition().y, 2.0f);
    const auto* innerProbe = inner->GetComponent<ContentProbe>();
    ASSERT_NE(innerProbe, nullptr);
    EXPECT_EQ(innerProbe->peer.get(), engine.Find("Root/Other")->GetComponent<ContentProbe>());
}

TEST(ContentLoading, InstantiatedTemplatesWakeInsideTheCall)
{
    engine::Engine engine(FixtureOptions());
    std::vector<std::string> order;
    wakeOrder = &order;
    engine::Object* o = engine.Get<engine::Content>().Instantiate({"templates/thing.json"}, glm::vec3(1, 0, 0),
                                                                   glm::quat(1, 0, 0, 0));
    // Recording ends as soon as the call returns, so the entry checked below can only have been
    // made during Instantiate.
    wakeOrder = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"probe:Thing"}));
    EXPECT_EQ(o->GetComponent<ContentProbe>()->point.get(), &o->transform().Find("Inner")->object().transform());
}

TEST(ContentLoading, ExecutionOrderWakesManagersFirst)
{
    engine::Engine engine(FixtureOptions());
    engine::Object* a = engine.CreateObject("a");
    // The parent is inactive while both components are added, so neither wakes yet. Activating it
    // later wakes them in one go, where the order can be seen.
    a->SetActive(false);
    a->AddComponent<ContentProbe>();
    engine::Object* b = engine.CreateObject("b", &a->transform());
    b->AddComponent<EarlyProbe>();
    std::vector<std::string> order;
    wakeOrder = &order;
    a->SetActive(true);
    wakeOrder = nullptr;
    // The probe sits on the parent and was added first, so the tree alone would put it first; the
    // registered order overrules that.
    EXPECT_EQ(order, (std::vector<std::string>{"early:b", "probe:a"}));
}

// node is a std::string because one row is put together at run time, with a file name of 300
// letters.
struct BadCase {
    std::string node;
    const char* expected;
};

TEST(ContentLoading, BadContentIsAnErrorNamingFileObjectAndField)
{
    // Expected texts are fragments. Most give the path through objects, component and field, such
    // as "A: ContentProbe.cnt", and an object whose name cannot be read appears as "Object".
    const BadCase cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "unknown component \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "cnt": 1}]}]})",
         "A: ContentProbe.cnt: unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "count": "3"}]}]})",
         "A: ContentProbe.count: expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "speed": 1e999}]}]})", "not valid JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "point": "A/Missing"}]}]})",
         "A: ContentProbe.point: no object at \"A/Missing\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "kind": "Third"}]}]})",
         "unknown value \"Third\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "count": -1}]}]})",
         "A: ContentProbe: count cannot be negative"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ContentProbe", "items": [{"amount": 1.5}]}]}]})",
         "ContentProbe.items[0].amount: expected a whole number"},
        {R"({"objects": [{"name": "A", "template": "templates/none.json"}]})", "bad.json: A: template: templates/none.json: file not found"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "A: unknown member \"colour\""},
        {R"({"objects": [{"name": null}]})", "Object: name: expected a string, not null"},
        {R"({"objects": [{"name": false}]})", "Object: name: expected a string, not boolean"},
        {R"({"objects": [{"name": "A", "children": [{"name": 7}]}]})", "A/Object: name: expected a string, not number"},
        {R"({"objects": [{"name": ["A"]}]})", "name: expected a string, not array"},
        {R"({"objects": [{"name": {"A": 1}, "template": "templates/thing.json"}]})",
         "name: expected a string, not object"},
        {R"({"objects": [{"name": "A", "template": "/tmp/thing.json"}]})", "A: template: /tmp/thing.json: an absolute path"},
        {R"({"objects": [{"name": "A", "template": "templates/../../x.json"}]})", "leaving the content folder"},
        {R"({"objects": [{"name": "A", "template": "templates/)" + std::string(300, 'a') + R"(.json"}]})",
         "cannot be looked up: File name too long"},
    };
    for (const BadCase& c : cases) {
        engine::Engine engine(FixtureOptions());
        // Exceptions are turned off, so bad JSON comes back as a discarded value. 1e999 is too
        // large for a double, which makes the parser reject the whole text.
        engine::Json scene = engine::Json::parse(c.node, nullptr, false);
        std::string message;
        try {
            // Raises the error here for unparseable text, so that row goes through the same checks
            // as those the builder refuses.
            if (scene.is_discarded()) throw engine::ContentLoadError({{"bad.json", {}, {}, "not valid JSON"}});
            engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
            builder.BuildScene("bad.json", scene);
        } catch (const engine::ContentLoadError& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.node << "\n got: " << message;
        // rfind with position 0 matches only at the very start, so this is a test for a prefix.
        EXPECT_EQ(message.rfind("bad.json", 0), 0u) << "names the file first: " << message;
        // Objects are counted after one more step, when whatever the failed build had created must
        // be gone.
        engine.Step(0.1f);
        EXPECT_EQ(engine.liveObjectCount(), 0u) << "a failed load leaves nothing behind: " << c.node;
    }
}

TEST(ContentLoading, ADataFileNamingOneEntryTwiceIsALoadError)
{
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine reads it.
    std::ofstream(dir.path() / "data/texts.json")
        << R"([{"key": "a", "texts": []}, {"key": "b", "texts": []}, {"key": "a", "texts": []}])";
    engine::EngineOptions options;
    options.contentDir = dir.path();
    engine::Engine engine(options);
    std::string message;
    try {
        engine.Get<engine::Content>().Assets<engine::TextEntry>();
    } catch (const engine::ContentLoadError& e) {
        message = e.what();
    }
    // Entries are counted from 0, so [2] is the third one, the repeat and not the first "a".
    EXPECT_NE(message.find("data/texts.json: [2]: a second entry named \"a\""), std::string::npos) << message;
}

TEST(ContentLoading, ObjectsNestedPastTheLimitAreAnErrorNotAStackOverflow)
{
    engine::Engine engine(FixtureOptions());
    engine::Json scene = {{"objects", engine::Json::array()}};
    engine::Json* node = &scene["objects"].emplace_back(engine::Json::object());
    // Goes one level down each round by pointing at the child just added. Only the newest node's
    // list grows, so the pointer is not invalidated. A loop also avoids recursion while the deep
    // scene is being built.
    for (int i = 0; i < 100000; ++i) node = &(*node)["children"].emplace_back(engine::Json::object());
    engine::ObjectBuilder builder(engine, engine.Get<engine::Content>());
    try {
        builder.BuildScene("deep.json", scene);
        FAIL() << "a scene nested 100000 deep loaded";
    } catch (const engine::ContentLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("objects nest deeper than"), std::string::npos) << e.what();
    }
}

TEST(ContentPaths, OnlyRelativePathsInsideTheContentFolderAreContent)
{
    engine::Engine engine(FixtureOptions());
    const engine::Content& content = engine.Get<engine::Content>();
    EXPECT_EQ(content.PathProblem("templates/thing.json"), "");
    EXPECT_TRUE(content.Exists("templates/thing.json"));
    // The same file that was accepted above, now written as an absolute path: the form of the path
    // is refused, not the file.
    const std::filesystem::path outside = content.root() / "templates" / "thing.json";
    EXPECT_NE(content.PathProblem(outside.string()).find("absolute path"), std::string::npos);
    // This path would end up inside the content folder again, but the step upwards is enough to
    // refuse it.
    EXPECT_NE(content.PathProblem("templates/../scenes/one.json").find("leaving"), std::string::npos);
    EXPECT_NE(content.PathProblem("templates").find("not a regular file"), std::string::npos);
    EXPECT_NE(content.PathProblem("").find("empty"), std::string::npos);
    // The length is given because a plain literal would stop at the NUL: 20 characters of path,
    // the NUL and the x make 22.
    EXPECT_NE(content.PathProblem(std::string("templates/thing.json\0x", 22)).find("NUL"), std::string::npos);
    EXPECT_FALSE(content.Exists(outside.string()));
}

// One build list, with the fragment its error must contain; name becomes the test's suffix.
struct BadBuildList {
    const char* name;
    const char* list;
    const char* expected;
};

class BadBuildListTest : public ::testing::TestWithParam<BadBuildList> {};

TEST_P(BadBuildListTest, IsALoadErrorNamingTheBuildList)
{
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    dir.WriteRaw("scenes/build.json", GetParam().list);
    // An empty but valid scene, so rows that name it can fail only because of the build list.
    dir.WriteRaw("scenes/one.json", R"({"objects": []})");
    engine::EngineOptions options;
    options.contentDir = dir.path();
    engine::Engine engine(options);
    try {
        engine.Get<engine::Scenes>().Load(0);
        // Reached by the row with one sound scene: index 0 loads, and asking for index 1 must then
        // fail.
        engine.Get<engine::Scenes>().LoadInBackground(1);
        FAIL() << "loaded";
    } catch (const engine::ContentLoadError& e) {
        // The build list is named first even where the fault is a scene file it points to, since
        // the list holds the wrong entry.
        EXPECT_EQ(std::string(e.what()).rfind("scenes/build.json", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBuildListTest,
    ::testing::Values(BadBuildList{"Empty", "[]", "one or more scenes"},
                      BadBuildList{"NotAList", R"({"file": "scenes/one.json"})", "one or more scenes"},
                      BadBuildList{"NameNotAString", R"([{"name": 1, "file": "scenes/one.json"}])", "is a string"},
                      BadBuildList{"AbsoluteFile", R"([{"file": "/etc/hostname"}])", "absolute path"},
                      BadBuildList{"MissingFile", R"([{"file": "scenes/none.json"}])", "file not found"},
                      BadBuildList{"OneSceneWhereTwoAreAsked", R"([{"file": "scenes/one.json"}])",
                                   "no scene with build index 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scenes, BackgroundLoadHoldsAtExactlyNinetyPercentUntilAllowed)
{
    engine::Engine engine(FixtureOptions());
    auto& scenes = engine.Get<engine::Scenes>();
    scenes.Load(0);
    auto load = scenes.LoadInBackground(1);
    // Must be cleared before the first step, or the new scene could become active during the loop
    // below.
    load->allowActivation = false;
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    // Compared exactly, without a tolerance, so that code waiting for progress to equal 0.9f can
    // rely on it.
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes.activeIndex(), 0);
    load->allowActivation = true;
    // One step after permission is given is enough to finish: the old scene's root is gone and the
    // new one is in place.
    engine.Step(0.1f);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes.activeIndex(), 1);
    EXPECT_EQ(engine.Find("Root"), nullptr);
    EXPECT_NE(engine.Find("Second"), nullptr);
}

TEST(Scenes, ActivationKeepsPersistentObjects)
{
    engine::Engine engine(FixtureOptions());
    auto& scenes = engine.Get<engine::Scenes>();
    scenes.Load(0);
    // Only the root is marked, yet the check below finds its child too, so keeping an object keeps
    // what is under it.
    engine.KeepAcrossScenes(engine.Find("Root"));
    scenes.Load(1);
    EXPECT_NE(engine.Find("Root/Probe"), nullptr);
    EXPECT_NE(engine.Find("Second"), nullptr);
}

}  // namespace
