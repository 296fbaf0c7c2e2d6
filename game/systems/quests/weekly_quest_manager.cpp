/*
 * Runs a seven-day quest board backed by a save file. Waking restores the saved week or starts a
 * new one, then builds rows for the unlocked days. Progress events and star awards change the live
 * state and mark a save as due, which the end of the frame turns into one write. While the panel
 * is open, a repeating tick shows the time left and replaces a week that has run out. Rows share
 * the quest objects in activeQuests, so replacing that list must be followed by BuildBoard.
 */
#include "game/systems/quests/weekly_quest_manager.h"

#include <algorithm>
#include <cstdio>

#include "engine/clock/clock.h"
#include "engine/content/component_registry.h"
#include "engine/device/device.h"
#include "engine/storage/data_files.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/inventory/reward_check.h"
#include "game/systems/quests/weekly_quest_star_ui_item.h"
#include "game/systems/quests/weekly_quest_tab_item.h"
#include "game/systems/quests/weekly_quest_ui_item.h"
#include "game/utilities/events.h"
#include "game/utilities/saturating.h"
#include "game/utilities/stored_moment.h"

namespace game {

REGISTER_COMPONENT(WeeklyQuestManager);

namespace {

using Days = std::chrono::days;

constexpr auto kWeek = Days(WeeklyQuestManager::kDays);
constexpr double kWeekSeconds = std::chrono::duration<double>(kWeek).count();

// The offset is added before rounding down, so the number changes at local midnight: 23:30 UTC at
// +60 minutes already belongs to the next day.
long long LocalDayNumber(std::chrono::system_clock::time_point utc, std::chrono::minutes offset)
{
    return std::chrono::floor<Days>(utc + offset).time_since_epoch().count();
}

// Both numbers are read back from the bar, so the text agrees with what the bar holds: 45 of 300
// gives "45/300".
std::string StarText(const engine::Slider& bar)
{
    return std::to_string(static_cast<int>(bar.value())) + "/" + std::to_string(static_cast<int>(bar.maxValue()));
}

// Days, hours, minutes, seconds: 93784 seconds gives "01:02:03:04". Time already past shows as all
// zeros.
std::string CountdownText(double secondsLeft)
{
    const auto total = static_cast<long long>(std::max(0.0, secondsLeft));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld:%02lld", total / 86400, total / 3600 % 24, total / 60 % 60,
                  total % 60);
    return text;
}

}  // namespace

void WeeklyQuestManager::DeclareFields(engine::FieldTable<WeeklyQuestManager>& f)
{
    f("weeklyQuests", &WeeklyQuestManager::weeklyQuests);
    f("allQuestSOs", &WeeklyQuestManager::allQuestSOs);
    f("rowTemplate", &WeeklyQuestManager::rowTemplate);
    f("containerTransforms", &WeeklyQuestManager::containerTransforms);
    f("selectedUI", &WeeklyQuestManager::selectedUI);
    f("countdownText", &WeeklyQuestManager::countdownText);
    f("starUiItems", &WeeklyQuestManager::starUiItems);
    f("starSlider", &WeeklyQuestManager::starSlider);
    f("starIcon", &WeeklyQuestManager::starIcon);
    // The scene's key differs from the member's name; renaming either one alone must keep this
    // pairing.
    f("iconObject", &WeeklyQuestManager::icon);
    f("redDot", &WeeklyQuestManager::redDot);
    f("starAmountText", &WeeklyQuestManager::starAmountText);
    f("menuIcon", &WeeklyQuestManager::menuIcon);
}

void WeeklyQuestManager::DeclareMethods(engine::MethodTable<WeeklyQuestManager>& m)
{
    m("OnPanelOpened", &WeeklyQuestManager::OnPanelOpened);
    m("OnPanelClosed", &WeeklyQuestManager::OnPanelClosed);
    m("ChangeTab", &WeeklyQuestManager::ChangeTab);
}

