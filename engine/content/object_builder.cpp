/*
 * Builds engine objects from JSON nodes, depth first, for a whole scene or a single template.
 * Problems are collected in a LoadContext instead of stopping at the first one. References wait:
 * each file's fixups run when its own tree is done, late checks run when the outermost build is
 * done, and component validation comes last. If errors remain at the end, Fail destroys what was
 * built and throws, so a caller gets a complete result or an exception.
 */
#include "engine/content/object_builder.h"

#include "engine/content/component_registry.h"
#include "engine/physics/layers.h"

namespace engine {

namespace {

const std::initializer_list<std::string_view> kComponentReserved = {"type", "enabled"};
// Stops templates that include each other in a circle. The outermost template counts as level 1,
// so the 17th is refused.
constexpr int kMaxTemplateDepth = 16;
// Far past any scene's depth; deeper trees are refused before they exhaust the stack.
constexpr int kMaxObjectDepth = 256;

// A key outside this list is reported as an error, so a misspelled member does not go unnoticed. A
// new member has to be added here as well as where it is read.
bool IsKnownObjectMember(const std::string& key)
{
    static const char* const known[] = {"name",     "active",     "layer",    "tag",      "position",
                                        "rotation", "scale",      "children", "template", "components"};
    for (const char* k : known)
        if (key == k) return true;
    return false;
}

// A node's "name", or the default for a node that has none (or a bad one,
// which is an error).
std::string ReadName(const Json& node, const std::string& pathPrefix, LoadContext& ctx)
{
    // The empty name tells BuildNodeBody to keep the name the template gave its root.
    const std::string fallback = node.contains("template") ? "" : "Object";
    const auto it = node.find("name");
    if (it == node.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    // BuildNode sets the path only after the name is known, so it is set here first; otherwise the
    // error would name the object handled before. A bad name under "Game" is reported at
    // "Game/Object".
    ctx.object = pathPrefix.empty() ? fallback : pathPrefix + "/" + fallback;
    ctx.field = "name";
    ctx.Error("expected a string, not " + std::string(it->type_name()));
    ctx.field.clear();
    return fallback;
}

}  // namespace

std::vector<Object*> ObjectBuilder::BuildScene(const std::string& file, const Json& scene)
{
    Engine::BuildScope scope(engine_);
    LoadContext ctx;
    ctx.file = file;
    ctx.lateChecks = &lateChecks_;
    // The contains test has to come before the index, because indexing a const Json with a missing
    // key is undefined.
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        ctx.Error("a scene file needs an \"objects\" list");
        // Fail always throws, so the loop below can count on having a list.
        Fail(ctx.errors);
    }
    std::vector<Object*> roots;
    for (const Json& node : scene["objects"]) {
        Object* root = BuildNode(node, nullptr, ctx, "");
        if (root) {
            roots.push_back(root);
            // Fixups run only in Finish, after this loop, so a reference in the first root can
            // point into the last one.
            ctx.sceneRoots.push_back(&root->transform());
        }
    }
    // Recorded before the checks so that Fail can find the roots.
    roots_ = roots;
    // The order matters: fixups may queue late checks, late checks bind what the fixups could not,
    // and validation then sees the final references.
    Finish(ctx);
    RunLateChecks(ctx);
    ValidateCreated(ctx);
    if (!ctx.errors.empty()) Fail(ctx.errors);
    return roots;
}

Object* ObjectBuilder::BuildTemplate(const std::string& file, Transform* parent)
{
    Engine::BuildScope scope(engine_);
    LoadContext ctx;
    ctx.file = file;
    ctx.lateChecks = &lateChecks_;
    // The template's fixups have already run inside this call, on its own context, so Finish is
    // not called here.
    Object* root = BuildTemplateInto(file, parent, ctx);
    if (root) roots_.push_back(root);
    RunLateChecks(ctx);
    ValidateCreated(ctx);
    if (!ctx.errors.empty()) Fail(ctx.errors);
    return root;
}

// Gives the template a context of its own, so its paths start at its own root and its errors name
// its own file. The errors are then copied to the outer context. The late check list is shared,
// which makes those checks wait for the outermost build.
Object* ObjectBuilder::BuildTemplateInto(const std::string& file, Transform* parent, LoadContext& outer)
{
    if (++templateDepth_ > kMaxTemplateDepth) {
        --templateDepth_;
        outer.Error("templates nest too deep at \"" + file + "\"");
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = file;
    ctx.lateChecks = outer.lateChecks;
    Object* root = nullptr;
    try {
        const Json& node = content_.File(file);
        root = BuildNode(node, parent, ctx, "");
        // Has to be set before Finish, whose fixups resolve paths from this root.
        if (root) ctx.templateRoot = &root->transform();
        // Fixups may hold a reference to ctx, so they must run before it goes out of scope.
        Finish(ctx);
        for (const ContentError& err : ctx.errors) outer.errors.push_back(err);
    } catch (const ContentLoadError& e) {
        // A template file that cannot be read is reported where it was asked for.
        for (const ContentError& err : e.errors()) {
            // An error with no object concerns the template file as a whole, so it is moved to the
            // "template" field of the node that asked for it. Errors from files nested further
            // down pass through unchanged.
            if (err.file == file && err.object.empty()) {
                const std::string field = outer.field;
                outer.field = "template";
                outer.Error(file + ": " + err.message);
                outer.field = field;
            } else {
                outer.errors.push_back(err);
            }
        }
    }
    --templateDepth_;
    return root;
}

// Returns null for a node that is no object or lies too deep. Callers carry on with the siblings,
// so one load can report several errors.
Object* ObjectBuilder::BuildNode(const Json& node, Transform* parent, LoadContext& ctx, const std::string& pathPrefix)
{
    if (!node.is_object()) {
        ctx.object = pathPrefix;
        ctx.Error("expected an object description");
        return nullptr;
    }
    const std::string name = ReadName(node, pathPrefix, ctx);
    ctx.object = pathPrefix.empty() ? name : pathPrefix + "/" + name;
    ctx.field.clear();
    // Nested levels 1 to 256 find a depth of 0 to 255 and pass; level 257 finds 256 and is
    // refused. A template node uses two levels, one for itself and one for the template's root.
    if (nodeDepth_ >= kMaxObjectDepth) {
        ctx.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    ++nodeDepth_;
    Object* object = BuildNodeBody(node, name, parent, ctx, pathPrefix);
    --nodeDepth_;
    return object;
}

Object* ObjectBuilder::BuildNodeBody(const Json& node, const std::string& name, Transform* parent, LoadContext& ctx,
                                     const std::string& pathPrefix)
{
    for (const auto& [key, value] : node.items())
        if (!IsKnownObjectMember(key)) ctx.Error("unknown member \"" + key + "\"");

    Object* object = nullptr;
    if (node.contains("template")) {
        if (!node["template"].is_string()) {
            ctx.field = "template";
            ctx.Error("expected a template file");
            return nullptr;
        }
        const std::string where = ctx.object;
        object = BuildTemplateInto(node["template"].get<std::string>(), parent, ctx);
        ctx.object = where;
        if (!object) return nullptr;
        // An empty name means the node gave none, so the template's name stays.
        if (!name.empty()) object->SetName(name);
        // The final name is known only now. For an unnamed template node under "Game" the path was
        // "Game/" until here, and becomes "Game/Bill" if the template's root is called Bill.
        ctx.object = pathPrefix.empty() ? object->name() : pathPrefix + "/" + object->name();
        // Applied after the template is built, so the node's values win over the template's.
        ApplyObjectSettings(*object, node, ctx);
        if (node.contains("components")) AddComponents(*object, node["components"], ctx, true);
    } else {
        object = engine_.CreateObject(name, parent);
        // Only plain nodes are recorded here. A template's objects were recorded by the nested
        // BuildNode calls, so none is listed twice, and parents come before their children.
        created_.push_back(object);
        ApplyObjectSettings(*object, node, ctx);
        if (node.contains("components")) AddComponents(*object, node["components"], ctx, false);
    }
    BuildChildren(node, *object, ctx, node.contains("template"));
    return object;
}

// Below a template's object, a plain child named like one of the template's
// own children overrides that child rather than adding a second one, so a
// scene can set scene paths on components deep inside a template.
void ObjectBuilder::BuildChildren(const Json& node, Object& object, LoadContext& ctx, bool overridesTemplate)
{
    if (!node.contains("children")) return;
    const Json& children = node["children"];
    // Building a child overwrites ctx.object, so the path is kept both as the children's prefix
    // and to be restored at the end.
    const std::string here = ctx.object;
    if (!children.is_array()) {
        ctx.field = "children";
        ctx.Error("expected a list");
        ctx.object = here;
        return;
    }
    for (const Json& child : children) {
        Object* existing = overridesTemplate ? TemplateChildFor(child, object) : nullptr;
        if (existing) MergeNode(child, *existing, ctx, here);
        else BuildNode(child, &object.transform(), ctx, here);
    }
    ctx.object = here;
}

// Only a child with a text name and no template of its own can override. Anything else yields null
// and goes to BuildNode, which also reports malformed nodes. The search covers direct children,
// including those added earlier from the same list, and takes the first match.
Object* ObjectBuilder::TemplateChildFor(const Json& child, Object& object)
{
    if (!child.is_object() || child.contains("template") || !child.contains("name") || !child["name"].is_string())
        return nullptr;
    const std::string name = child["name"].get<std::string>();
    for (Transform* t : object.transform().children())
        if (t->object().name() == name) return &t->object();
    return nullptr;
}

// Applies a node to an object that already exists, which is why nothing is added to created_.
// References read here belong to ctx, the overriding file, and not to the template. Passing true
// to BuildChildren lets grandchildren be overridden in the same way.
void ObjectBuilder::MergeNode(const Json& node, Object& object, LoadContext& ctx, const std::string& pathPrefix)
{
    ctx.object = pathPrefix + "/" + object.name();
    ctx.field.clear();
    for (const auto& [key, value] : node.items())
        if (!IsKnownObjectMember(key)) ctx.Error("unknown member \"" + key + "\"");
    ApplyObjectSettings(object, node, ctx);
    if (node.contains("components")) AddComponents(object, node["components"], ctx, true);
    BuildChildren(node, object, ctx, true);
}

// Each value starts as the object's current one and is stored only after a good read, so absent or
// faulty members leave the template's or default setting alone.
void ObjectBuilder::ApplyObjectSettings(Object& object, const Json& node, LoadContext& ctx)
{
    auto read = [&](const char* member, auto& value) {
        if (!node.contains(member)) return false;
        ctx.field = member;
        // The codec reports through ctx, so an unchanged error count is the sign of success.
        const size_t before = ctx.errors.size();
        FieldCodec<std::decay_t<decltype(value)>>::Read(node[member], value, ctx);
        ctx.field.clear();
        return ctx.errors.size() == before;
    };
    bool active = object.activeSelf();
    if (read("active", active)) object.activeSelf_ = active;
    // A layer may be given by name or by number. Names are looked up here, and a negative result
    // means unknown.
    if (node.contains("layer") && node["layer"].is_string()) {
        const int layer = NameToLayer(node["layer"].get<std::string>());
        ctx.field = "layer";
        if (layer < 0) ctx.Error("unknown layer \"" + node["layer"].get<std::string>() + "\"");
        else object.SetLayer(layer);
        ctx.field.clear();
    } else {
        int layer = object.layer();
        if (read("layer", layer)) object.SetLayer(layer);
    }
    std::string tag = object.tag();
    if (read("tag", tag)) object.SetTag(tag);
    glm::vec3 position = object.transform().localPosition();
    if (read("position", position)) object.transform().SetLocalPosition(position);
    glm::quat rotation = object.transform().localRotation();
    if (read("rotation", rotation)) object.transform().SetLocalRotation(rotation);
    // A single number scales all axes: 2 gives (2, 2, 2).
    if (node.contains("scale") && node["scale"].is_number()) {
        float s = 1.0f;
        if (read("scale", s)) object.transform().SetLocalScale(glm::vec3(s));
    } else {
        glm::vec3 scale = object.transform().localScale();
        if (read("scale", scale)) object.transform().SetLocalScale(scale);
    }
}

// A faulty entry is reported and skipped while the rest are still read. Without mergeExisting, two
// entries of one type make two components.
void ObjectBuilder::AddComponents(Object& object, const Json& list, LoadContext& ctx, bool mergeExisting)
{
    if (!list.is_array()) {
        ctx.field = "components";
        ctx.Error("expected a list");
        return;
    }
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const Json& node : list) {
        ctx.field.clear();
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
            ctx.Error("a component needs a \"type\"");
            continue;
        }
        const std::string typeName = node["type"].get<std::string>();
        const ComponentType* type = registry.Find(typeName);
        if (!type) {
            ctx.Error("unknown component \"" + typeName + "\"");
            continue;
        }
        Component* component = nullptr;
        // The loop does not stop at a match, so the last component of that type is the one
        // overridden. If there is none, a new one is added.
        if (mergeExisting)
            for (const auto& c : object.components())
                if (c->typeName() == typeName) component = c.get();
        if (!component) component = object.AddComponent(type->create());
        if (node.contains("enabled")) {
            ctx.field = typeName + ".enabled";
            bool enabled = true;
            FieldCodec<bool>::Read(node["enabled"], enabled, ctx);
            component->enabled_ = enabled;
        }
        ctx.field = typeName;
        ReadFields(*type->fields, component, node, ctx, kComponentReserved);
    }
    ctx.field.clear();
}

void ObjectBuilder::Finish(LoadContext& ctx)
{
    // A fixup must not add to ctx.fixups, since that would invalidate this loop; later work goes
    // to the late checks instead.
    for (auto& fixup : ctx.fixups) fixup();
    ctx.fixups.clear();
}

void ObjectBuilder::RunLateChecks(LoadContext& ctx)
{
    // The errors go to the outermost context, because the template context that queued a check may
    // be gone by now.
    for (auto& check : lateChecks_) check(ctx.errors);
    lateChecks_.clear();
}

// Runs even when errors were already found, so they are all reported together. The file named is
// the outermost one, also for objects that came from a nested template.
void ObjectBuilder::ValidateCreated(LoadContext& ctx)
{
    // Scene-data checks once every reference is in place.
    for (Object* o : created_)
        for (const auto& c : o->components()) {
            const std::string problem = c->Validate();
            if (!problem.empty()) ctx.errors.push_back({ctx.file, o->path(), c->typeName(), problem});
        }
}

void ObjectBuilder::Fail(const std::vector<ContentError>& errors)
{
    // A template built under a caller's parent is reached only through roots_, as the loop over
    // created_ takes just the objects without a parent. That loop covers scene roots made before
    // roots_ was filled.
    for (Object* root : roots_) engine_.Destroy(root);
    for (Object* o : created_)
        if (!o->transform().parent()) engine_.Destroy(o);
    created_.clear();
    roots_.clear();
    throw ContentLoadError(errors);
}

}  // namespace engine
