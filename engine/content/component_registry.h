#pragma once
// Component types known to content files, by name, with their fields and
// execution order (lower wakes first; default 0).
//
// In a component's .cpp:   REGISTER_COMPONENT(MoneyManager);
//                          REGISTER_COMPONENT_ORDERED(ObjectPooling, -100);
// Fields come from the class's  static void DeclareFields(FieldTable<T>& f)
// with one line per field:  f("baseMoney", &MoneyManager::baseMoney);
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"

namespace engine {

struct ComponentType {
    std::string name;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    const std::vector<FieldDescriptor>* fields = nullptr;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    void Add(ComponentType type, std::type_index id);
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index id) const;
    std::vector<std::string> Names() const;

private:
    ComponentRegistry() = default;
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, ComponentType*> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, int executionOrder = 0)
    {
        ComponentRegistry::Instance().Add(
            {name, executionOrder, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, &FieldsOf<T>()},
            typeid(T));
        SceneMethods::Instance().AddType(name, &MethodsOf<T>());
    }
};

// For types whose fields are declared outside the class, so engine headers
// stay free of content code:  REGISTER_COMPONENT_FIELDS(NavAgent, &DeclareNavAgentFields);
template <class T>
struct ExternalFieldsRegistrar {
    ExternalFieldsRegistrar(const char* name, void (*declare)(FieldTable<T>&), int executionOrder = 0)
    {
        static std::vector<FieldDescriptor> fields;
        FieldTable<T> table;
        declare(table);
        fields = table.fields;
        ComponentRegistry::Instance().Add(
            {name, executionOrder, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, &fields},
            typeid(T));
    }
};

}  // namespace engine

#define REGISTER_COMPONENT(Type) \
    static const ::engine::ComponentRegistrar<Type> componentRegistrar##Type(#Type)
#define REGISTER_COMPONENT_FIELDS(Type, declare) \
    static const ::engine::ExternalFieldsRegistrar<Type> componentRegistrar##Type(#Type, declare)
#define REGISTER_COMPONENT_ORDERED(Type, order) \
    static const ::engine::ComponentRegistrar<Type> componentRegistrar##Type(#Type, order)
