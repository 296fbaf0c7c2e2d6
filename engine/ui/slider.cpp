/*
 * Keeps a slider's value within its bounds and reports real changes. Moving a bound sends the
 * current value through SetValue again, so listeners hear of it when the value had to move.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

// The inner max meets std::clamp's need for low <= high: bounds 5 and 1 give 5.
float Slider::Clamped(float v) const { return std::clamp(v, minValue_, std::max(minValue_, maxValue_)); }

void Slider::SetValue(float value)
{
    const float next = Clamped(value);
    if (next == value_) return;
    value_ = next;
    // A copy, so a listener may add or remove listeners while being called.
    const auto listeners = listeners_;
    for (const auto& [owner, listener] : listeners) listener(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Clamped(value); }

float Slider::normalizedValue() const
{
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetMinValue(float v)
{
    minValue_ = v;
    SetValue(value_);
}

void Slider::SetMaxValue(float v)
{
    maxValue_ = v;
    SetValue(value_);
}

void Slider::AddListener(const void* owner, std::function<void(float)> listener)
{
    listeners_.emplace_back(owner, std::move(listener));
}

void Slider::RemoveListeners(const void* owner)
{
    std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
}

}  // namespace engine
