/*
 * Finds a pool's collectible kind by scanning the components in its template's JSON, without
 * making an item. Money is the answer when the template is not valid or names no kind.
 */
#include "game/systems/collectible_pool_kind.h"

#include "engine/content/content.h"
#include "engine/core/engine.h"

namespace game {

CollectibleType PoolKind(const CollectiblePool& pool)
{
    CollectibleType kind = CollectibleType::Money;
    if (!pool.collectibleTemplate.valid()) return kind;
    const engine::Json& root = engine::Engine::Current().Get<engine::Content>().File(pool.collectibleTemplate.file);
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return kind;
    for (const engine::Json& c : *components) {
        // Read in place: a pooled coin asks on every return to its pool.
        const auto type = c.find("type");
        const auto value = c.find("_collectibleType");
        if (type == c.end() || !type->is_string() || type->get_ref<const std::string&>() != "CollectibleController" ||
            value == c.end())
            continue;
        // The loop does not stop at a match, so with several matching components the last one read
        // decides.
        engine::LoadContext ctx;
        engine::FieldCodec<CollectibleType>::Read(*value, kind, ctx);
    }
    return kind;
}

}  // namespace game