std::string WeeklyQuestManager::Validate() const
{
    // The sizes come first because the loop below indexes both lists up to kDays.
    if (weeklyQuests.size() != kDays || containerTransforms.size() != kDays || selectedUI.size() != kDays)
        return "the quest board needs seven day lists (weeklyQuests), containerTransforms and selectedUI";
    for (int d = 0; d < kDays; ++d)
        if (!containerTransforms[d] || !selectedUI[d]) return "every day needs its container and its tab";
    for (const auto& chest : starUiItems)
        if (!chest) return "every entry of starUiItems must be a star chest";
    if (!rowTemplate.valid() || !countdownText || !starSlider || !starIcon || !icon || !redDot || !starAmountText ||
        !menuIcon)
        return "the quest board needs rowTemplate, countdownText, starSlider, starIcon, icon, redDot, "
               "starAmountText and menuIcon";
    if (transform().childCount() == 0) return "the quest board's panel is its first child";
    return CheckDefinitionRewards();
}

// Every definition a day lists or a saved quest may name.
std::string WeeklyQuestManager::CheckDefinitionRewards() const
{
    // A null definition passes, since an empty string means no problem; NewWeek and Restore both
    // skip nulls.
    const auto check = [](const WeeklyQuestSO* quest, const std::string& field) {
        return quest ? CheckRewardByValue(quest->reward, quest->isInventoryItem, field + ": " + quest->assetName + "'s reward")
                     : std::string();
    };
    for (const WeeklyQuestSO* quest : allQuestSOs)
        if (std::string problem = check(quest, "allQuestSOs"); !problem.empty()) return problem;
    for (size_t d = 0; d < weeklyQuests.size(); ++d)
        for (const WeeklyQuestData& row : weeklyQuests[d].quests)
            if (std::string problem = check(row.quest, "weeklyQuests[" + std::to_string(d) + "]"); !problem.empty())
                return problem;
    return {};
}

void WeeklyQuestManager::Wake()
{
    if (!instance) instance.Reset(this);
    // Content loading refuses an incomplete board; one built in code stays inert.
    if (!Validate().empty()) return;
    starIconBaseScale_ = starIcon->localScale();
    // The maximum must be set before ShowStars, which reads it back from the bar for the text.
    starSlider->SetMaxValue(kStarMaximum);
    ShowStars();
    Load();
    BuildBoard();
    menuIcon->SetActive(engine().Get<engine::Prefs>().HasKey(kShowKey));
}

void WeeklyQuestManager::OnEnabled()
{
    listening_ = true;
    Events::WeeklyQuestUpdateEvent.Add(this, &WeeklyQuestManager::OnQuestUpdated);
    Events::ShowMechanicEvent.Add(this, &WeeklyQuestManager::CheckMechanic);
}

void WeeklyQuestManager::OnDisabled()
{
    Events::WeeklyQuestUpdateEvent.Remove(this, &WeeklyQuestManager::OnQuestUpdated);
    Events::ShowMechanicEvent.Remove(this, &WeeklyQuestManager::CheckMechanic);
    listening_ = false;
    // Writes a change from earlier in this frame, which would otherwise wait until the board is
    // enabled again.
    LateStep();
}

void WeeklyQuestManager::LateStep()
{
    if (!saveDue_) return;
    // Cleared before the write, so a failed write is logged once and the next attempt comes with
    // the next change.
    saveDue_ = false;
    WriteSave();
}

void WeeklyQuestManager::OnDestroyed() { LateStep(); }

WeeklyQuestManager::TimePoint WeeklyQuestManager::Now() const { return engine().Get<engine::Clock>().UtcNow(); }

std::chrono::minutes WeeklyQuestManager::LocalOffset() const { return engine().Get<engine::Clock>().LocalOffset(); }

void WeeklyQuestManager::LogLine(const std::string& line) const { engine().Get<engine::Device>().Log(line); }

engine::Object* WeeklyQuestManager::Panel() const { return &transform().GetChild(0)->object(); }

// Counts calendar dates, not spans of 24 hours: a week begun on Monday gives 2 from Wednesday's
// midnight on. A clock set back before the start gives 0.
int WeeklyQuestManager::CurrentDayIndex() const
{
    const long long days = LocalDayNumber(Now(), LocalOffset()) - LocalDayNumber(startDate, LocalOffset());
    return static_cast<int>(std::clamp<long long>(days, 0, kDays - 1));
}

