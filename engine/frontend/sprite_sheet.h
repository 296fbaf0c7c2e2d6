#pragma once
// Finds the sprites images and texts name, in the content's sprite list.
// Content without one (tests, tools) has no sprites; nothing is looked up
// on disk more than once per content.
#include <string>

namespace engine {
class Content;
class Sprite;
}  // namespace engine

namespace engine::frontend {

class SpriteSheet {
public:
    const Sprite* Find(Content& content, const std::string& name);

private:
    const Content* checked_ = nullptr;
    bool present_ = false;
};

}  // namespace engine::frontend
