/*
 * Runs an offer from display to claim and keeps the saved seconds of timed rewards.
 * ShowRewardedPanel copies the offer into currentRewarded and opens the panel; a claim then either
 * asks for an ad under the offer's title or takes tickets and raises RewardClaimedEvent itself.
 * Separately, Wake loads the save into saveData and copies its records to unannounced_, which
 * TakeUnannounced empties one title at a time and RaiseRestores all at once. Countdown rows are
 * made on demand by title and stacked again when one is made or removed.
 */
#include "game/systems/offers/rewarded_manager.h"

#include <algorithm>
#include <utility>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/json_file.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/ui/localized_text.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/managers/sdk_manager.h"
#include "game/managers/ui_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(RewardedManager);

void RewardedManager::DeclareFields(engine::FieldTable<RewardedManager>& f)
{
    f("rewardedPanel", &RewardedManager::rewardedPanel);
    f("rewardedTitleText", &RewardedManager::rewardedTitleText);
    f("rewardDescriptionText", &RewardedManager::rewardDescriptionText);
    f("rewardImage", &RewardedManager::rewardImage);
    f("rewardedUIControlTemplate", &RewardedManager::rewardedUIControlTemplate);
    f("rewardedUIParent", &RewardedManager::rewardedUIParent);
    f("gemButton", &RewardedManager::gemButton);
    f("gemAmountText", &RewardedManager::gemAmountText);
    f("rowSpacing", &RewardedManager::rowSpacing);
}

void RewardedManager::DeclareMethods(engine::MethodTable<RewardedManager>& m)
{
    m("ClaimReward", &RewardedManager::ClaimReward);
    m("ClaimWithGem", &RewardedManager::ClaimWithGem);
    m("CloseRewardedPanel", &RewardedManager::CloseRewardedPanel);
}

std::string RewardedManager::Validate() const
{
    // rewardImage is left out of this check because ShowRewardedPanel simply skips the picture
    // when there is no image to fill.
    if (!rewardedPanel || !rewardedTitleText || !rewardDescriptionText || !gemButton || !gemAmountText)
        return "the offer panel needs rewardedPanel, rewardedTitleText, rewardDescriptionText, gemButton and "
               "gemAmountText";
    if (!rewardedUIParent || rewardedUIControlTemplate.file.empty())
        return "the offer panel needs rewardedUIParent and rewardedUIControlTemplate";
    return {};
}

void RewardedManager::Log(const std::string& line) const { engine().Get<engine::Device>().Log(line); }

// The file is read at once so that a save in the first second keeps the
// other records; only the announcement waits.
void RewardedManager::Wake()
{
    // A later manager leaves the slot to the first one but still loads its own copy of the save.
    if (!Instance) Instance.Reset(this);
    LoadGameData();
}

void RewardedManager::OnDestroyed()
{
    // Only the holder clears the slot, so destroying a second manager leaves the first one
    // reachable.
    if (Instance.get() == this) Instance.Reset(nullptr);
}

void RewardedManager::Start()
{
    // The panel is hidden by scale and not by its active flag; zero matches open_, which starts
    // false.
    if (rewardedPanel) rewardedPanel->SetLocalScale(glm::vec3(0.0f));
    CallAfter(kRestoreAfter, [this] { RaiseRestores(); });
}

void RewardedManager::LoadGameData()
{
    auto& files = engine().Get<engine::DataFiles>();
    switch (engine::LoadJson(files, RewardedSaveFile::kFileName, saveData)) {
    case engine::LoadStatus::Missing:
        Log("No save file found. Starting fresh.");
        return;
    case engine::LoadStatus::Failed:
        Log("The timed rewards start fresh: rewardedData.json could not be read.");
        return;
    case engine::LoadStatus::Loaded:
        if (const size_t dropped = saveData.DropUnusable())
            Log("rewardedData.json: " + std::to_string(dropped) + " unusable record(s) dropped.");
        // A separate copy, taken after the unusable records are gone: saveData changes with each
        // save, while this list must keep what the file held until it is announced or taken.
        unannounced_ = saveData.rewardedSave;
        break;
    }
}

// Moved out first: a listener that saves must not pull the list from under the loop.
void RewardedManager::RaiseRestores()
{
    // With no listener the list is kept, so TakeUnannounced can still hand out the seconds to a
    // boost that is claimed later.
    if (!Events::RewardRemainingSetEvent.HasListeners()) return;
    const std::vector<RewardedSaveData> records = std::move(unannounced_);
    unannounced_.clear();
    for (const RewardedSaveData& record : records) Events::RewardRemainingSetEvent.Raise(record.title, record.remainingTime);
    Log("Rewarded data loaded successfully.");
}

std::optional<float> RewardedManager::TakeUnannounced(const std::string& title)
{
    const auto record = std::find_if(unannounced_.begin(), unannounced_.end(),
                                     [&title](const RewardedSaveData& r) { return r.title == title; });
    if (record == unannounced_.end()) return std::nullopt;
    // Copied out before the erase, which destroys the record the iterator points to.
    const float seconds = record->remainingTime;
    unannounced_.erase(record);
    return seconds;
}

