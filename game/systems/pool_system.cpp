/*
 * Fills one queue of objects per tag at wake and then hands them out in turn, so a spawn moves an
 * existing object instead of creating one.
 */
#include "game/systems/pool_system.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(PoolSystem);

void PoolSystem::Pool::DeclareFields(engine::FieldTable<Pool>& f)
{
    f("tag", &Pool::tag);
    f("template", &Pool::prefab);
    f("size", &Pool::size);
}

void PoolSystem::DeclareFields(engine::FieldTable<PoolSystem>& f) { f("pools", &PoolSystem::pools); }

void PoolSystem::Wake()
{
    if (!instance) instance.Reset(this);
    auto& content = engine().Get<engine::Content>();
    for (const Pool& pool : pools) {
        auto& queue = poolDictionary_[pool.tag];
        // Pools that share a tag fill one queue: sizes 3 and 2 give a ring of 5.
        for (int i = 0; i < pool.size; ++i) queue.emplace_back(content.Instantiate(pool.prefab, &transform()));
    }
}

engine::Object* PoolSystem::SpawnFromPool(const std::string& tag, const glm::vec3& targetPos)
{
    const auto it = poolDictionary_.find(tag);
    if (it == poolDictionary_.end() || it->second.empty()) return nullptr;
    auto& queue = it->second;
    engine::Ref<engine::Object> next = queue.front();
    queue.pop_front();
    queue.push_back(next);
    // An empty reference keeps its place in the ring, and its turn returns null.
    if (next) next->transform().SetPosition(targetPos);
    return next.get();
}

}  // namespace game
