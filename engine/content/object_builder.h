#pragma once
// Builds objects from content nodes:
//   { "name": "Player", "active": true, "layer": 7, "tag": "",
//     "position": [x,y,z], "rotation": [euler degrees], "scale": [x,y,z] or s,
//     "components": [ { "type": "PlayerController", "enabled": true, <fields> } ],
//     "children": [ <nodes> ] }
// A node with "template": "templates/bill.json" builds that file's object
// here; its name, activity, transform and listed components' fields override
// the template's, and its "children" are added below the template's own;
// a plain child named like one of the template's children overrides that
// child the same way (its paths are the scene's, not the template's).
#include <string>
#include <vector>

#include "engine/content/content.h"

namespace engine {

class ObjectBuilder {
public:
    ObjectBuilder(Engine& engine, Content& content) : engine_(engine), content_(content) {}

    // Builds a whole scene file's root objects, not yet woken.
    std::vector<Object*> BuildScene(const std::string& file, const Json& scene);
    // Builds a template file's root under parent, not yet woken.
    Object* BuildTemplate(const std::string& file, Transform* parent);
    // Every object the builder made, in tree order, for waking.
    const std::vector<Object*>& created() const { return created_; }

private:
    Object* BuildNode(const Json& node, Transform* parent, LoadContext& ctx, const std::string& pathPrefix);
    Object* BuildNodeBody(const Json& node, const std::string& name, Transform* parent, LoadContext& ctx,
                          const std::string& pathPrefix);
    void BuildChildren(const Json& node, Object& object, LoadContext& ctx, bool overridesTemplate);
    static Object* TemplateChildFor(const Json& child, Object& object);
    void MergeNode(const Json& node, Object& object, LoadContext& ctx, const std::string& pathPrefix);
    Object* BuildTemplateInto(const std::string& file, Transform* parent, LoadContext& outer);
    void ApplyObjectSettings(Object& object, const Json& node, LoadContext& ctx);
    void AddComponents(Object& object, const Json& list, LoadContext& ctx, bool mergeExisting);
    void Finish(LoadContext& ctx);
    void RunLateChecks(LoadContext& ctx);
    void ValidateCreated(LoadContext& ctx);
    void Fail(const std::vector<ContentError>& errors);

    Engine& engine_;
    Content& content_;
    std::vector<Object*> created_;
    std::vector<Object*> roots_;
    std::vector<std::function<void(std::vector<ContentError>&)>> lateChecks_;
    int templateDepth_ = 0;
    // Nodes being built, templates included.
    int nodeDepth_ = 0;
};

}  // namespace engine
