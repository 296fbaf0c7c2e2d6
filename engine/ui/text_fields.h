#pragma once
// The content fields of a Text, for Text itself and for the texts derived
// from it (a base member pointer serves the derived type too).
#include "engine/content/field_codec.h"
#include "engine/ui/text.h"

namespace engine {

struct TextFields {
    template <class T>
    static void Declare(FieldTable<T>& f)
    {
        f("text", static_cast<std::string T::*>(&Text::text_));
        f("fontSize", static_cast<float T::*>(&Text::fontSize));
        f("color", static_cast<glm::vec4 T::*>(&Text::color));
        f("worldSpace", static_cast<bool T::*>(&Text::worldSpace));
        f("icon", static_cast<std::string T::*>(&Text::icon));
    }
};

}  // namespace engine
