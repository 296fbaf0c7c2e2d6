/*
 * Swaps the board under the player between the rewarded one, while the boost runs, and the
 * permanent one saved in Prefs. SwitchOn and SwitchOff are the two ends of the boost, and both
 * also scale the zone, away at the start and back at the end. The saved choice is read once, in
 * Start.
 */
#include "game/systems/offers/player_hoverboard_manager.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"

namespace game {

REGISTER_COMPONENT(PlayerHoverboardManager);

namespace {

constexpr float kZoneScaleTime = 0.2f;

void HideAll(const PlayerController& player)
{
    for (const auto& board : player.GetHoverboards())
        if (board) board->SetActive(false);
}

}  // namespace

void PlayerHoverboardManager::DeclareFields(engine::FieldTable<PlayerHoverboardManager>& f) { DeclareZoneFields(f); }

void PlayerHoverboardManager::Start()
{
    auto& prefs = engine().Get<engine::Prefs>();
    // Only a stored 1 means active; with nothing saved no permanent board shows.
    isHoverboardActive = prefs.GetInt(HoverboardActiveKey, 0) == 1;
    currentHoverboardIndex = prefs.GetInt(SelectedHoverboardKey, 0);
    // A boost that is already running keeps its rewarded board.
    if (!isOn) ShowPermanentHoverboard();
}

void PlayerHoverboardManager::ShowPermanentHoverboard() const
{
    PlayerController* player = PlayerController::Instance.get();
    if (!player) return;
    // All are hidden first, so at most one board of the list is left showing.
    HideAll(*player);
    const auto& boards = player->GetHoverboards();
    // A saved index may not fit the list: with 3 boards, 2 shows the last, while 3 or -1 shows
    // none and tells the player it has no board. The range is tested before the list is indexed.
    const bool shown = isHoverboardActive && currentHoverboardIndex >= 0 &&
                       currentHoverboardIndex < static_cast<int>(boards.size()) &&
                       boards[static_cast<size_t>(currentHoverboardIndex)];
    if (shown) boards[static_cast<size_t>(currentHoverboardIndex)]->SetActive(true);
    player->SetHoverBoard(shown);
}

void PlayerHoverboardManager::SwitchOn()
{
    if (PlayerController* player = PlayerController::Instance.get()) {
        HideAll(*player);
        if (engine::Object* board = player->GetRewardedHoverboard()) board->SetActive(true);
        player->SetHoverBoard(true);
    }
    engine::ScaleTo(transform(), 0.0f, kZoneScaleTime);
}

void PlayerHoverboardManager::SwitchOff()
{
    // Also resets the player's hoverboard flag, which stays on only if a permanent board is shown.
    ShowPermanentHoverboard();
    if (PlayerController* player = PlayerController::Instance.get())
        if (engine::Object* board = player->GetRewardedHoverboard()) board->SetActive(false);
    engine::ScaleTo(transform(), 1.0f, kZoneScaleTime);
}

}  // namespace game
