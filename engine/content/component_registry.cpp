/*
 * Keeps the registered component types and indexes them by name and by C++ type; both lookups
 * return null for an unknown key.
 */
#include "engine/content/component_registry.h"

#include <algorithm>

namespace engine {

ComponentRegistry& ComponentRegistry::Instance()
{
    // Never destroyed: registrars of other translation units may run late.
    static ComponentRegistry* registry = new ComponentRegistry();
    return *registry;
}

void ComponentRegistry::Add(ComponentType type, std::type_index id)
{
    // Each type has its own allocation, so the pointers in both maps survive growth of the vector.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    ComponentType* t = types_.back().get();
    byName_[t->name] = t;
    byType_.insert_or_assign(id, t);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const
{
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index id) const
{
    const auto it = byType_.find(id);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& t : types_) names.push_back(t->name);
    // Sorted because registration follows static initialisation order, which can vary between
    // translation units.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