void WeeklyQuestManager::Load()
{
    auto& files = engine().Get<engine::DataFiles>();
    const auto text = files.Read(kFileName);
    if (!text) {
        NewWeek();
        return;
    }
    WeeklyQuestSaveData save;
    try {
        save = nlohmann::json::parse(*text).get<WeeklyQuestSaveData>();
    } catch (const nlohmann::json::exception& e) {
        // Both the parse and the conversion throw this exception type, so broken syntax and values
        // of the wrong type end here alike.
        LogLine(std::string("Error loading quest data: ") + e.what());
        // The file must be put aside before NewWeek, whose save goes to the same name.
        if (const auto kept = files.KeepAsBad(kFileName)) LogLine("The unreadable quest file is kept as " + *kept);
        NewWeek();
        return;
    }
    if (!Restore(save)) NewWeek();
}

// False when the saved week is over.
bool WeeklyQuestManager::Restore(const WeeklyQuestSaveData& save)
{
    // These are set even if the week proves to be over; Load then calls NewWeek, which overwrites
    // all three.
    startDate = save.startDate;
    startOffset_ = save.startOffset;
    totalStars = save.totalStars;
    // Exactly 604800 seconds already counts as over, matching the test in Tick.
    if (SecondsBetween(startDate, Now()) >= kWeekSeconds) return false;
    // Chests the file does not know start unclaimed; flags past the chests are ignored.
    const std::vector<bool> flags = save.claimedRewards.value_or(std::vector<bool>{});
    for (size_t i = 0; i < starUiItems.size(); ++i) {
        starUiItems[i]->Reset();
        starUiItems[i]->Restore(i < flags.size() && flags[i]);
    }
    ShowStars();
    activeQuests.clear();
    for (const SerializableQuestData& saved : save.activeQuests) {
        // A saved quest whose definition is no longer listed is dropped, and the next save leaves
        // it out too. The day is checked because BuildBoard uses it as an index into
        // containerTransforms.
        const auto definition = std::find_if(allQuestSOs.begin(), allQuestSOs.end(), [&](const WeeklyQuestSO* q) {
            return q && q->AssetName() == saved.questName;
        });
        if (definition == allQuestSOs.end() || saved.dayIndex < 0 || saved.dayIndex >= kDays) continue;
        activeQuests.push_back(std::make_shared<WeeklyQuestData>(WeeklyQuestData{
            *definition, saved.questId, saved.currentAmount, saved.targetAmount, saved.isRewardClaimed, saved.dayIndex}));
    }
    // The end is not saved but derived from the start, here as in NewWeek.
    weekEndDate = startDate + kWeek;
    return true;
}

void WeeklyQuestManager::NewWeek()
{
    startOffset_ = LocalOffset();
    // Rounded down in local time, then turned back to UTC: 23:30 UTC at +60 minutes is 00:30
    // local, so the week starts at 23:00 UTC. A week created late in the evening therefore has a
    // short first day.
    startDate = std::chrono::floor<Days>(Now() + startOffset_) - startOffset_;
    weekEndDate = startDate + kWeek;
    activeQuests.clear();
    totalStars = 0;
    // Quests of all seven days are created now, locked ones included; the unlock test only decides
    // which get rows.
    for (int day = 0; day < kDays; ++day)
        for (const WeeklyQuestData& templ : weeklyQuests[day].quests) {
            if (!templ.quest) continue;
            activeQuests.push_back(std::make_shared<WeeklyQuestData>(
                WeeklyQuestData{templ.quest, QuestId(*templ.quest, day), 0, templ.targetAmount, false, day}));
        }
    // Every new week, at load too, starts with closed chests and an empty bar.
    for (const auto& chest : starUiItems) chest->Reset();
    ShowStars();
    SaveToJson();
}

// Empties the containers themselves, not just the rows in questUiItems, so children placed there
// in the scene go as well.
void WeeklyQuestManager::ClearRows()
{
    for (const auto& container : containerTransforms)
        for (engine::Transform* row : container->children()) {
            row->object().SetActive(false);
            engine().Destroy(&row->object());
        }
    questUiItems.clear();
}

