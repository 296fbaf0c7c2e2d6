#pragma once
// The vehicle's door leaves. They slide: openRot and closeRot hold each
// leaf's open and closed local positions, by index.
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

class TrainDoorController : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.75f;

    std::vector<engine::Ref<engine::Transform>> gates;
    std::vector<glm::vec3> openRot;
    std::vector<glm::vec3> closeRot;

    // true closes the leaves, false opens them; returns at once.
    void OpenAnim(bool close);

    static void DeclareFields(engine::FieldTable<TrainDoorController>& f);
    std::string Validate() const override;
};

}  // namespace game
