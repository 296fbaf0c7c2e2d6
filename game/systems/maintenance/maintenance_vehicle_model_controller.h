#pragma once
// Sits on every bay vehicle template: the mesh whose blend shape 0 shows the
// vehicle's oil or damage look.
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class MaintenanceVehicleModelController : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;

    static void DeclareFields(engine::FieldTable<MaintenanceVehicleModelController>& f);
    std::string Validate() const override;
};

}  // namespace game
