#include "engine/ui/sprite.h"

namespace engine {

void Sprite::DeclareFields(FieldTable<Sprite>& f)
{
    f("name", &Sprite::name);
    f("plate", &Sprite::plate);
    f("color", &Sprite::color);
    f("glyph", &Sprite::glyph);
    f("glyphColor", &Sprite::glyphColor);
    f("glyphScale", &Sprite::glyphScale);
}

}  // namespace engine
