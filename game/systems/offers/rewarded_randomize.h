#pragma once
// Where and when the offer zones show: each pops in at the free spawn point
// nearest the player, stays `duration` seconds, pops out, waits parked and
// comes back at a new point, for the whole run. The two money zones start at
// 25 s and 35 s, the other zones at 30 s and then 15 s apart.
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace game {

class RewardedRandomize : public engine::Component {
public:
    // The last one to wake.
    static inline engine::Ref<RewardedRandomize> instance;

    static constexpr float kFirstMoney = 25.0f;
    static constexpr float kStagger = 5.0f;
    static constexpr float kBetweenRewarded = 15.0f;
    static constexpr float kPopTime = 0.3f;
    static constexpr float kParkedFor = 5.0f;
    static constexpr float kSearchRadius = 500.0f;

    float duration = 20.0f;
    std::vector<engine::Ref<engine::Object>> rewardedObjects;
    std::vector<engine::Ref<engine::Object>> moneyObjects;
    // The free spawn points; a point is out of the list while a zone stands on it.
    std::vector<engine::Ref<engine::Transform>> rewardedTrasforms;
    glm::vec3 waitPos{0.0f, -100.0f, 0.0f};

    void ListAdd(engine::Object* zone);

    static void DeclareFields(engine::FieldTable<RewardedRandomize>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    // A zone of the cycle: a money zone by its index, read as each stay begins, or another zone.
    struct Slot {
        int moneyIndex = -1;
        engine::Ref<engine::Object> zone;
    };

    static engine::Routine Opening(RewardedRandomize* cycle);
    static engine::Routine RewardedSequence(RewardedRandomize* cycle);
    static engine::Routine Stay(RewardedRandomize* cycle, Slot slot, engine::Ref<engine::Transform> point);
    void Place(const Slot& slot);
    engine::Transform* ChoosePoint();
    engine::Object* ZoneOf(const Slot& slot) const;
};

}  // namespace game
