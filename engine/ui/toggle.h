#pragma once
// An on/off switch; listeners hear only of a real change.
#include "engine/core/component.h"
#include "engine/ui/listeners.h"

namespace engine {

class Toggle : public Component {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    Listeners<bool> onValueChanged;
    bool interactable = true;

private:
    friend struct ToggleFields;
    bool isOn_ = true;
};

}  // namespace engine
