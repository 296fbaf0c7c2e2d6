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
        if (c.value("type", "") != "CollectibleController" || !c.contains("_collectibleType")) continue;
        engine::LoadContext ctx;
        engine::FieldCodec<CollectibleType>::Read(c["_collectibleType"], kind, ctx);
    }
    return kind;
}

}  // namespace game
