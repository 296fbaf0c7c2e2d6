#pragma once
// A slider between minValue and maxValue. Setting a value clamps it, and
// listeners hear only of a real change.
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Slider : public Component {
public:
    float value() const { return value_; }
    void SetValue(float value);
    // Sets without telling the listeners.
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);

    void AddListener(const void* owner, std::function<void(float)> listener);
    void RemoveListeners(const void* owner);

    bool interactable = true;
    // Drawn at its transform's position in the world, facing the camera.
    bool worldSpace = false;
    // A world slider with a radius (metres) is drawn as a ring lying on the
    // ground around its position, filling clockwise; 0 draws a bar.
    float ring = 0.0f;

private:
    friend struct SliderFields;
    float Clamped(float v) const;

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    std::vector<std::pair<const void*, std::function<void(float)>>> listeners_;
};

}  // namespace engine
