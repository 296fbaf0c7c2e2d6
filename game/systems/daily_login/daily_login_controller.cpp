/*
 * Runs a seven-day reward calendar whose week counts from a stored anchor date. Start loads the
 * save, moves the anchor on if whole weeks have passed, builds one cell per day and refreshes
 * them. The claim flags in loginData are the shared state: ClaimReward sets them, saves and
 * refreshes, and RefreshUI derives the cells and the red dot from them and the clock. The menu
 * icon appears once the mechanic has been announced, and the countdown ticks only while the panel
 * is open.
 */
#include "game/systems/daily_login/daily_login_controller.h"

#include <algorithm>

#include "engine/clock/clock.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/json_file.h"
#include "engine/storage/prefs.h"
#include "game/systems/inventory/reward_check.h"
#include "game/utilities/events.h"
#include "game/utilities/localize.h"
#include "game/utilities/pop_panel.h"

namespace game {

REGISTER_COMPONENT(DailyLoginController);

namespace {

constexpr float kTimerSeconds = 1.0f;

// A reward without an item grants nothing; it still counts as claimed.
void Grant(const DailyReward& reward, bool intoInventory, int amount)
{
    if (!reward.itemData) return;
    // The amount matters only for rewards kept in the inventory; an item used at once is raised
    // without one.
    if (intoInventory) Events::AddItemEvent.Raise(reward.itemData, amount);
    else Events::AddItemAndUseEvent.Raise(reward.itemData);
}

std::string CheckReward(const DailyReward& reward, bool intoInventory, int amount, const std::string& field)
{
    // Follows the same split as Grant: the amount is checked only for a reward that goes into the
    // inventory.
    return intoInventory ? CheckKeptReward(reward.itemData, amount, field) : CheckRewardItem(reward.itemData, field);
}

std::string CheckDay(const DailyRewardData& day, size_t index)
{
    const std::string at = "weeklyRewards[" + std::to_string(index) + "].";
    if (std::string problem =
            CheckReward(day.normalReward, day.isNormalInventoryItem, day.normalItemAmount, at + "normalReward");
        !problem.empty())
        return problem;
    return CheckReward(day.premiumReward, day.isPremiumInventoryItem, day.premiumItemAmount, at + "premiumReward");
}

}  // namespace

void DailyLoginController::DeclareFields(engine::FieldTable<DailyLoginController>& f)
{
    f("weeklyRewards", &DailyLoginController::weeklyRewards);
    f("cellTemplate", &DailyLoginController::cellTemplate);
    f("uiParent", &DailyLoginController::uiParent);
    f("timerText", &DailyLoginController::timerText);
    f("redDot", &DailyLoginController::redDot);
    f("menuIcon", &DailyLoginController::menuIcon);
}

void DailyLoginController::DeclareMethods(engine::MethodTable<DailyLoginController>& m)
{
    m("OnPanelOpened", &DailyLoginController::OnPanelOpened);
    m("OnPanelClosed", &DailyLoginController::OnPanelClosed);
}

std::string DailyLoginController::Validate() const
{
    if (weeklyRewards.size() != kDaysInWeek) return "weeklyRewards must hold exactly 7 days";
    if (!cellTemplate.valid() || !uiParent) return "cellTemplate and uiParent must be set";
    if (!timerText || !redDot || !menuIcon) return "timerText, redDot and menuIcon must be set";
    for (size_t d = 0; d < weeklyRewards.size(); ++d)
        if (std::string problem = CheckDay(weeklyRewards[d], d); !problem.empty()) return problem;
    return {};
}

void DailyLoginController::OnEnabled() { Events::ShowMechanicEvent.Add(this, &DailyLoginController::CheckMechanic); }

void DailyLoginController::OnDisabled()
{
    Events::ShowMechanicEvent.Remove(this, &DailyLoginController::CheckMechanic);
}

void DailyLoginController::Start()
{
    // The steps below use the references and index the seven days without testing them, so a badly
    // set up calendar stops here and builds no cells.
    if (!Validate().empty()) return;
    saveFilePath = (engine().options().dataDir / kFileName).string();
    // The order matters: the weekly reset needs the loaded anchor, the cells are built from the
    // flags the reset may have cleared, and the refresh needs the cells.
    Load();
    ApplyWeeklyReset();
    BuildCells();
    RefreshUI();
    menuIcon->SetActive(engine().Get<engine::Prefs>().HasKey(kShowKey));
}

UtcTime DailyLoginController::Now() const { return engine().Get<engine::Clock>().UtcNow(); }

double DailyLoginController::DaysElapsedNow() const { return DaysElapsed(anchor_, Now()); }

void DailyLoginController::Load()
{
    auto& files = engine().Get<engine::DataFiles>();
    DailyLoginData saved;
    // A save that does not load, or whose date cannot be parsed, falls through to a new week
    // starting now with that week written to disk.
    if (engine::LoadJson(files, kFileName, saved) == engine::LoadStatus::Loaded) {
        if (const auto anchor = engine::ParseDate(saved.firstLoginDate)) {
            loginData = saved;
            anchor_ = *anchor;
            return;
        }
        engine::json_file_detail::ReportFailure(files, kFileName, "its firstLoginDate is not a date");
    }
    loginData = DailyLoginData::StartingAt(Now());
    // The stored text keeps whole seconds: count from what the next start reads.
    anchor_ = engine::ParseDate(loginData.firstLoginDate).value_or(Now());
    Save();
}

void DailyLoginController::Save()
{
    engine::SaveJsonInOrder(engine().Get<engine::DataFiles>(), kFileName, loginData);
}

void DailyLoginController::ApplyWeeklyReset()
{
    const long long weeks = WholeWeeksElapsed(DaysElapsedNow());
    if (weeks <= 0) return;
    loginData.claimedNormal.fill(false);
    loginData.claimedPremium.fill(false);
    // The anchor moves by whole weeks instead of jumping to the present: after 15 days it advances
    // 14, so one day of the new week has already passed and the reset keeps its place in the week.
    anchor_ = AddWeeks(anchor_, weeks);
    loginData.firstLoginDate = engine::FormatDate(anchor_);
    Save();
    // Does nothing during Start, where no cells exist yet; Start refreshes again after building
    // them.
    RefreshUI();
}

void DailyLoginController::BuildCells()
{
    auto& content = engine().Get<engine::Content>();
    const size_t cells = std::min(weeklyRewards.size(), kMaxCells);
    for (size_t day = 0; day < cells; ++day) {
        engine::Object* cell = content.Instantiate(cellTemplate, uiParent.get());
        cell->SetName("Day" + std::to_string(day + 1));
        auto* ui = cell->GetComponent<DailyRewardUI>();
        // Added even when the cell has no DailyRewardUI, so that a position in this list is always
        // the day's index; RefreshUI skips the empty entries.
        uiElements.emplace_back(ui);
        if (!ui) continue;
        // Captured by value, so each button keeps its own day after the loop has moved on.
        const int index = static_cast<int>(day);
        // Shown as not available for now; the refresh that follows in Start works out the real
        // availability.
        ui->SetRewardData(weeklyRewards[day], index, false, loginData.claimedNormal[day], loginData.claimedPremium[day]);
        if (ui->claimButton) ui->claimButton->onClick.Add(this, [this, index] { ClaimReward(index); });
    }
}

void DailyLoginController::RefreshUI()
{
    if (uiElements.empty()) return;
    // Read once, so every cell is judged against the same moment even if a day turns over during
    // the loop.
    const double elapsed = DaysElapsedNow();
    bool unclaimedOpenDay = false;
    for (size_t day = 0; day < uiElements.size(); ++day) {
        const bool available = IsDayAvailable(elapsed, static_cast<int>(day));
        const bool normal = loginData.claimedNormal[day];
        const bool premium = loginData.claimedPremium[day];
        shownAvailable_[day] = available;
        if (DailyRewardUI* ui = uiElements[day].get())
            ui->SetRewardData(weeklyRewards[day], static_cast<int>(day), available, normal, premium);
        // The dot stays on while an open day has either of its two rewards left, so claiming just
        // one of them is not enough to clear it.
        unclaimedOpenDay = unclaimedOpenDay || (available && !(normal && premium));
    }
    redDot->SetActive(unclaimedOpenDay);
}

void DailyLoginController::ClaimReward(int day)
{
    if (day < 0 || day >= kDaysInWeek || static_cast<size_t>(day) >= weeklyRewards.size()) return;
    const DailyRewardData& rewards = weeklyRewards[static_cast<size_t>(day)];
    bool changed = false;
    if (!loginData.claimedNormal[day]) {
        // Marked before granting, so a listener that ends up back here finds the reward already
        // claimed and cannot be granted it twice.
        loginData.claimedNormal[day] = true;
        Grant(rewards.normalReward, rewards.isNormalInventoryItem, rewards.normalItemAmount);
        changed = true;
    }
    if (!loginData.claimedPremium[day]) {
        loginData.claimedPremium[day] = true;
        Grant(rewards.premiumReward, rewards.isPremiumInventoryItem, rewards.premiumItemAmount);
        changed = true;
    }
    // A press on a day with both rewards claimed ends here, without writing the file or
    // refreshing.
    if (!changed) return;
    Save();
    RefreshUI();
}

void DailyLoginController::CheckMechanic(const std::string& mechanicName)
{
    if (mechanicName != "Daily") return;
    // Start tests only whether this key exists, so storing it keeps the icon visible in later
    // sessions.
    engine().Get<engine::Prefs>().SetInt(kShowKey, 1);
    menuIcon->SetActive(true);
}

void DailyLoginController::UpdateTimer()
{
    if (timerText) timerText->SetText(CountdownText(NextReset(anchor_, Now()) - Now(), Localize("calendar.countdown")));
}

void DailyLoginController::OnPanelOpened()
{
    PopPanelOpen(transform());
    // Opening twice without a close in between would otherwise leave two timers running, with only
    // the newer one reachable through the handle.
    StopRoutine(countdown_);
    // Sets the text at once, since the repeating call first fires a second later and the panel
    // would show an old countdown until then.
    UpdateTimer();
    countdown_ = CallEvery(kTimerSeconds, kTimerSeconds, [this] { UpdateTimer(); });
}

void DailyLoginController::OnPanelClosed()
{
    PopPanelClose(transform());
    StopRoutine(countdown_);
}

}  // namespace game
