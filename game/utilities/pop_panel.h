#pragma once
// The pop-open and shrink-away of a panel whose child 0 is the backdrop and
// child 1 the window. Each first stops the window's running tween, so a panel
// reopened while it shrinks stays open.
#include <functional>

namespace engine {
class Transform;
}

namespace game {

// The window grows from a speck to full size over a quarter second.
void PopPanelOpen(engine::Transform& panel);
// The window shrinks away over 0.2 s; then both children hide and `then` runs.
void PopPanelClose(engine::Transform& panel, std::function<void()> then = {});

}  // namespace game
