#pragma once
// A text's characters as quads, for texts that reshape their letters. Each
// character has four vertices (bottom left, top left, top right, bottom
// right) in canvas units, x from the text's centre, y up from its centre;
// blanks are laid out but not visible. Glyph sizes come from the installed
// metrics: the window's font, or a fixed-width stand-in without one.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/service.h"

namespace engine {

struct GlyphBox {
    float advance = 0.0f;
    // From the pen position on the baseline, y up.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

struct TextCharacter {
    char32_t codepoint = 0;
    bool visible = false;
    std::array<glm::vec2, 4> vertices{};
};

struct TextGeometry {
    std::vector<TextCharacter> characters;
};

struct TextBlock;

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// The code point at byte `at`, moving `at` past it; the same reading as DecodeUtf8.
char32_t DecodeNext(std::string_view text, size_t& at);

class TextMetrics : public Service {
public:
    using Measure = std::function<GlyphBox(char32_t codepoint, float fontSize)>;

    explicit TextMetrics(Engine& engine) : Service(engine) {}

    // Installed by the window; nullptr brings back the stand-in.
    void SetMeasure(Measure measure)
    {
        measure_ = std::move(measure);
        ++revision_;
    }
    // Counts the changes of metrics: texts laid out under another one lay out again.
    int revision() const { return revision_; }
    GlyphBox Glyph(char32_t codepoint, float fontSize) const;
    // The block's lines of `text`, each centred across, the block centred on the origin.
    TextGeometry Layout(std::string_view text, const TextBlock& block) const;

private:
    Measure measure_;
    int revision_ = 0;
};

}  // namespace engine
