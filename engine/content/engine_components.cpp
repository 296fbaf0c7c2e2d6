/*
 * Makes the engine's own UI and collider components available to content files by tying field
 * names to member pointers. The registrar objects at the end do this during static initialisation.
 */
#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fields.h"

namespace engine {

template <>
struct EnumNames<NavigationRole> {
    // A name's position is its enum value, so "Walkable" reads as 1 and the order here must follow
    // the enum.
    static constexpr std::array names{"None", "Walkable", "Obstacle"};
};

struct SliderFields {
    static void Declare(FieldTable<Slider>& f)
    {
        f("value", &Slider::value_);
        f("minValue", &Slider::minValue_);
        f("maxValue", &Slider::maxValue_);
        f("interactable", &Slider::interactable);
        f("worldSpace", &Slider::worldSpace);
        f("ring", &Slider::ring);
    }
};

namespace {

void DeclareRectTransformFields(FieldTable<RectTransform>& f)
{
    f("anchoredPosition", &RectTransform::anchoredPosition);
    f("sizeDelta", &RectTransform::sizeDelta);
    f("anchor", &RectTransform::anchor);
}

// Shared by the three collider types. Each T must offer all six members, its own or inherited, or
// its registration does not compile.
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

// The name given here is the one content files use, so renaming the class changes the content
// format too.
REGISTER_COMPONENT_FIELDS(RectTransform, &DeclareRectTransformFields);
REGISTER_COMPONENT_FIELDS(Text, &TextFields::Declare<Text>);
REGISTER_COMPONENT_FIELDS(Slider, &SliderFields::Declare);
REGISTER_COMPONENT_FIELDS(BoxCollider, &DeclareColliderFields<BoxCollider>);
REGISTER_COMPONENT_FIELDS(SphereCollider, &DeclareColliderFields<SphereCollider>);
REGISTER_COMPONENT_FIELDS(CapsuleCollider, &DeclareColliderFields<CapsuleCollider>);

}  // namespace engine
