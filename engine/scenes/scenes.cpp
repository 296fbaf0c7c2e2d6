/*
 * Turns a build index into a running scene. The build list is read and checked on first use. Both
 * kinds of load end in Activate, which reads the scene file, destroys the old scene's objects,
 * builds and wakes the new ones, bakes navigation where needed and then tells the listeners.
 * Background loads wait in loads_ and move forward only in the EndOfFrame phase, with at most one
 * activation per call.
 */
#include "engine/scenes/scenes.h"

#include <algorithm>

#include "engine/content/object_builder.h"
#include "engine/navigation/nav_mesh_bake.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {
const char* const kBuildList = "scenes/build.json";

// Scenes without floor or obstacles (the loader) need no navigation mesh.
bool HasNavigationGeometry(Engine& engine)
{
    // Only box colliders with a navigation role count; without one, Activate skips both the bake
    // and the reach checks.
    const auto& colliders = engine.Get<Physics>().colliders();
    return std::any_of(colliders.begin(), colliders.end(), [](const Collider* c) {
        return c->shape() == ColliderShape::Box && c->navigation != NavigationRole::None;
    });
}
}  // namespace

Scenes::Scenes(Engine& engine) : Service(engine) {}

// After a success list_ is not changed again, so references into it stay good; Activate relies on
// that for its file name.
const std::vector<Scenes::Entry>& Scenes::List()
{
    if (listRead_) return list_;
    Content& content = engine().Get<Content>();
    const Json& j = content.File(kBuildList);
    std::vector<ContentError> errors;
    auto fail = [&](size_t i, std::string message) {
        errors.push_back({kBuildList, "[" + std::to_string(i) + "]", {}, std::move(message)});
    };
    if (!j.is_array() || j.empty()) errors.push_back({kBuildList, {}, {}, "expected a list of one or more scenes"});
    else
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& e = j[i];
            if (!e.is_object() || !e.contains("file") || !e["file"].is_string()) {
                fail(i, "each scene needs a \"file\"");
                continue;
            }
            const std::string file = e["file"].get<std::string>();
            if (std::string problem = content.PathProblem(file); !problem.empty()) fail(i, file + ": " + problem);
            if (e.contains("name") && !e["name"].is_string()) fail(i, "a scene's \"name\" is a string");
            else list_.push_back({e.value("name", file), file});
        }
    if (!errors.empty()) {
        // One bad entry rejects the whole list: with a good [0] and no "file" in [1], list_
        // already holds a scene here, and the next call, which reads again because listRead_ is
        // still false, would append to it.
        list_.clear();
        throw ContentLoadError(errors);
    }
    listRead_ = true;
    return list_;
}

void Scenes::CheckIndex(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw ContentLoadError({{kBuildList, {}, {}, "no scene with build index " + std::to_string(buildIndex)}});
}

int Scenes::sceneCount() { return static_cast<int>(List().size()); }

std::string Scenes::SceneName(int buildIndex)
{
    const auto& list = List();
    // Unlike CheckIndex, an index out of range gives an empty name, not an error.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(buildIndex)].name;
}

void Scenes::Load(int buildIndex) { Activate(buildIndex); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int buildIndex)
{
    CheckIndex(buildIndex);
    auto load = std::make_shared<SceneLoad>();
    load->index_ = buildIndex;
    loads_.push_back(load);
    return load;
}

void Scenes::OnPhase(Phase phase)
{
    if (phase != Phase::EndOfFrame || loads_.empty()) return;
    for (size_t i = 0; i < loads_.size(); ++i) {
        // The copied pointer keeps the load alive after the erase below, even when the caller has
        // dropped its own.
        const auto load = loads_[i];
        if (!load->read_) {
            // Reading the file is the "background" part; errors surface here.
            engine().Get<Content>().File(List()[static_cast<size_t>(load->index_)].file);
            load->read_ = true;
            load->progress_ = kHeldProgress;
            continue;
        }
        if (load->allowActivation) {
            // Taken out before activating, so a load whose activation throws is not tried again
            // every frame. The return below matters too, as the erase has shifted the indexes.
            loads_.erase(loads_.begin() + static_cast<long>(i));
            Activate(load->index_);
            load->progress_ = 1.0f;
            load->done_ = true;
            return;
        }
    }
}

void Scenes::Activate(int buildIndex)
{
    CheckIndex(buildIndex);
    const std::string& file = List()[static_cast<size_t>(buildIndex)].file;
    Content& content = engine().Get<Content>();
    // Read before anything is destroyed, so a file that fails to load leaves the old scene in
    // place.
    const Json& scene = content.File(file);
    // A scene of -1 marks an object kept across scenes.
    for (Object* root : engine().roots())
        if (root->scene() != -1) engine().Destroy(root);
    engine().CompleteDestroys();
    active_ = buildIndex;
    engine().SetActiveScene(buildIndex);
    ObjectBuilder builder(engine(), content);
    builder.BuildScene(file, scene);
    engine().Awaken(builder.created());
    if (HasNavigationGeometry(engine())) {
        BakeNavigation(file);
        ValidateReach(file, builder.created());
    }
    sceneLoaded.Notify(buildIndex);
}

void Scenes::BakeNavigation(const std::string& file)
{
    Navigation& navigation = engine().Get<Navigation>();
    const NavGeometry geometry = navigation.GatherSceneGeometry();
    if (std::string problem = BakeBoundsProblem(geometry, navigation.settings); !problem.empty())
        throw ContentLoadError({{file, {}, {}, problem}});
    navigation.LoadOrBake(geometry);
}

void Scenes::ValidateReach(const std::string& file, const std::vector<Object*>& created) const
{
    const NavMesh& mesh = engine().Get<Navigation>().mesh();
    // Problems are gathered from all the objects before throwing, so one error lists them
    // together.
    std::vector<ContentError> errors;
    for (const Object* o : created)
        for (const auto& c : o->components())
            if (std::string problem = c->ValidateReach(mesh); !problem.empty())
                errors.push_back({file, o->path(), c->typeName(), std::move(problem)});
    if (!errors.empty()) throw ContentLoadError(errors);
}

}  // namespace engine
