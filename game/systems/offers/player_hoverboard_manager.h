#pragma once
// The rewarded hoverboard ride: while it runs the player rides the rewarded
// board and the zone is shrunk away; a claim during the ride (ad, tickets or
// the inventory's item) adds one duration. When no ride runs the player
// shows the permanent board chosen in the preferences, or none.
#include "engine/content/field_codec.h"
#include "game/systems/offers/timed_boost.h"

namespace game {

class PlayerHoverboardManager : public TimedBoost {
public:
    static constexpr const char* HoverboardActiveKey = "HoverboardActive";
    static constexpr const char* SelectedHoverboardKey = "SelectedHoverboard";

    int currentHoverboardIndex = 0;
    bool isHoverboardActive = false;

    static void DeclareFields(engine::FieldTable<PlayerHoverboardManager>& f);

protected:
    void Start() override;
    void SwitchOn() override;
    void SwitchOff() override;
    void ClaimWhileOn() override { Extend(); }

private:
    void ShowPermanentHoverboard() const;
};

}  // namespace game
