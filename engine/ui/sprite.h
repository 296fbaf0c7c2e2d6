#pragma once
// A picture for an Image or beside a Text, listed by name in
// data/sprites.json. Until there are pictures a sprite is a plate in the
// image's colour with a glyph of the icon font drawn over it.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/content/field_codec.h"

namespace engine {

enum class SpritePlate { Rounded, Circle, None };

template <>
struct EnumNames<SpritePlate> {
    static constexpr std::array names{"Rounded", "Circle", "None"};
};

class Sprite {
public:
    static constexpr const char* kAssetFile = "data/sprites.json";

    std::string name;
    SpritePlate plate = SpritePlate::Rounded;
    // The plate's colour beside a text; an image gives its own.
    glm::vec4 color{1.0f};
    // UTF-8 text, usually one icon-font code point.
    std::string glyph;
    glm::vec4 glyphColor{1.0f};
    // The glyph's height as a share of the picture's.
    float glyphScale = 0.6f;

    const std::string& AssetName() const { return name; }
    static void DeclareFields(FieldTable<Sprite>& f);
};

class Content;
class Image;

// Shows the named sprite on an image, its plate in the sprite's own colour;
// a name no sprite has keeps the image's colour.
void ShowSprite(Image& image, Content& content, const std::string& name);

}  // namespace engine
