#pragma once
// The login calendar: seven days of a normal and a premium reward, claimable
// from their day of the week on until the week ends; every seven days from
// the anchor both tracks start again. The state lives in daily_login.json.
// The panel's child 0 is the backdrop and child 1 the window.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/systems/daily_login/daily_login_data.h"
#include "game/systems/daily_login/daily_reward_data.h"
#include "game/systems/daily_login/daily_reward_ui.h"

namespace game {

class DailyLoginController : public engine::Component {
public:
    static constexpr const char* kFileName = "daily_login.json";
    static constexpr std::string_view kShowKey = "ShowDaily";

    std::vector<DailyRewardData> weeklyRewards;
    engine::Template cellTemplate;
    engine::Ref<engine::Transform> uiParent;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> redDot;
    engine::Ref<engine::Object> menuIcon;
    std::string saveFilePath;
    DailyLoginData loginData;
    std::vector<engine::Ref<DailyRewardUI>> uiElements;

    void CheckMechanic(const std::string& mechanicName);
    void OnPanelOpened();
    void OnPanelClosed();
    // Claims both rewards of day d (0 = day 1) that are not claimed yet.
    void ClaimReward(int day);

    // What the cells showed at their last refresh.
    const std::array<bool, kDaysInWeek>& shownAvailable() const { return shownAvailable_; }

    static void DeclareFields(engine::FieldTable<DailyLoginController>& f);
    static void DeclareMethods(engine::MethodTable<DailyLoginController>& m);
    std::string Validate() const override;

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Load();
    void Save();
    void ApplyWeeklyReset();
    void BuildCells();
    void RefreshUI();
    void UpdateTimer();
    double DaysElapsedNow() const;
    UtcTime Now() const;

    UtcTime anchor_{};
    std::array<bool, kDaysInWeek> shownAvailable_{};
    engine::RoutineHandle countdown_;
};

// The cells are built once, at start, at most one per day of the week.
constexpr size_t kMaxCells = kDaysInWeek;

}  // namespace game