void RewardedManager::SaveReward(const std::string& title, float duration)
{
    // Record treats a duration of 0 or less as a removal, so this one call both updates a running
    // reward and clears a finished one. The whole list is written to disk each time.
    saveData.Record(title, duration);
    SaveGameData();
}

void RewardedManager::SaveGameData()
{
    if (engine::SaveJson(engine().Get<engine::DataFiles>(), RewardedSaveFile::kFileName, saveData))
        Log(std::string("Rewarded data saved to ") + RewardedSaveFile::kFileName);
}

void RewardedManager::ScalePanel(float scale, float duration)
{
    if (!rewardedPanel) return;
    // A tween still running toward the other scale would fight the new one, for example when an
    // offer opens within 0.3 s of a close.
    engine::KillTweensOf(rewardedPanel.get());
    engine::ScaleTo(*rewardedPanel, scale, duration);
}

void RewardedManager::ShowRewardedPanel(const RewardAttributes& attributes)
{
    // Kept by value, so a claim uses the title and price that were shown even if the zone rewrites
    // its attributes while the panel is open.
    currentRewarded = attributes;
    if (rewardedTitleText) rewardedTitleText->SetText(engine::LookUpText(attributes.title));
    if (rewardDescriptionText) rewardDescriptionText->SetText(engine::LookUpText(attributes.description));
    if (rewardImage && attributes.icon) rewardImage->sprite = attributes.icon->name;
    if (gemButton) gemButton->SetActive(attributes.isGemUsable);
    if (gemAmountText) gemAmountText->SetText(std::to_string(attributes.gemAmount));
    analyticKey = attributes.analyticKey;
    open_ = true;
    ScalePanel(1.0f, kOpenTime);
}

void RewardedManager::CloseRewardedPanel()
{
    open_ = false;
    ScalePanel(0.0f, kCloseTime);
}

// Only requests the ad and closes the panel. Nothing is granted here; the reward depends on a
// later RewardClaimedEvent that carries the same title.
void RewardedManager::ClaimReward()
{
    // The panel is still visible while it shrinks, so without this check a second press in those
    // 0.2 s would request another ad.
    if (!open_) return;
    SDKManager::ShowRewardedAdIfReady(currentRewarded.title);
    open_ = false;
    ScalePanel(0.0f, kWatchCloseTime);
}

void RewardedManager::ClaimWithGem()
{
    if (!open_) return;
    const CollectibleUIController* wallet = CollectibleUIController::instance.get();
    // A missing wallet is treated like too few tickets: the shop opens, nothing is charged, and
    // the offer stays open so the claim can be pressed again.
    if (!wallet || !wallet->CheckTicketAvailable(currentRewarded.gemAmount)) {
        if (UIManager* ui = UIManager::Instance.get()) ui->ShopOpen();
        return;
    }
    // Closed before the events go out, so a listener that leads back into a claim finds the offer
    // already taken and cannot charge twice.
    open_ = false;
    // The price is sent as a negative amount: an offer of 5 tickets raises -5.
    Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, -currentRewarded.gemAmount);
    Events::RewardClaimedEvent.Raise(currentRewarded.title);
    ScalePanel(0.0f, kCloseTime);
}

RewardedUIControl* RewardedManager::GetWorkerUI(const std::string& title)
{
    // A row may have been destroyed since the last call. Dead references are dropped first because
    // the title search below dereferences each entry.
    std::erase_if(rewardedUIControls, [](const engine::Ref<RewardedUIControl>& row) { return !row; });
    for (const auto& row : rewardedUIControls)
        if (row->title == title) return row.get();
    engine::Object* made = engine().Get<engine::Content>().Instantiate(rewardedUIControlTemplate, rewardedUIParent.get());
    // Both a failed instantiation and a template without the row component end in null, which the
    // caller must handle.
    auto* row = made ? made->GetComponent<RewardedUIControl>() : nullptr;
    if (!row) return nullptr;
    // The title is not written here. Until SetValues sets it, another call for the same title
    // finds no match, unless the template already carries it, and makes a second row.
    rewardedUIControls.emplace_back(row);
    LayOutRows();
    return row;
}

void RewardedManager::RemoveUIItem(RewardedUIControl* row)
{
    // Dead references leave together with the given row; a null argument removes only the dead
    // ones.
    std::erase_if(rewardedUIControls,
                  [row](const engine::Ref<RewardedUIControl>& r) { return !r || r.get() == row; });
    LayOutRows();
}

void RewardedManager::LayOutRows()
{
    // Row i sits at -rowSpacing * i, so a spacing of 110 puts the first three at 0, -110 and -220.
    // A dead entry still takes up its place.
    for (size_t i = 0; i < rewardedUIControls.size(); ++i)
        if (const auto& row = rewardedUIControls[i])
            row->transform().SetLocalPosition(glm::vec3(0.0f, -rowSpacing * static_cast<float>(i), 0.0f));
}

}  // namespace game
