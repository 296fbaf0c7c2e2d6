#pragma once
// Scene action lists: ordered calls bound in content, run by the component
// that owns the list (a buy zone when it is bought, for instance).
//
//   [{"target": "Game/Stations/Register", "method": "SetActive", "args": [true]},
//    {"target": "Game/BuyZones/Xray", "component": "BuyController", "method": "ShowRateUs"},
//    {"event": "ShowMechanicEvent", "args": ["Inventory"]}]
//
// Without "component" the target is the object itself, with the built-in
// SetActive(bool). A component offers its declared methods (scene_methods.h)
// plus the built-ins SetEnabled(bool) and SetActive(bool) (its object).
// Targets are paths from the root of the file being loaded, or else scene
// paths such as "Game/Stations/Register". An unknown target, component,
// method, event or a wrong argument is a load error naming file, object and
// field.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"

namespace engine {

struct SceneAction {
    enum class Kind { ObjectMethod, ComponentMethod, Event };
    Kind kind = Kind::ObjectMethod;
    std::string target;
    std::string component;
    std::string method;
    std::vector<Json> args;

    Ref<Object> targetObject;
    Ref<Component> targetComponent;
    const ActionSignature* signature = nullptr;
};

class SceneActions {
public:
    // Runs every action in order; one whose target is gone since is skipped.
    void Run() const;
    bool empty() const { return actions_.empty(); }
    size_t size() const { return actions_.size(); }
    const std::vector<SceneAction>& actions() const { return actions_; }

private:
    friend struct FieldCodec<SceneActions>;
    std::vector<SceneAction> actions_;
    int generation_ = 0;
};

template <>
struct FieldCodec<SceneActions> {
    static void Read(const Json& j, SceneActions& out, LoadContext& ctx);
    static Json Write(const SceneActions& v);
};

}  // namespace engine
