/*
 * Slides the door leaves with one local move tween for each leaf, towards whichever set of end
 * positions the flag picks. Validate reports missing leaves and short position lists, and OpenAnim
 * passes over both without failing.
 */
#include "game/systems/vehicle/train_door_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"

namespace game {

REGISTER_COMPONENT(TrainDoorController);

void TrainDoorController::DeclareFields(engine::FieldTable<TrainDoorController>& f)
{
    f("gates", &TrainDoorController::gates);
    f("openRot", &TrainDoorController::openRot);
    f("closeRot", &TrainDoorController::closeRot);
}

std::string TrainDoorController::Validate() const
{
    if (std::any_of(gates.begin(), gates.end(), [](const auto& g) { return !g; })) return "a door leaf (gates) is missing";
    if (openRot.size() < gates.size() || closeRot.size() < gates.size())
        return "openRot and closeRot need a position for every door leaf";
    return {};
}

void TrainDoorController::OpenAnim(bool close)
{
    const std::vector<glm::vec3>& ends = close ? closeRot : openRot;
    // Stops at the shorter list and skips an empty leaf: three leaves with two positions move the
    // first two.
    for (size_t i = 0; i < gates.size() && i < ends.size(); ++i)
        if (engine::Transform* leaf = gates[i].get()) engine::LocalMoveTo(*leaf, ends[i], kSlideSeconds);
}

}  // namespace game
