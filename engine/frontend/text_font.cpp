/*
 * Picks the first text font that is installed and loads, merges the icon glyphs into it, and turns
 * baked glyph boxes into layout measurements at any size.
 */
#include "engine/frontend/text_font.h"

#include <filesystem>

#include "engine/frontend/text_glyphs.h"

namespace engine::frontend {

namespace {

constexpr float kFontBakeSize = 48.0f;
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr const char* kIconFontFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
// The icon font's private-use block.
constexpr ImWchar kIconGlyphs[] = {0xf000, 0xf2e0, 0};

}  // namespace

ImFont* AddTextFont(ImFontAtlas& atlas)
{
    ImFont* font = nullptr;
    std::error_code ec;
    for (const char* file : kFontFiles) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        font = atlas.AddFontFromFileTTF(file, kFontBakeSize, nullptr, kTextGlyphRanges);
        if (font) break;
    }
    if (!font) font = atlas.AddFontDefault();
    if (std::filesystem::is_regular_file(kIconFontFile, ec)) {
        ImFontConfig icons;
        // Merging adds the icons to the font added just before, so this step must follow the text
        // font or its fallback.
        icons.MergeMode = true;
        icons.PixelSnapH = true;
        atlas.AddFontFromFileTTF(kIconFontFile, kFontBakeSize, &icons, kIconGlyphs);
    }
    return font;
}

TextMetrics::Measure GlyphMeasure(const ImFont& font)
{
    return [&font](char32_t c, float size) {
        const ImFontGlyph* g = font.FindGlyph(static_cast<ImWchar>(c));
        if (!g) return GlyphBox{};
        // Scaled from the font's own size, since the fallback is not baked at kFontBakeSize. A
        // font baked at 48 and asked for 24 gives 0.5, so an advance of 30 becomes 15. ImGui
        // measures y downwards from the line's top; subtracting from the ascent gives heights
        // above the baseline, which is why Y1 yields the lower edge.
        const float s = size / font.FontSize;
        return GlyphBox{g->AdvanceX * s, {g->X0 * s, (font.Ascent - g->Y1) * s}, {g->X1 * s, (font.Ascent - g->Y0) * s}};
    };
}

}  // namespace engine::frontend
