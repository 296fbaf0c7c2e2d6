#pragma once
// An offer that runs for a time: a claim (or a restore from the save file)
// switches it on with a countdown row; it counts down by frame time, saves
// its seconds left every 10 s, and switches off at 0. The row's ad extension
// adds one duration. A claim before the restore takes the saved time first,
// so claim and restore add up in either order. Each extension and each end
// is saved at once, so a kill never takes back what was paid nor gives what
// was not.
#include <string>

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "game/systems/offers/offer_zone.h"
#include "game/systems/offers/rewarded_ui_control.h"

namespace game {

class TimedBoost : public OfferZone {
public:
    static constexpr float kAutosaveEvery = 10.0f;

    engine::Ref<RewardedUIControl> rewardedUIControl;
    float remainingTime = 0.0f;
    bool isOn = false;

    void GiveReward(const std::string& rewardId) override;
    void SetRemainingTimer(const std::string& id, float saved);
    void RefreshTimeRewarded(const std::string& rewardId) override;
    // Ends a running boost; nothing when it is off.
    void StopRewarded() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // The boost's own effect.
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
    // A claim of the zone's identifier while the boost runs.
    virtual void ClaimWhileOn() = 0;
    // The most seconds left that claims can give: one duration, extended
    // once in its last seconds. A saved time past it is clamped.
    virtual float MostSecondsLeft() const;
    // Adds one duration and saves it.
    void Extend();

private:
    void Begin(float seconds);
    void RestoreEarly();
    void FillRow(float seconds);
    void Save() const;
    static engine::Routine Countdown(TimedBoost* boost);
    static engine::Routine Autosave(TimedBoost* boost);

    engine::RoutineHandle countdown_;
    engine::RoutineHandle autosave_;
};

}  // namespace game
