#pragma once
// The staff office, one per scene: the hire panel a hiring spot opens (four
// ways to hire: money, tickets, a rewarded ad, or once per worker for free),
// the countdown cards of temporary hires, the warning shown while permanent
// desk workers sleep, and workerData.json, where every spot's hire is kept.
//
// The panel takes one purchase per opening: a second tap while it closes
// does nothing. An ad hire's reward is honoured when it arrives, also after
// the panel has closed.
#include <optional>
#include <string>

#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/systems/worker/worker_attributes.h"
#include "game/systems/worker/worker_save_file.h"
#include "game/systems/worker/worker_ui_control.h"
#include "game/utilities/shared_types.h"

namespace game {

class WorkerManager : public engine::Component {
public:
    // The first manager to wake; a later one stays but is not published.
    static inline engine::Ref<WorkerManager> Instance;

    static constexpr float kPanelSeconds = 0.3f;
    static constexpr const char* kFreeSuffix = "Free";
    static constexpr const char* kUsedLabel = "Null";
    static constexpr float kCardSpacing = 150.0f;

    engine::Template workerUI;
    engine::Ref<engine::Transform> workerUIParent;
    engine::Ref<engine::Transform> workerPanel;
    // The panel's button row; it takes the name of the spot it serves.
    engine::Ref<engine::Transform> buttonRow;
    engine::Ref<engine::Text> workerNameText;
    engine::Ref<engine::Text> priceMoneyText;
    engine::Ref<engine::Text> priceTicketText;
    engine::Ref<engine::Image> workerImage;
    engine::Ref<engine::Object> freeObjects;
    engine::Ref<engine::Button> moneyButton;
    engine::Ref<engine::Button> ticketButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Object> workerSleepWarning;
    const WeeklyQuestSO* weeklyQuestSo = nullptr;

    std::string currentWorkerName;
    float currentPriceMoney = 0.0f;
    float currentPriceTicket = 0.0f;
    int sleepingWorkerCount = 0;

    // Opens the panel for a spot; `spotName` names the button row.
    void ShowWorkerPanel(const WorkerAttributes& attributes, bool isFree, const std::string& spotName);
    void CloseWorkerPanel();
    void PurchaseWorkerWithMoney();
    void PurchaseWorkerWithTicket();
    void PurchaseWorkerWithAd();
    void GetFreeWorker();

    // A new countdown card named `cardName` in the card list.
    WorkerUIControl* GetWorkerUI(const std::string& cardName);
    void WorkerStartedSleeping();
    void WorkerSlapped();

    void SaveWorker(const std::string& workerName, bool isActive, float remainingTime, bool isPermanent);
    std::optional<WorkerSaveData> LoadWorker(const std::string& workerName);

    bool panelOpen() const { return open_; }
    const WorkerSaveFile& saveData() const { return saveData_; }
    // Whether the free hire of `workerName` has been taken, in any scene.
    static bool FreeHireTaken(const std::string& workerName);

    static void DeclareFields(engine::FieldTable<WorkerManager>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

private:
    void GiveAdReward(const std::string& id);
    void Hired(const std::string& workerName, bool isPermanent);
    void CountPurchase();
    void RememberPurchase(const std::string& workerName);
    void ScalePanel(float scale);
    void LayOutCards();
    std::string SceneName() const;
    void LoadGameData();
    void SaveGameData();
    void Log(const std::string& line) const;

    WorkerSaveFile saveData_;
    bool open_ = false;
    bool currentIsFree = false;
    // An ad hire waiting for its reward: the label it was asked under and whom it hires.
    std::string pendingAdId_;
    std::string pendingAdWorker_;
};

}  // namespace game
