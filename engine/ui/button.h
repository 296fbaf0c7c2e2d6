#pragma once
// A button: Press() is what a click, a tap and an input script all call.
// Content binds it with "onClick", a scene action list run after the code's
// listeners.
#include "engine/content/scene_actions.h"
#include "engine/core/component.h"
#include "engine/ui/listeners.h"

namespace engine {

class Button : public Component {
public:
    // Presses only while live, interactable, not shrunk to nothing with its
    // panel and not hidden behind an open modal panel, as a pointer would.
    void Press();
    void PointerDown();

    Listeners<> onClick;
    SceneActions clickActions;
    Listeners<> onPointerDown;
    bool interactable = true;

private:
    bool TakesPress() const;
};

}  // namespace engine
