#pragma once
// A text label, on a canvas or in the world.
//
// On a canvas the text is set into its RectTransform's box: it breaks into
// lines at word boundaries and, where the box is still too small, it is set
// smaller down to kMinFontSize (Block). A world label has no box: it stays
// on its lines as written.
//
// A text type that reshapes its letters overrides reshapesLetters and
// OnRebuilt: before drawing it the window rebuilds it when its text or size
// changed (the pre-render phase), the text lays out its characters and
// hands them to OnRebuilt, and the window draws the characters' quads.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_geometry.h"
#include "engine/ui/text_layout.h"

namespace engine {

enum class TextRebuildPhase { Layout, PreRender };

class Text : public Component {
public:
    // The smallest size a text is set in to fit its box, in canvas units.
    static constexpr float kMinFontSize = 28.0f;
    // An icon is this many font sizes square, with this gap before the words.
    static constexpr float kIconEms = 1.1f;
    static constexpr float kIconGapEms = 0.2f;

    const std::string& text() const { return text_; }
    // Copied into the text's own room, which a change of text reuses.
    void SetText(std::string_view text)
    {
        if (text == text_) return;
        dirty_ = true;
        text_.assign(text);
    }

    float fontSize = 32.0f;
    glm::vec4 color{1.0f};
    // Drawn at its transform's position in the world, facing the camera.
    bool worldSpace = false;
    // A sprite drawn just before the text, as tall as a letter ("" for none).
    std::string icon;

    // The text set into its box with the installed metrics; set again only
    // when the text, its size, icon or box, or the metrics changed.
    const TextBlock& Block();
    // As of the last Block(): the text as a reader sees it, colour tags
    // taken out, which the block's lines index, and where each of its
    // colours starts (none for a text without tags).
    std::string_view plain() const { return marked_ ? std::string_view(rich_.plain()) : std::string_view(text_); }
    const std::vector<ColourSpan>& colourSpans() const { return marked_ ? rich_.spans() : kNoSpans; }

    virtual bool reshapesLetters() const { return false; }
    // Lays the characters out anew and lets the type reshape them.
    void Rebuild(TextRebuildPhase phase);
    // Rebuilds when the text's block was set again since the last build.
    void RebuildIfChanged(TextRebuildPhase phase);
    const TextGeometry& geometry() const { return geometry_; }
    void MarkChanged() { dirty_ = true; }

protected:
    virtual void OnRebuilt(TextGeometry& /*geometry*/, TextRebuildPhase /*phase*/) {}

private:
    friend struct TextFields;
    inline static const std::vector<ColourSpan> kNoSpans;

    TextBox Box() const;

    std::string text_;
    bool dirty_ = true;
    bool marked_ = false;
    RichText rich_;
    TextBox builtBox_;
    int builtMetrics_ = -1;
    int blockRevision_ = 0;
    TextBlock block_;
    TextGeometry geometry_;
    int builtGeometryRevision_ = -1;
};

}  // namespace engine
