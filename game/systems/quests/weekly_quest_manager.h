#pragma once
// The weekly quest board. A week starts at a local midnight; day 1's quests
// are open at once and each further day opens at the next local midnight.
// Other parts report progress with WeeklyQuestUpdateEvent; a complete quest
// is claimed for its reward and stars, and the stars open the chests. After
// seven days a fresh week replaces quests, stars and chests. The state lives
// in weeklyQuests.json; a file that cannot be read is kept as .bad and the
// week starts afresh.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/tweens/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/systems/quests/weekly_quest_data.h"
#include "game/systems/quests/weekly_quest_save.h"

namespace game {

class WeeklyQuestStarUiItem;
class WeeklyQuestTabItem;
class WeeklyQuestUiItem;

class WeeklyQuestManager : public engine::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* kFileName = "weeklyQuests.json";
    static constexpr const char* kShowKey = "ShowWeekly";
    static constexpr const char* kMechanic = "Weekly";
    static constexpr int kDays = 7;
    static constexpr float kStarMaximum = 300.0f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseSeconds = 0.2f;
    static constexpr int kPulseLoops = 4;

    // The board that woke first, for the run report.
    static inline engine::Ref<WeeklyQuestManager> instance;

    // Exactly seven: the templates of each day.
    std::vector<DailyQuests> weeklyQuests;
    std::vector<std::shared_ptr<WeeklyQuestData>> activeQuests;
    // Every definition, for restoring saved quests by asset name.
    std::vector<const WeeklyQuestSO*> allQuestSOs;
    engine::Template rowTemplate;
    std::vector<engine::Ref<engine::Transform>> containerTransforms;
    std::vector<engine::Ref<WeeklyQuestTabItem>> selectedUI;
    engine::Ref<engine::Text> countdownText;
    std::vector<engine::Ref<WeeklyQuestStarUiItem>> starUiItems;
    engine::Ref<engine::Slider> starSlider;
    engine::Ref<engine::Transform> starIcon;
    engine::Ref<engine::Object> icon;
    engine::Ref<engine::Transform> redDot;
    engine::Ref<engine::Text> starAmountText;
    engine::Ref<engine::Object> menuIcon;
    std::vector<engine::Ref<WeeklyQuestUiItem>> questUiItems;
    TimePoint startDate;
    TimePoint weekEndDate;
    int totalStars = 0;

    void OnQuestUpdated(const WeeklyQuestSO* quest, int amount);
    void CheckMechanic(const std::string& mechanicName);
    void OnPanelOpened();
    void OnPanelClosed();
    void ChangeTab(int target);
    void AddStars(int amount);
    // Saves when the frame ends, once however many changes it made (a served
    // passenger counts toward quests, and each write syncs the disk).
    void SaveToJson();
    void UpdateRedDot();

    // Days since the week's start on the local calendar, clamped to 0..6.
    int CurrentDayIndex() const;
    bool IsDayUnlocked(int day) const { return day <= CurrentDayIndex(); }
    bool isRedDotShown() const;
    int shownTab() const { return shownTab_; }

    static void DeclareFields(engine::FieldTable<WeeklyQuestManager>& f);
    static void DeclareMethods(engine::MethodTable<WeeklyQuestManager>& m);
    std::string Validate() const override;

protected:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void LateStep() override;
    void OnDestroyed() override;

private:
    std::string CheckDefinitionRewards() const;
    void WriteSave();
    void RefreshSaveData();
    void Load();
    bool Restore(const WeeklyQuestSaveData& save);
    void NewWeek();
    void BuildBoard();
    void ClearRows();
    void ShowStars();
    void PulseStarIcon();
    void Tick();
    void LogLine(const std::string& line) const;
    TimePoint Now() const;
    std::chrono::minutes LocalOffset() const;

    engine::Object* Panel() const;
    // The offset startDate is written with.
    std::chrono::minutes startOffset_{0};
    glm::vec3 starIconBaseScale_{1.0f};
    engine::Tween pulse_;
    engine::RoutineHandle countdown_;
    int shownTab_ = 0;
    bool listening_ = false;
    bool saveDue_ = false;
    // The last save's record and text, refreshed in place at each save.
    WeeklyQuestSaveData saveData_;
    WeeklyQuestSaveWriter saveWriter_;
};

}  // namespace game
