#pragma once
// The window's text font and its glyph sizes: DejaVu Sans with every
// language's letters and the icon font merged in, or Dear ImGui's own font
// where DejaVu is not installed. The window and the headless text tests load
// it alike, so a text is set into its box the same way in both.
#include <imgui.h>

#include "engine/ui/text_geometry.h"

namespace engine::frontend {

// Adds the font to `atlas`; the atlas still has to be built.
ImFont* AddTextFont(ImFontAtlas& atlas);

// The glyph sizes of `font` at any size, in the text layout's terms. The font
// must outlive the measure, and its atlas be built before the first glyph.
TextMetrics::Measure GlyphMeasure(const ImFont& font);

}  // namespace engine::frontend
