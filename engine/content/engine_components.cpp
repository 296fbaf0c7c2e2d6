#include <memory>

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

template <>
struct EnumNames<NavigationRole> {
    static constexpr std::array names{"None", "Walkable", "Obstacle"};
};

struct TextFields {
    static void Declare(FieldTable<Text>& f)
    {
        f("text", &Text::text_);
        f("fontSize", &Text::fontSize);
        f("color", &Text::color);
        f("worldSpace", &Text::worldSpace);
    }
};

struct SliderFields {
    static void Declare(FieldTable<Slider>& f)
    {
        f("value", &Slider::value_);
        f("minValue", &Slider::minValue_);
        f("maxValue", &Slider::maxValue_);
        f("interactable", &Slider::interactable);
        f("worldSpace", &Slider::worldSpace);
    }
};

namespace {

template <class T>
void Add(ComponentRegistry& registry, const char* name, void (*declare)(FieldTable<T>&), int order = 0)
{
    static const std::vector<FieldDescriptor> fields = [declare] {
        FieldTable<T> table;
        declare(table);
        return table.fields;
    }();
    registry.Add({name, order, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, &fields},
                 typeid(T));
}

template <class T>
void DeclareColliderFields(FieldTable<T>& f)
{
    f("center", &T::center);
    f("size", &T::size);
    f("radius", &T::radius);
    f("height", &T::height);
    f("isTrigger", &T::isTrigger);
    f("navigation", &T::navigation);
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& r)
{
    Add<RectTransform>(r, "RectTransform", [](FieldTable<RectTransform>& f) {
        f("anchoredPosition", &RectTransform::anchoredPosition);
        f("sizeDelta", &RectTransform::sizeDelta);
        f("anchor", &RectTransform::anchor);
    });
    Add<Text>(r, "Text", &TextFields::Declare);
    Add<Slider>(r, "Slider", &SliderFields::Declare);
    Add<BoxCollider>(r, "BoxCollider", &DeclareColliderFields<BoxCollider>);
    Add<SphereCollider>(r, "SphereCollider", &DeclareColliderFields<SphereCollider>);
    Add<CapsuleCollider>(r, "CapsuleCollider", &DeclareColliderFields<CapsuleCollider>);
}

}  // namespace engine
