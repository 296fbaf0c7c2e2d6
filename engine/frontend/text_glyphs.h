#pragma once
// The letters the window's text font is baked with: Latin with its accents
// (Turkish included), Cyrillic and general punctuation, enough for every
// language the game speaks. Pairs of first and last code point, ended by 0,
// as Dear ImGui takes them.
#include <imgui.h>

namespace engine::frontend {

inline constexpr ImWchar kTextGlyphRanges[] = {
    0x0020, 0x00ff,  // Basic Latin and Latin-1
    0x0100, 0x024f,  // Latin Extended-A and -B
    0x0400, 0x052f,  // Cyrillic and its supplement
    0x2000, 0x206f,  // General punctuation
    0x20a0, 0x20cf,  // Currency signs
    0,
};

}  // namespace engine::frontend