void WeeklyQuestManager::BuildBoard()
{
    ClearRows();
    auto& content = engine().Get<engine::Content>();
    for (const auto& quest : activeQuests) {
        // Without a row a quest gains no progress, because OnQuestUpdated counts through the rows.
        if (!IsDayUnlocked(quest->dayIndex)) continue;
        engine::Object* row = content.Instantiate(rowTemplate, containerTransforms[quest->dayIndex].get());
        row->SetName("Row" + quest->questId);
        auto* item = row->GetComponent<WeeklyQuestUiItem>();
        if (!item) continue;
        item->SetUp(quest, *this);
        questUiItems.emplace_back(item);
    }
    const int today = CurrentDayIndex();
    for (int d = 0; d < kDays; ++d) selectedUI[d]->lockedItem->SetActive(d > today);
    for (size_t i = 0; i < starUiItems.size(); ++i) {
        // The list position is the chest's id and also the index of its saved claim, so reordering
        // chests in the scene moves old claims to other chests.
        starUiItems[i]->id = static_cast<int>(i);
        starUiItems[i]->weeklyQuestManager.Reset(this);
        starUiItems[i]->Check(totalStars);
    }
    UpdateRedDot();
    ChangeTab(today);
}

void WeeklyQuestManager::ChangeTab(int target)
{
    // Scene bindings can call this by name, so the index and the board's completeness are checked
    // here.
    if (target < 0 || target >= kDays || !Validate().empty()) return;
    for (int d = 0; d < kDays; ++d) {
        containerTransforms[d]->object().SetActive(false);
        selectedUI[d]->selectedItem->SetActive(false);
    }
    containerTransforms[target]->object().SetActive(true);
    selectedUI[target]->selectedItem->SetActive(true);
    shownTab_ = target;
}

void WeeklyQuestManager::OnQuestUpdated(const WeeklyQuestSO* quest, int amount)
{
    if (!quest) return;
    // The first live quest with this definition decides whether progress counts. The rows are then
    // matched by title, so a quest listed on days 1 and 3 advances in both rows once both exist:
    // an amount of 2 adds 2 to each.
    const auto first = std::find_if(activeQuests.begin(), activeQuests.end(),
                                    [quest](const auto& live) { return live->quest == quest; });
    if (first == activeQuests.end()) return;
    if (IsDayUnlocked((*first)->dayIndex)) {
        for (const auto& row : questUiItems) {
            if (!row || !row->questData || row->questData->quest->title != quest->title) continue;
            // Zero or negative amounts leave the count alone, yet the row is still refreshed. The
            // add stops at the integer limit instead of overflowing.
            if (amount > 0) row->questData->currentAmount = SaturatingAdd(row->questData->currentAmount, amount);
            row->Refresh();
        }
        SaveToJson();
    }
    UpdateRedDot();
}

void WeeklyQuestManager::AddStars(int amount)
{
    // The total is not capped at kStarMaximum.
    totalStars = SaturatingAdd(totalStars, amount);
    ShowStars();
    UpdateRedDot();
    SaveToJson();
    for (const auto& chest : starUiItems) chest->Check(totalStars);
    PulseStarIcon();
}

void WeeklyQuestManager::ShowStars()
{
    starSlider->SetValue(static_cast<float>(totalStars));
    starAmountText->SetText(StarText(*starSlider));
}

// Each pulse starts from the scale the icon had at wake, so pulses that
// overlap never leave it bigger.
void WeeklyQuestManager::PulseStarIcon()
{
    // The old tween must stop before the scale is reset, or it would go on writing its own scale.
    pulse_.Kill();
    starIcon->SetLocalScale(starIconBaseScale_);
    // The callback holds this reference and a copy of the scale rather than the board, and skips
    // an icon that is gone.
    engine::Ref<engine::Transform> target(starIcon.get());
    pulse_ = engine::ScaleTo(*starIcon, starIconBaseScale_ * kPulseScale, kPulseSeconds)
                 .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
                 .OnComplete([target, base = starIconBaseScale_] {
                     if (target) target->SetLocalScale(base);
                 });
}

