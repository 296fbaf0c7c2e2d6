/*
 * Reads lists of calls from content, binds them to their targets and runs them on demand. Reading
 * checks the shape, the callee and the arguments of each action at once, but leaves the target to
 * a fixup, as the object may not exist yet. A path not found from the file's own root is tried
 * again as a scene path in a late check. Run does not check arguments again: it relies on the load
 * having done so. The text of each action is kept beside its bound references, so that Write can
 * reproduce it.
 */
#include "engine/content/scene_actions.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

const char* const kActiveMethod = "SetActive";
const char* const kEnabledMethod = "SetEnabled";

// Serves only to check the arguments. The call is null because Run carries out object actions
// itself. The signature is static because actions keep its address.
const ActionSignature& ObjectActiveSignature()
{
    static const ActionSignature signature{{ActionArgKind::Bool}, nullptr};
    return signature;
}

const ActionSignature& ComponentActiveSignature()
{
    // Indexing args[0] relies on ReadArgs having accepted exactly one boolean.
    static const ActionSignature signature{{ActionArgKind::Bool}, [](Component* c, const std::vector<Json>& args) {
                                               c->object().SetActive(args[0].get<bool>());
                                           }};
    return signature;
}

const ActionSignature& ComponentEnabledSignature()
{
    static const ActionSignature signature{{ActionArgKind::Bool}, [](Component* c, const std::vector<Json>& args) {
                                               c->SetEnabled(args[0].get<bool>());
                                           }};
    return signature;
}

// Other keys are errors, so "arg" in place of "args" is reported rather than taken for an empty
// list.
bool IsActionMember(const std::string& key)
{
    return key == "target" || key == "component" || key == "method" || key == "args" || key == "event";
}

// Returns an empty string on success, as the other readers here do, and the problem otherwise. On
// failure out is left untouched.
std::string TextMember(const Json& node, const char* member, std::string& out)
{
    if (!node.contains(member)) return std::string("needs \"") + member + "\"";
    if (!node[member].is_string() || node[member].get<std::string>().empty())
        return std::string("\"") + member + "\" must be non-empty text";
    out = node[member].get<std::string>();
    return {};
}

std::string ComponentSignature(SceneAction& a)
{
    // Checked first so that a misspelled type gets its own message and not a complaint about the
    // method.
    if (!ComponentRegistry::Instance().Find(a.component)) return "unknown component \"" + a.component + "\"";
    // The built-ins come first, so a declared method called SetActive or SetEnabled would not be
    // reached.
    if (a.method == kActiveMethod) a.signature = &ComponentActiveSignature();
    else if (a.method == kEnabledMethod) a.signature = &ComponentEnabledSignature();
    else if (const MethodDescriptor* m = SceneMethods::Instance().FindMethod(a.component, a.method))
        a.signature = &m->signature;
    else return a.component + " has no method \"" + a.method + "\" for scene actions";
    return {};
}

// Reads the callee of one action and finds its signature.
std::string ReadCallee(const Json& node, SceneAction& a)
{
    if (node.contains("event")) {
        a.kind = SceneAction::Kind::Event;
        if (node.contains("target") || node.contains("component") || node.contains("method"))
            return "an event action takes no \"target\", \"component\" or \"method\"";
        // The event's name is stored in method, where ReadArgs and Write look for it.
        if (std::string e = TextMember(node, "event", a.method); !e.empty()) return e;
        a.signature = SceneMethods::Instance().FindEvent(a.method);
        return a.signature ? std::string() : "unknown event \"" + a.method + "\"";
    }
    if (std::string e = TextMember(node, "target", a.target); !e.empty()) return e;
    if (std::string e = TextMember(node, "method", a.method); !e.empty()) return e;
    // Without "component" the action is on the object itself, and SetActive is the one method it
    // accepts.
    if (!node.contains("component")) {
        a.kind = SceneAction::Kind::ObjectMethod;
        a.signature = &ObjectActiveSignature();
        return a.method == kActiveMethod ? std::string() : "an object offers only \"SetActive\", not \"" + a.method + "\"";
    }
    a.kind = SceneAction::Kind::ComponentMethod;
    if (std::string e = TextMember(node, "component", a.component); !e.empty()) return e;
    return ComponentSignature(a);
}

// Needs a.signature, so it may run only after ReadCallee succeeded. Missing "args" count as an
// empty list, and the number of arguments must match exactly. They are stored only once all have
// passed.
std::string ReadArgs(const Json& node, SceneAction& a)
{
    const Json args = node.value("args", Json::array());
    if (!args.is_array()) return "\"args\" must be a list";
    const auto& params = a.signature->params;
    if (args.size() != params.size())
        return "\"" + a.method + "\" takes " + std::to_string(params.size()) + " argument(s), not " +
               std::to_string(args.size());
    for (size_t i = 0; i < params.size(); ++i)
        if (std::string e = CheckActionArg(params[i], args[i]); !e.empty())
            return "argument " + std::to_string(i + 1) + " of \"" + a.method + "\": " + e;
    a.args.assign(args.begin(), args.end());
    return {};
}

