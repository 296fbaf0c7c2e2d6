#include "game/vibration.h"

#include "engine/core/engine.h"
#include "engine/device/haptics.h"
#include "game/managers/game_manager.h"

namespace game::Vibration {

void Vibrate(int value)
{
    // Before the game manager exists (early wake, test scenes) vibration counts as off.
    const GameManager* manager = GameManager::Instance.get();
    if (!manager || !manager->isVibrationOn) return;
    using engine::Haptics;
    const Haptics::Pulse pulse = value == 0 ? Haptics::Pulse::Light
                                 : value == 1 ? Haptics::Pulse::Medium
                                              : Haptics::Pulse::Heavy;
    engine::Engine::Current().Get<Haptics>().Play(pulse);
}

}  // namespace game::Vibration
