#pragma once
// A vehicle interior's dirt patches: which of them are still dirty after the
// last trip, and the all-clean report that lets the vehicle board again.
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/component.h"
#include "game/utilities/shared_types.h"

namespace game {

class CleanBlendShapeController;
class VehicleController;

class CleanAreaController : public engine::Component, public ITutorialElement {
public:
    // Every patch, in the order they started; the patches add themselves.
    std::vector<engine::Ref<CleanBlendShapeController>> mess;
    std::vector<engine::Ref<CleanBlendShapeController>> currentDirtyMesses;
    // Set by the vehicle once it has appeared.
    engine::Ref<VehicleController> vehicleController;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;

    // The end of a trip: every patch turns dirty and waits in both dirty lists.
    void SetDirtyMess();
    // A patch is clean. Runs the all-clean test even for a patch listed nowhere.
    void MessCleaned(CleanBlendShapeController* currentDirt);
    void AddMess(CleanBlendShapeController& patch);
    // Dirty patches reported clean since the area started.
    int cleanedCount() const { return cleaned_; }

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override { return arrowTarget.get(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    static void DeclareFields(engine::FieldTable<CleanAreaController>& f);

protected:
    void Start() override;

private:
    int cleaned_ = 0;
};

}  // namespace game
