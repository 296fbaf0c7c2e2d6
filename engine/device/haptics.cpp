/*
 * Appends pulses in play order until Clear empties the list.
 */
#include "engine/device/haptics.h"

namespace engine {

void Haptics::Play(Pulse pulse) { played_.push_back(pulse); }

void Haptics::Clear() { played_.clear(); }

}  // namespace engine
