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
    static constexpr float kLongestRide = 24.0f * 60.0f * 60.0f;

    int currentHoverboardIndex = 0;
    bool isHoverboardActive = false;

    static void DeclareFields(engine::FieldTable<PlayerHoverboardManager>& f);

protected:
    void Start() override;
    void SwitchOn() override;
    void SwitchOff() override;
    void ClaimWhileOn() override { Extend(); }
    // Every claim during a ride adds a duration, so rides stack; no play
    // stacks a day of them.
    float MostSecondsLeft() const override { return kLongestRide; }

private:
    void ShowPermanentHoverboard() const;
};

}  // namespace game
