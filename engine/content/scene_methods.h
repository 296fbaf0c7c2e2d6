#pragma once
// Methods a component type offers to scene action lists, declared once per
// class next to its fields:
//   static void DeclareMethods(engine::MethodTable<BuyController>& m)
//   { m("ShowMechanicEvent", &BuyController::ShowMechanicEvent); }
// Parameters may be bool, int, float or text; content passes them as JSON
// values, checked against the parameter kinds when the content loads.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;

enum class ActionArgKind { Bool, Int, Float, Text };

template <class A>
struct ActionArg;
template <>
struct ActionArg<bool> {
    static constexpr ActionArgKind kind = ActionArgKind::Bool;
    static bool From(const nlohmann::json& j) { return j.get<bool>(); }
};
template <>
struct ActionArg<int> {
    static constexpr ActionArgKind kind = ActionArgKind::Int;
    static int From(const nlohmann::json& j) { return static_cast<int>(j.get<double>()); }
};
template <>
struct ActionArg<float> {
    static constexpr ActionArgKind kind = ActionArgKind::Float;
    static float From(const nlohmann::json& j) { return j.get<float>(); }
};
template <>
struct ActionArg<std::string> {
    static constexpr ActionArgKind kind = ActionArgKind::Text;
    static std::string From(const nlohmann::json& j) { return j.get<std::string>(); }
};

// "" when `value` fits `kind`, otherwise what was expected.
std::string CheckActionArg(ActionArgKind kind, const nlohmann::json& value);
std::string_view ActionArgKindName(ActionArgKind kind);

// A callable with its parameter kinds; `call` gets arguments already checked.
struct ActionSignature {
    std::vector<ActionArgKind> params;
    std::function<void(Component* self, const std::vector<nlohmann::json>& args)> call;
};

struct MethodDescriptor {
    std::string name;
    ActionSignature signature;
};

template <class... A, class F, size_t... I>
void CallWithArgs(F&& f, const std::vector<nlohmann::json>& args, std::index_sequence<I...>)
{
    f(ActionArg<std::decay_t<A>>::From(args[I])...);
}

template <class... A>
ActionSignature MakeSignature(std::function<void(Component*, A...)> target)
{
    return {{ActionArg<std::decay_t<A>>::kind...},
            [target](Component* self, const std::vector<nlohmann::json>& args) {
                auto bound = [&](A... values) { target(self, values...); };
                CallWithArgs<A...>(bound, args, std::index_sequence_for<A...>{});
            }};
}

template <class C>
class MethodTable {
public:
    template <class B, class... A>
        requires std::is_base_of_v<B, C>
    MethodTable& operator()(const char* name, void (B::*method)(A...))
    {
        std::function<void(Component*, A...)> target = [method](Component* self, A... values) {
            (static_cast<B&>(static_cast<C&>(*self)).*method)(values...);
        };
        methods.push_back({name, MakeSignature<A...>(std::move(target))});
        return *this;
    }
    std::vector<MethodDescriptor> methods;
};

template <class C>
concept HasMethodTable = requires(MethodTable<C>& t) { C::DeclareMethods(t); };

template <class C>
const std::vector<MethodDescriptor>& MethodsOf()
{
    static const std::vector<MethodDescriptor> methods = [] {
        MethodTable<C> table;
        if constexpr (HasMethodTable<C>) C::DeclareMethods(table);
        return table.methods;
    }();
    return methods;
}

// Callable methods by component type name, and named events (the game binds
// its own notifications; the engine knows none of them).
class SceneMethods {
public:
    static SceneMethods& Instance();

    void AddType(const std::string& typeName, const std::vector<MethodDescriptor>* methods);
    const MethodDescriptor* FindMethod(const std::string& typeName, const std::string& method) const;

    void AddEvent(const std::string& name, ActionSignature signature);
    const ActionSignature* FindEvent(const std::string& name) const;

private:
    SceneMethods() = default;
    std::vector<std::pair<std::string, const std::vector<MethodDescriptor>*>> types_;
    std::map<std::string, ActionSignature> events_;
};

// In a .cpp:  static const engine::SceneEventRegistrar<std::string> show("ShowMechanicEvent", &RaiseShowMechanic);
template <class... A>
struct SceneEventRegistrar {
    SceneEventRegistrar(const char* name, void (*raise)(A...))
    {
        std::function<void(Component*, A...)> target = [raise](Component*, A... values) { raise(values...); };
        SceneMethods::Instance().AddEvent(name, MakeSignature<A...>(std::move(target)));
    }
};

}  // namespace engine
