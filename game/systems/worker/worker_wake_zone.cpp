/*
 * Passes bodies that enter the wake volume on to the WorkerController above it in the hierarchy.
 * The controller is looked up on each entry, so no reference is kept here, and without one the
 * entry is ignored.
 */
#include "game/systems/worker/worker_wake_zone.h"

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "game/systems/worker/worker_controller.h"

namespace game {

REGISTER_COMPONENT(WorkerWakeZone);

void WorkerWakeZone::TriggerEnter(engine::Collider& body)
{
    if (WorkerController* spot = GetComponentInParent<WorkerController>()) spot->WakeVolumeEntered(body);
}

std::string WorkerWakeZone::Validate() const
{
    if (!GetComponent<engine::Collider>()) return "a wake volume needs its trigger collider";
    if (!GetComponentInParent<WorkerController>()) return "a wake volume must lie under a hiring spot";
    return {};
}

}  // namespace game
