#pragma once
// A general tag-keyed round-robin pool. The first one to wake is the instance.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/component.h"

namespace game {

class PoolSystem : public engine::Component {
public:
    struct Pool {
        std::string tag;
        engine::Template prefab;
        int size = 0;
        static void DeclareFields(engine::FieldTable<Pool>& f);
    };

    static inline engine::Ref<PoolSystem> instance;

    std::vector<Pool> pools;

    // The next pooled object of the tag, moved to targetPos and queued again
    // at the back whether or not it is still in use; none for an unknown tag.
    engine::Object* SpawnFromPool(const std::string& tag, const glm::vec3& targetPos);

    static void DeclareFields(engine::FieldTable<PoolSystem>& f);

protected:
    void Wake() override;

private:
    std::map<std::string, std::deque<engine::Ref<engine::Object>>> poolDictionary_;
};

}  // namespace game
