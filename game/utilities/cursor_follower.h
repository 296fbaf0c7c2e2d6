#pragma once
// A screen-UI element that follows the mouse pointer, 60 canvas units to the
// right of and 80 below it. The element's parent covers `parentCanvas` (the
// canvas above it when none is set). With no pointer (a headless run) it
// stays where it is.
#include <glm/glm.hpp>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace game {

class CursorFollower : public engine::Component {
public:
    static constexpr glm::vec2 kOffset{60.0f, -80.0f};

    engine::Ref<engine::Canvas> parentCanvas;

    // The canvas point, from the canvas's centre, under a window point.
    static glm::vec2 CanvasPointUnder(glm::vec2 windowPoint, glm::vec2 windowSize, glm::vec2 referenceResolution);

    static void DeclareFields(engine::FieldTable<CursorFollower>& f);

protected:
    void Update() override;
};

}  // namespace game
