// Every text, colour tag, icon and glyph of the HUD and its panels stands
// out from what it is drawn on. Each panel is opened, every part of it shown,
// and the money offer put in the offer panel; the UI is laid out as the
// window lays it out, and what lies behind an element is the topmost picture
// of its own panel drawn before it that covers its middle (a see-through one
// laid over what lies behind it in turn; over the world, nothing is known).
// Words need light against dark; a picture may stand out by its colour too.
// The parts code fills in (a skin's picture, a row's icon) are checked where
// code filled them in: the shop's items, the board's rows, the calendar's days.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/frontend/ui_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/systems/offers/rewarded_money.h"
#include "hud_scene.h"

namespace {

using engine::frontend::UiElement;

// Below this ratio of lightness a colour melts into the one behind it: white
// on white is 1, yellow on white 1.07, white on the game's green buttons 2.3.
constexpr float kLeastContrast = 1.5f;
// A picture this far from its background in colour (red, green and blue
// from 0 to 1) stands out whatever their lightness: a gold star on white is 0.9.
constexpr float kLeastColourDistance = 0.5f;
constexpr glm::vec2 kWindow{540.0f, 960.0f};

float Luminance(const glm::vec4& colour)
{
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(colour.x) + 0.7152f * linear(colour.y) + 0.0722f * linear(colour.z);
}

float ContrastRatio(const glm::vec4& a, const glm::vec4& b)
{
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The words of a colour span, up to a line break.
std::string Words(const engine::RichText& rich, const engine::ColourSpan& span)
{
    const std::string words = rich.plain().substr(span.begin);
    return words.substr(0, words.find('\n'));
}

// The panel an object belongs to: its ancestor just under the canvas.
const engine::Object* PanelOf(const engine::Object& o)
{
    const engine::Transform* t = &o.transform();
    while (t->parent() && !t->parent()->object().GetComponent<engine::Canvas>()) t = t->parent();
    return &t->object();
}

class ContrastTest : public testing_support::HudScene {
protected:
    ContrastTest()
    {
        auto* money = engine.Find("Game/Offers/Money0")->GetComponent<game::RewardedMoney>();
        game::RewardedManager::Instance->ShowRewardedPanel(money->rewardedAttributes);
        Open(*engine.Find("HUD"));
        for (engine::Object* part : parts) part->SetActive(false);
        layout.Build(engine, kWindow);
    }

    // Every part shown at full size.
    static void Open(engine::Object& o)
    {
        o.SetActive(true);
        glm::vec3 scale = o.transform().localScale();
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(scale[axis]) < 1e-3f) scale[axis] = 1.0f;
        o.transform().SetLocalScale(scale);
        for (engine::Transform* child : o.transform().children()) Open(child->object());
    }

    const engine::Sprite* SpriteNamed(const std::string& name)
    {
        return name.empty() ? nullptr : engine.Get<engine::Content>().Asset<engine::Sprite>(name);
    }

    // A picture that hides what lies behind it: an image, but not a glyph without a plate.
    std::optional<glm::vec4> Backdrop(const UiElement& e)
    {
        const auto* image = e.object->GetComponent<engine::Image>();
        if (!image || !image->isLive() || image->worldSpace) return std::nullopt;
        const engine::Sprite* sprite = SpriteNamed(image->sprite);
        if (sprite && sprite->plate == engine::SpritePlate::None) return std::nullopt;
        return image->color;
    }

    // The colour behind elements()[index]'s middle, from the pictures drawn before it.
    std::optional<glm::vec4> Behind(size_t index)
    {
        const auto& elements = layout.elements();
        const UiElement& e = elements[index];
        const glm::vec2 middle = (e.min + e.max) * 0.5f;
        for (size_t i = index; i-- > 0;) {
            const UiElement& under = elements[i];
            if (PanelOf(*under.object) != PanelOf(*e.object) || !under.Contains(middle)) continue;
            const std::optional<glm::vec4> colour = Backdrop(under);
            if (!colour) continue;
            if (colour->w >= 1.0f) return colour;
            const std::optional<glm::vec4> further = Behind(i);
            if (!further) return std::nullopt;
            return glm::mix(*further, *colour, colour->w);
        }
        return std::nullopt;
    }

    void ExpectWords(const std::string& what, const UiElement& e, const glm::vec4& colour, const glm::vec4& behind)
    {
        const float ratio = ContrastRatio(colour, behind);
        ++checked;
        EXPECT_GE(ratio, kLeastContrast) << e.object->path() << ": " << what << " stands out " << ratio
                                         << " to 1 from what it is drawn on";
    }

    void ExpectPicture(const std::string& what, const UiElement& e, const glm::vec4& colour, const glm::vec4& behind)
    {
        const float ratio = ContrastRatio(colour, behind);
        const float distance = glm::distance(glm::vec3(colour), glm::vec3(behind));
        ++checked;
        EXPECT_TRUE(ratio >= kLeastContrast || distance >= kLeastColourDistance)
            << e.object->path() << ": " << what << " stands out " << ratio << " to 1 and " << distance
            << " in colour from what it is drawn on";
    }

    void CheckText(const UiElement& e, size_t index)
    {
        auto* text = e.object->GetComponent<engine::Text>();
        if (!text || !text->isLive() || text->worldSpace) return;
        const std::optional<glm::vec4> behind = Behind(index);
        if (!behind) return;
        if (!text->text().empty()) ExpectWords("its text", e, text->color, *behind);
        engine::RichText rich;
        rich.Parse(text->text());
        for (const engine::ColourSpan& span : rich.spans())
            if (span.color) ExpectWords("its words \"" + Words(rich, span) + "\"", e, *span.color, *behind);
        if (const engine::Sprite* icon = SpriteNamed(text->icon))
            ExpectPicture("its icon " + icon->name, e, icon->color, *behind);
    }

    void CheckImage(const UiElement& e, size_t index)
    {
        const auto* image = e.object->GetComponent<engine::Image>();
        const engine::Sprite* sprite = image && image->isLive() && !image->worldSpace ? SpriteNamed(image->sprite) : nullptr;
        if (!sprite || sprite->glyph.empty()) return;
        if (sprite->plate != engine::SpritePlate::None) {
            ExpectPicture("the glyph of " + sprite->name + " on its plate", e, sprite->glyphColor, image->color);
        } else if (const std::optional<glm::vec4> behind = Behind(index)) {
            ExpectPicture("the glyph of " + sprite->name, e, image->color, *behind);
        }
    }

    engine::frontend::UiLayout layout;
    int checked = 0;
};

TEST_F(ContrastTest, EveryTextIconAndGlyphStandsOutFromWhatItIsDrawnOn)
{
    const auto& elements = layout.elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        CheckText(elements[i], i);
        CheckImage(elements[i], i);
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