std::string ReadAction(const Json& node, SceneAction& a)
{
    if (!node.is_object()) return "expected an action object";
    for (const auto& [key, value] : node.items())
        if (!IsActionMember(key)) return "unknown member \"" + key + "\"";
    if (std::string e = ReadCallee(node, a); !e.empty()) return e;
    return ReadArgs(node, a);
}

// "" when the action's target is bound to `t`.
std::string Bind(SceneAction& a, Transform& t)
{
    // The object is bound for both kinds, but Run uses the component for a component method. The
    // first component of the named type is taken.
    a.targetObject.Reset(&t.object());
    if (a.kind != SceneAction::Kind::ComponentMethod) return {};
    for (const auto& c : t.object().components())
        if (c->typeName() == a.component) {
            a.targetComponent.Reset(c.get());
            return {};
        }
    return "\"" + a.target + "\" has no " + a.component;
}

void Report(std::vector<ContentError>& errors, ContentError where, std::string message)
{
    where.message = std::move(message);
    errors.push_back(std::move(where));
}

}  // namespace

void SceneActions::Run() const
{
    for (const SceneAction& a : actions_) {
        switch (a.kind) {
        case SceneAction::Kind::ObjectMethod:
            if (a.targetObject) a.targetObject->SetActive(a.args[0].get<bool>());
            break;
        case SceneAction::Kind::ComponentMethod:
            // The reference is tested at each run, because the component may have been destroyed
            // since loading. Events have no target and pass null.
            if (a.targetComponent) a.signature->call(a.targetComponent.get(), a.args);
            break;
        case SceneAction::Kind::Event: a.signature->call(nullptr, a.args); break;
        }
    }
}

void FieldCodec<SceneActions>::Read(const Json& j, SceneActions& out, LoadContext& ctx)
{
    if (!j.is_array()) {
        ctx.Error("expected a list of actions");
        return;
    }
    out.actions_.clear();
    // Faulty entries keep their slot too, so slot i always belongs to entry i and the fixups can
    // find it by index.
    out.actions_.resize(j.size());
    // A later override of the same field replaces the list; checks queued for
    // the old one then stand down.
    const int generation = ++out.generation_;
    const std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.field = field + "[" + std::to_string(i) + "]";
        if (std::string e = ReadAction(j[i], out.actions_[i]); !e.empty()) {
            ctx.Error(std::move(e));
            continue;
        }
        if (out.actions_[i].kind == SceneAction::Kind::Event) continue;
        // The queued work holds this pointer, so the list must stay at its address until the late
        // checks have run. Actions are found by index because a new read replaces the elements.
        SceneActions* list = &out;
        // Copied now, since ctx will have moved on to other objects and fields when an error is
        // reported.
        const ContentError where{ctx.file, ctx.object, ctx.field, {}};
        // Capturing ctx by reference works because its own Finish runs the fixups. The late check
        // below outlives a template's context, so it takes where by copy and receives its error
        // list as an argument.
        ctx.fixups.push_back([list, i, where, generation, &ctx] {
            if (list->generation_ != generation) return;
            SceneAction& a = list->actions_[i];
            // A path within the file being loaded wins over a scene path with the same text.
            if (Transform* t = ctx.ResolvePath(a.target)) {
                if (std::string e = Bind(a, *t); !e.empty()) Report(ctx.errors, where, std::move(e));
                return;
            }
            if (!ctx.lateChecks) {
                Report(ctx.errors, where, "no object at \"" + a.target + "\"");
                return;
            }
            // Not in this file: a scene path, looked up once the whole build exists.
            ctx.lateChecks->push_back([list, i, where, generation](std::vector<ContentError>& errors) {
                if (list->generation_ != generation) return;
                SceneAction& late = list->actions_[i];
                Object* o = Engine::Current().Find(late.target);
                if (!o) Report(errors, where, "no object at \"" + late.target + "\"");
                else if (std::string e = Bind(late, o->transform()); !e.empty()) Report(errors, where, std::move(e));
            });
        });
    }
    ctx.field = field;
}

// Writes the paths and names as they were read, not the bound references, in the form Read
// accepts. "args" is written even when empty.
Json FieldCodec<SceneActions>::Write(const SceneActions& v)
{
    Json out = Json::array();
    for (const SceneAction& a : v.actions_) {
        Json node = Json::object();
        if (a.kind == SceneAction::Kind::Event) node["event"] = a.method;
        else {
            node["target"] = a.target;
            if (a.kind == SceneAction::Kind::ComponentMethod) node["component"] = a.component;
            node["method"] = a.method;
        }
        node["args"] = a.args;
        out.push_back(std::move(node));
    }
    return out;
}

}  // namespace engine
