#include <memory>

#include "engine/content/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace engine {

void Button::Press()
{
    if (isLive() && interactable) onClick.Notify();
}

void Button::PointerDown()
{
    if (isLive() && interactable) onPointerDown.Notify();
}

void Toggle::SetIsOn(bool on)
{
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Notify(on);
}

struct ToggleFields {
    static void Declare(FieldTable<Toggle>& f)
    {
        f("isOn", &Toggle::isOn_);
        f("interactable", &Toggle::interactable);
    }
};

struct ButtonFields {
    static void Declare(FieldTable<Button>& f) { f("interactable", &Button::interactable); }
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

namespace {

template <class T>
struct WidgetRegistrar {
    WidgetRegistrar(const char* name, void (*declare)(FieldTable<T>&))
    {
        static std::vector<FieldDescriptor> fields;
        FieldTable<T> table;
        declare(table);
        fields = table.fields;
        ComponentRegistry::Instance().Add(
            {name, 0, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, &fields}, typeid(T));
    }
};

const WidgetRegistrar<Button> buttonRegistrar("Button", &ButtonFields::Declare);
const WidgetRegistrar<Toggle> toggleRegistrar("Toggle", &ToggleFields::Declare);
const WidgetRegistrar<Image> imageRegistrar("Image", &ImageFields::Declare);
const WidgetRegistrar<Canvas> canvasRegistrar("Canvas", &CanvasFields::Declare);

}  // namespace

}  // namespace engine
