#include "game/systems/offers/timed_boost.h"

#include <limits>
#include <optional>

#include "engine/core/engine.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"

namespace game {

void TimedBoost::OnEnabled()
{
    OfferZone::OnEnabled();
    Events::RewardRemainingSetEvent.Add(this, &TimedBoost::SetRemainingTimer);
    Events::RewardRefreshEvent.Add(this, &TimedBoost::RefreshTimeRewarded);
}

void TimedBoost::OnDisabled()
{
    OfferZone::OnDisabled();
    Events::RewardRemainingSetEvent.Remove(this, &TimedBoost::SetRemainingTimer);
    Events::RewardRefreshEvent.Remove(this, &TimedBoost::RefreshTimeRewarded);
}

void TimedBoost::GiveReward(const std::string& rewardId)
{
    if (!Owns(rewardId)) return;
    // A claim before the saved boost is restored takes the saved time first:
    // the claim then does what it does during a boost, whichever came first.
    if (!isOn) RestoreEarly();
    if (isOn) {
        ClaimWhileOn();
        return;
    }
    Begin(rewardedAttributes.duration);
    Save();
}

// A restore of a boost already running only takes the saved time: a second
// countdown would run it at double speed. A saved time past what claims can
// give is clamped, and the file holds the clamped time from then on.
void TimedBoost::SetRemainingTimer(const std::string& id, float saved)
{
    if (!Owns(id)) return;
    const float time = ClampSaved(saved, RewardedSaveFile::kFileName,
                                  "rewardedSave[" + rewardedAttributes.title + "].remainingTime",
                                  -std::numeric_limits<float>::max(), MostSecondsLeft());
    if (isOn) {
        remainingTime = time;
        FillRow(time);
    } else {
        Begin(time);
    }
    if (time != saved) Save();
}

float TimedBoost::MostSecondsLeft() const { return rewardedAttributes.duration + RewardedUIControl::kExtendFrom; }

void TimedBoost::RestoreEarly()
{
    RewardedManager* manager = RewardedManager::Instance.get();
    if (!manager) return;
    if (const std::optional<float> saved = manager->TakeUnannounced(rewardedAttributes.title))
        SetRemainingTimer(rewardedAttributes.title, *saved);
}

void TimedBoost::RefreshTimeRewarded(const std::string& rewardId)
{
    if (Owns(rewardId) && isOn) Extend();
}

void TimedBoost::Extend()
{
    remainingTime += rewardedAttributes.duration;
    Save();
}

void TimedBoost::Begin(float seconds)
{
    SwitchOn();
    isOn = true;
    remainingTime = seconds;
    FillRow(seconds);
    countdown_.Stop();
    autosave_.Stop();
    countdown_ = StartRoutine(Countdown(this));
    autosave_ = StartRoutine(Autosave(this));
}

void TimedBoost::FillRow(float seconds)
{
    RewardedManager* manager = RewardedManager::Instance.get();
    if (!manager) return;
    rewardedUIControl.Reset(manager->GetWorkerUI(rewardedAttributes.title));
    if (rewardedUIControl) rewardedUIControl->SetValues(seconds, rewardedAttributes.icon, rewardedAttributes.title);
}

void TimedBoost::Save() const
{
    if (RewardedManager* manager = RewardedManager::Instance.get())
        manager->SaveReward(rewardedAttributes.title, remainingTime);
}

void TimedBoost::StopRewarded()
{
    if (!isOn) return;
    isOn = false;
    remainingTime = 0.0f;
    autosave_.Stop();
    SwitchOff();
    // Out of the list before it goes, so the list never holds a dead row.
    if (RewardedUIControl* row = rewardedUIControl.get()) {
        if (RewardedManager* manager = RewardedManager::Instance.get()) manager->RemoveUIItem(row);
        engine().Destroy(&row->object());
    }
    rewardedUIControl.Reset();
    Save();
}

engine::Routine TimedBoost::Countdown(TimedBoost* boost)
{
    while (true) {
        co_await engine::NextFrame();
        if (!boost->isOn) co_return;
        if (boost->remainingTime <= 0.0f) {
            boost->StopRewarded();
            co_return;
        }
        boost->remainingTime -= engine::DeltaTime();
        if (boost->rewardedUIControl) boost->rewardedUIControl->UpdateValues(boost->remainingTime);
    }
}

engine::Routine TimedBoost::Autosave(TimedBoost* boost)
{
    while (boost->isOn) {
        co_await engine::WaitSeconds(kAutosaveEvery);
        boost->Save();
    }
}

}  // namespace game
