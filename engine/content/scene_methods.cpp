/*
 * Checks action arguments against their declared kinds and keeps one registry of the methods and
 * events that content may call. Lookups return pointers to the registered entries, which scene
 * actions hold on to, so those entries have to outlive the actions.
 */
#include "engine/content/scene_methods.h"

#include <cmath>

namespace engine {

std::string_view ActionArgKindName(ActionArgKind kind)
{
    switch (kind) {
    case ActionArgKind::Bool: return "true or false";
    case ActionArgKind::Int: return "a whole number";
    case ActionArgKind::Float: return "a finite number";
    case ActionArgKind::Text: return "text";
    }
    return "?";
}

std::string CheckActionArg(ActionArgKind kind, const nlohmann::json& value)
{
    bool fits = false;
    switch (kind) {
    case ActionArgKind::Bool: fits = value.is_boolean(); break;
    // Accepts 3 and 3.0 but not 3.5. The bound is the same on both sides, so -2147483648 is
    // refused.
    case ActionArgKind::Int:
        fits = value.is_number() && std::isfinite(value.get<double>()) &&
               std::floor(value.get<double>()) == value.get<double>() && std::fabs(value.get<double>()) <= 2147483647.0;
        break;
    case ActionArgKind::Float: fits = value.is_number() && std::isfinite(value.get<double>()); break;
    case ActionArgKind::Text: fits = value.is_string(); break;
    }
    return fits ? std::string() : "expected " + std::string(ActionArgKindName(kind));
}

SceneMethods& SceneMethods::Instance()
{
    // Never deleted, so it can still be used while other statics are being destroyed.
    static SceneMethods* methods = new SceneMethods();
    return *methods;
}

// Keeps the pointer and not a copy, so the vector must outlive the registry.
void SceneMethods::AddType(const std::string& typeName, const std::vector<MethodDescriptor>* methods)
{
    types_.emplace_back(typeName, methods);
}

const MethodDescriptor* SceneMethods::FindMethod(const std::string& typeName, const std::string& method) const
{
    for (const auto& [name, methods] : types_) {
        // The search goes on past an entry without the method, so a type may be added more than
        // once.
        if (name != typeName) continue;
        for (const MethodDescriptor& m : *methods)
            if (m.name == method) return &m;
    }
    return nullptr;
}

void SceneMethods::AddEvent(const std::string& name, ActionSignature signature)
{
    // Registering a name again replaces its signature.
    events_.insert_or_assign(name, std::move(signature));
}

const ActionSignature* SceneMethods::FindEvent(const std::string& name) const
{
    const auto it = events_.find(name);
    return it == events_.end() ? nullptr : &it->second;
}

}  // namespace engine
