/*
 * Searches a template depth first for a collectible that would collect itself, and turns the first
 * find into a load error. At each node the referenced template comes first, then the node's own
 * components, then its children. An empty string means nothing was found at every level of the
 * recursion.
 */
#include "game/systems/waiting_template_check.h"

namespace game {

namespace {

// Deeper than any template chain content uses; stops a loop of templates.
constexpr int kMaxDepth = 8;

// The first collect behaviour other than Null listed in the node, its
// template or its children.
std::string SelfCollecting(engine::Content& content, const engine::Json& node, int depth)
{
    // Template links and child nesting both use up depth. The root is depth 0, so depth 8 is still
    // searched and depth 9 counts as clean of finds.
    if (!node.is_object() || depth > kMaxDepth) return {};
    if (node.contains("template") && node["template"].is_string()) {
        const std::string file = node["template"].get<std::string>();
        if (content.Exists(file)) {
            const std::string found = SelfCollecting(content, content.File(file), depth + 1);
            if (!found.empty()) return found;
        }
    }
    if (node.contains("components") && node["components"].is_array())
        for (const engine::Json& c : node["components"]) {
            if (!c.is_object() || c.value("type", std::string()) != "CollectibleController") continue;
            const auto behaviour = c.find("_collectibleCollectType");
            // A missing type passes. The dump keeps JSON form, so a string is reported with its
            // quotes and a number without them.
            if (behaviour != c.end() && *behaviour != "Null") return behaviour->dump();
        }
    if (node.contains("children") && node["children"].is_array())
        for (const engine::Json& child : node["children"]) {
            const std::string found = SelfCollecting(content, child, depth + 1);
            if (!found.empty()) return found;
        }
    return {};
}

}  // namespace

std::string CheckWaitsForCaller(const engine::Template& tmpl)
{
    if (!tmpl.valid()) return {};
    engine::Content& content = engine::Engine::Current().Get<engine::Content>();
    if (!content.Exists(tmpl.file)) return {};
    std::string found;
    // Loading a file can throw, also for a template deep in the chain. The loader's message then
    // becomes the result.
    try {
        found = SelfCollecting(content, content.File(tmpl.file), 0);
    } catch (const engine::ContentLoadError& e) {
        return e.what();
    }
    if (found.empty()) return {};
    return "template \"" + tmpl.file + "\" waits in a pool, so its _collectibleCollectType must be \"Null\", not " + found;
}

}  // namespace game
