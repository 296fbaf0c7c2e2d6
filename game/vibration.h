#pragma once
// Haptic pulses, only while the player has vibration switched on:
// 0 light, 1 medium, anything else heavy.

namespace game::Vibration {

void Vibrate(int value);

}  // namespace game::Vibration
