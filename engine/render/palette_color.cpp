#include "engine/render/palette_color.h"

#include "engine/content/component_registry.h"
#include "engine/render/renderer.h"

namespace engine {

REGISTER_COMPONENT(PaletteColor);

namespace {
// Shared by every palette: palettes of co-prime lengths on one character
// then combine into many different looks.
unsigned nextPick = 0;
}  // namespace

void PaletteColor::DeclareFields(FieldTable<PaletteColor>& f) { f("palette", &PaletteColor::palette); }

void PaletteColor::Wake()
{
    auto* renderer = GetComponent<Renderer>();
    if (!renderer || palette.empty()) return;
    renderer->color = palette[nextPick++ % palette.size()];
}

}  // namespace engine
