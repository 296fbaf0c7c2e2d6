#pragma once
// Gives the Renderer on its object one colour of a palette, taken in turn as
// objects wake, so the pooled copies of one template differ without drawing
// on the game's random numbers (which would change what the game does).
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace engine {

class PaletteColor : public Component {
public:
    std::vector<glm::vec4> palette;

    static void DeclareFields(FieldTable<PaletteColor>& f);

protected:
    void Wake() override;
};

}  // namespace engine
