#pragma once
// Scene data shared with the stations: where passengers appear and leave,
// and the vehicle's dirt patches that are dirty now.
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class CleanBlendShapeController;

class DataManager : public engine::Component {
public:
    static inline engine::Ref<DataManager> instance;

    engine::Ref<engine::Transform> clientPos;
    engine::Ref<engine::Transform> clientOutPos;
    std::vector<engine::Ref<CleanBlendShapeController>> currentDirtMeshes;

    static void DeclareFields(engine::FieldTable<DataManager>& f);

protected:
    void Wake() override { instance.Reset(this); }
};

}  // namespace game
