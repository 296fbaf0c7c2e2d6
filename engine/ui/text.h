#pragma once
// A text label, on a canvas or in the world.
//
// A text type that reshapes its letters overrides reshapesLetters and
// OnRebuilt: before drawing it the window rebuilds it when its text or size
// changed (the pre-render phase), the text lays out its characters and
// hands them to OnRebuilt, and the window draws the characters' quads.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/text_geometry.h"

namespace engine {

enum class TextRebuildPhase { Layout, PreRender };

class Text : public Component {
public:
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

    virtual bool reshapesLetters() const { return false; }
    // Lays the characters out anew and lets the type reshape them.
    void Rebuild(TextRebuildPhase phase);
    // Rebuilds when the text, its size or the glyph metrics changed since the last build.
    void RebuildIfChanged(TextRebuildPhase phase);
    const TextGeometry& geometry() const { return geometry_; }
    void MarkChanged() { dirty_ = true; }

protected:
    virtual void OnRebuilt(TextGeometry& /*geometry*/, TextRebuildPhase /*phase*/) {}

private:
    friend struct TextFields;
    std::string text_;
    TextGeometry geometry_;
    bool dirty_ = true;
    float builtSize_ = -1.0f;
    int builtMetrics_ = -1;
};

}  // namespace engine
