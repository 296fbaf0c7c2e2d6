/*
 * Binds a sprite's content fields to its members and puts a named sprite on an image.
 */
#include "engine/ui/sprite.h"

#include "engine/content/content.h"
#include "engine/ui/image.h"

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

void ShowSprite(Image& image, Content& content, const std::string& name)
{
    image.sprite = name;
    // The name is set either way; the colour changes only when the lookup finds a sprite.
    if (const Sprite* sprite = content.Asset<Sprite>(name)) image.color = sprite->color;
}

}  // namespace engine
