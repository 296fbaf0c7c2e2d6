/*
 * Keeps an area's dirty patches in step with DataManager's list and reports when the last one is
 * clean. Patches join through AddMess, SetDirtyMess dirties those present at the end of a trip,
 * and a finished patch comes back through MessCleaned.
 */
#include "game/systems/vehicle/clean_area_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "game/managers/data_manager.h"
#include "game/systems/vehicle/clean_blend_shape_controller.h"
#include "game/systems/vehicle/vehicle_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(CleanAreaController);

namespace {

using PatchList = std::vector<engine::Ref<CleanBlendShapeController>>;

// Takes out one entry at most and tells whether there was one, which lets MessCleaned count just
// the patches it was waiting for.
bool RemoveFirst(PatchList& list, const CleanBlendShapeController* patch)
{
    const auto it = std::find(list.begin(), list.end(), patch);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

void CleanAreaController::DeclareFields(engine::FieldTable<CleanAreaController>& f)
{
    f("triggerId", &CleanAreaController::triggerId);
    f("arrowTarget", &CleanAreaController::arrowTarget);
    f("cameraTarget", &CleanAreaController::cameraTarget);
}

void CleanAreaController::Start()
{
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
}

void CleanAreaController::AddMess(CleanBlendShapeController& patch) { mess.emplace_back(&patch); }

void CleanAreaController::SetDirtyMess()
{
    DataManager* data = DataManager::instance.get();
    for (const auto& patch : mess) {
        if (!patch) continue;
        patch->ResetMeshes();
        currentDirtyMesses.push_back(patch);
        if (data) data->currentDirtMeshes.push_back(patch);
    }
}

void CleanAreaController::MessCleaned(CleanBlendShapeController* currentDirt)
{
    if (RemoveFirst(currentDirtyMesses, currentDirt)) ++cleaned_;
    if (DataManager* data = DataManager::instance.get()) RemoveFirst(data->currentDirtMeshes, currentDirt);
    // With three dirty patches the first two reports stop here; the third empties the list, tells
    // the vehicle and, if a trigger id is set, raises the tutorial event.
    if (!currentDirtyMesses.empty()) return;
    if (vehicleController) vehicleController->VehicleCleaned();
    if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);
}

}  // namespace game
