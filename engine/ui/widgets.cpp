/*
 * Decides when buttons and toggles react, and registers the content fields of four widget types. A
 * press passes the button's state and modal checks, then the scale check, before listeners and
 * content actions run.
 */
#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

// What the window draws: a button shrunk to nothing with its panel is not there to press.
constexpr float kPressableScale = 1e-3f;

// Uses the lossy scale, so a shrunken parent counts as well; either axis near zero is enough to
// hide the button.
bool Shown(const Transform& t)
{
    const glm::vec3 s = t.lossyScale();
    return std::abs(s.x) >= kPressableScale && std::abs(s.y) >= kPressableScale;
}

}  // namespace

bool Button::TakesPress() const
{
    return isLive() && interactable && !engine().Get<ModalPanels>().Hides(transform());
}

void Button::Press()
{
    if (!TakesPress() || !Shown(transform())) return;
    // Code listeners run before the actions set in content.
    onClick.Notify();
    clickActions.Run();
}

void Button::PointerDown()
{
    if (TakesPress()) onPointerDown.Notify();
}

void Toggle::SetIsOn(bool on)
{
    if (on == isOn_) return;
    // Stored before notifying, so a listener that reads isOn() sees the new state.
    isOn_ = on;
    onValueChanged.Notify(on);
}

struct ToggleFields {
    static void Declare(FieldTable<Toggle>& f)
    {
        // The member pointer writes isOn_ directly, so a value set through it does not reach
        // onValueChanged.
        f("isOn", &Toggle::isOn_);
        f("interactable", &Toggle::interactable);
    }
};

struct ButtonFields {
    static void Declare(FieldTable<Button>& f)
    {
        f("interactable", &Button::interactable);
        // The content key "onClick" fills clickActions, not the onClick listener list.
        f("onClick", &Button::clickActions);
    }
};

struct ImageFields {
    static void Declare(FieldTable<Image>& f)
    {
        f("sprite", &Image::sprite);
        f("color", &Image::color);
        f("fillAmount", &Image::fillAmount);
        f("worldSpace", &Image::worldSpace);
    }
};

struct CanvasFields {
    static void Declare(FieldTable<Canvas>& f)
    {
        f("referenceResolution", &Canvas::referenceResolution);
        f("sortOrder", &Canvas::sortOrder);
    }
};

REGISTER_COMPONENT_FIELDS(Button, &ButtonFields::Declare);
REGISTER_COMPONENT_FIELDS(Toggle, &ToggleFields::Declare);
REGISTER_COMPONENT_FIELDS(Image, &ImageFields::Declare);
REGISTER_COMPONENT_FIELDS(Canvas, &CanvasFields::Declare);

}  // namespace engine
