#pragma once
// Scenes by build index. The list lives in content/scenes/build.json:
//   [ {"name": "Loader", "file": "scenes/loader.json"}, ... ]
// A background load reads its file on the frame after the request; while
// activation is held its progress reads exactly 0.9. Activation happens at
// the end of the frame in which it was allowed: every object not kept across
// scenes is destroyed (disable, destroy), then the new scene's objects are
// built and woken. Scene-loaded listeners hear of each activation after the
// new scene's objects have woken and been enabled, before any of them starts.
// The navigation mesh is baked just before that, and the new objects' reach
// checks (Component::ValidateReach) run against it.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/service.h"
#include "engine/ui/listeners.h"

namespace engine {

class Object;

class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowActivation = true;
    int buildIndex() const { return index_; }

private:
    friend class Scenes;
    int index_ = 0;
    float progress_ = 0.0f;
    bool read_ = false;
    bool done_ = false;
};

class Scenes : public Service {
public:
    static constexpr float kHeldProgress = 0.9f;

    explicit Scenes(Engine& engine);

    int sceneCount();
    std::string SceneName(int buildIndex);
    int activeIndex() const { return active_; }
    std::string activeName() { return active_ < 0 ? std::string() : SceneName(active_); }

    // Throws ContentLoadError naming the build list when there is no such scene.
    void CheckIndex(int buildIndex);
    // Loads at once, replacing the active scene.
    void Load(int buildIndex);
    // Throws ContentLoadError at once for an index the build list lacks.
    std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);

    // Told the build index of every scene activated from now on.
    Listeners<int> sceneLoaded;

    void OnPhase(Phase phase) override;

private:
    struct Entry {
        std::string name;
        std::string file;
    };
    const std::vector<Entry>& List();
    void Activate(int buildIndex);
    // Bakes the active scene's navigation mesh; geometry too large to bake is a load error.
    void BakeNavigation(const std::string& file);
    // Runs the scene's checks against the mesh just baked; any problem is a load error.
    void ValidateReach(const std::string& file, const std::vector<Object*>& created) const;

    std::vector<Entry> list_;
    bool listRead_ = false;
    int active_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace engine