// Chests are used without a null test because Validate demands every entry; row references may be
// empty and are tested.
bool WeeklyQuestManager::isRedDotShown() const
{
    for (const auto& chest : starUiItems)
        if (chest->IsAvailable && !chest->isRewardClaimed) return true;
    for (const auto& row : questUiItems)
        if (row && row->isAvailable && !row->isRewardClaimed) return true;
    return false;
}

void WeeklyQuestManager::UpdateRedDot()
{
    if (redDot) redDot->object().SetActive(isRedDotShown());
}

void WeeklyQuestManager::SaveToJson()
{
    saveDue_ = true;
    // Frame ends are only seen while enabled.
    if (!listening_) LateStep();
}

void WeeklyQuestManager::WriteSave()
{
    // The record is filled at write time, so it includes changes made after the save was
    // requested.
    RefreshSaveData();
    if (!engine().Get<engine::DataFiles>().Write(kFileName, saveWriter_.Text(saveData_)))
        LogLine(std::string("Error saving quest data: ") + kFileName + " could not be written");
}

// Assigned field by field, so the record keeps its storage between saves.
void WeeklyQuestManager::RefreshSaveData()
{
    saveData_.startDate = startDate;
    saveData_.startOffset = startOffset_;
    saveData_.totalStars = totalStars;
    if (!saveData_.claimedRewards) saveData_.claimedRewards.emplace();
    std::vector<bool>& flags = *saveData_.claimedRewards;
    flags.resize(starUiItems.size());
    for (size_t i = 0; i < starUiItems.size(); ++i) flags[i] = starUiItems[i]->isRewardClaimed;
    // Resizing also drops leftovers: after a week of 21 quests, one of 14 writes only 14.
    saveData_.activeQuests.resize(activeQuests.size());
    for (size_t i = 0; i < activeQuests.size(); ++i) {
        const WeeklyQuestData& live = *activeQuests[i];
        SerializableQuestData& saved = saveData_.activeQuests[i];
        saved.questId = live.questId;
        // The definition is never null here, since both places that fill activeQuests skip quests
        // without one.
        saved.questName = live.quest->AssetName();
        saved.currentAmount = live.currentAmount;
        saved.targetAmount = live.targetAmount;
        saved.isRewardClaimed = live.isRewardClaimed;
        saved.dayIndex = live.dayIndex;
    }
}

void WeeklyQuestManager::CheckMechanic(const std::string& mechanicName)
{
    if (mechanicName != kMechanic) return;
    // Wake tests only whether this key exists, so the menu icon stays unlocked in later runs
    // whatever the value.
    engine().Get<engine::Prefs>().SetInt(kShowKey, 1);
    if (menuIcon) menuIcon->SetActive(true);
}

void WeeklyQuestManager::OnPanelOpened()
{
    if (!Validate().empty()) return;
    icon->SetActive(true);
    Panel()->SetActive(true);
    // The test keeps a second open without a close between from starting another ticker.
    if (!countdown_) countdown_ = CallEvery(0.0f, 1.0f, [this] { Tick(); });
}

void WeeklyQuestManager::OnPanelClosed()
{
    if (!Validate().empty()) return;
    Panel()->SetActive(false);
    StopRoutine(countdown_);
}

// Runs only between opening and closing the panel, so a week that ends while it is closed is
// replaced at the next open or load.
void WeeklyQuestManager::Tick()
{
    if (SecondsBetween(Now(), weekEndDate) <= 0.0) {
        try {
            auto& files = engine().Get<engine::DataFiles>();
            // If the removal throws, weekEndDate still lies in the past and the next tick tries
            // again.
            if (files.Exists(kFileName)) files.Remove(kFileName);
            NewWeek();
            BuildBoard();
        } catch (const std::exception& e) {
            LogLine(std::string("Error resetting quest data: ") + e.what());
        }
    }
    // Computed after the reset, so a fresh week shows its own time left at once.
    countdownText->SetText(CountdownText(SecondsBetween(Now(), weekEndDate)));
}

}  // namespace game
