/*
 * Turns clicks on the hire panel into hire events, and keeps the countdown cards, the sleep
 * warning and the saved hires up to date. ShowWorkerPanel copies a spot's offer into the current
 * fields, and the purchase methods work from those copies, so the caller's attributes are not
 * needed again. Money, ticket and free hires raise the hire event at once, while an ad hire is
 * parked in the pending fields until the reward event names it. Waking loads the save file into
 * memory; from then on lookups read that copy, and changes to it are written straight back to
 * disk.
 */
#include "game/systems/worker/worker_manager.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/data_files.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/managers/sdk_manager.h"
#include "game/systems/worker/worker_texts.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(WorkerManager);

namespace {

engine::Prefs& Prefs() { return engine::Engine::Current().Get<engine::Prefs>(); }

// The owner is the key under which the handler is stored, which lets Unbind find it again without
// keeping a handle. The member pointer is captured by value because it is a parameter of this
// call.
void Bind(const engine::Ref<engine::Button>& button, WorkerManager* owner, void (WorkerManager::*action)())
{
    if (button) button->onClick.Add(owner, [owner, action] { (owner->*action)(); });
}

void Unbind(const engine::Ref<engine::Button>& button, WorkerManager* owner)
{
    if (button) button->onClick.RemoveAllOf(owner);
}

}  // namespace

void WorkerManager::DeclareFields(engine::FieldTable<WorkerManager>& f)
{
    f("workerUI", &WorkerManager::workerUI);
    f("workerUIParent", &WorkerManager::workerUIParent);
    f("workerPanel", &WorkerManager::workerPanel);
    f("buttonRow", &WorkerManager::buttonRow);
    f("workerNameText", &WorkerManager::workerNameText);
    f("priceMoneyText", &WorkerManager::priceMoneyText);
    f("priceTicketText", &WorkerManager::priceTicketText);
    f("workerImage", &WorkerManager::workerImage);
    f("freeObjects", &WorkerManager::freeObjects);
    f("moneyButton", &WorkerManager::moneyButton);
    f("ticketButton", &WorkerManager::ticketButton);
    f("adButton", &WorkerManager::adButton);
    f("freeButton", &WorkerManager::freeButton);
    f("closeButton", &WorkerManager::closeButton);
    f("workerSleepWarning", &WorkerManager::workerSleepWarning);
    f("weeklyQuestSo", &WorkerManager::weeklyQuestSo);
}

// Returns the first problem found, or an empty string when the setup is accepted. Price texts,
// icon, free objects and the sleep warning may be absent: the code that uses them tests each for
// null.
std::string WorkerManager::Validate() const
{
    if (!workerUI.valid() || !workerUIParent) return "the staff office needs its card template (workerUI) and workerUIParent";
    if (!workerPanel || !buttonRow || !workerNameText) return "the staff office needs workerPanel, buttonRow and workerNameText";
    if (!moneyButton || !ticketButton || !adButton || !freeButton || !closeButton)
        return "the hire panel needs moneyButton, ticketButton, adButton, freeButton and closeButton";
    return {};
}

void WorkerManager::Wake()
{
    if (!Instance) Instance.Reset(this);
    LoadGameData();
    // The panel is hidden by scale, not by deactivating it, so ScalePanel can later grow it from
    // zero.
    if (workerPanel) workerPanel->SetLocalScale(glm::vec3(0.0f));
    if (buttonRow) buttonRow->SetLocalScale(glm::vec3(0.0f));
    if (workerSleepWarning) workerSleepWarning->SetActive(false);
}

void WorkerManager::OnEnabled()
{
    Events::RewardClaimedEvent.Add(this, &WorkerManager::GiveAdReward);
    Bind(moneyButton, this, &WorkerManager::PurchaseWorkerWithMoney);
    Bind(ticketButton, this, &WorkerManager::PurchaseWorkerWithTicket);
    Bind(adButton, this, &WorkerManager::PurchaseWorkerWithAd);
    Bind(freeButton, this, &WorkerManager::GetFreeWorker);
    Bind(closeButton, this, &WorkerManager::CloseWorkerPanel);
}

// Mirrors OnEnabled, so switching the manager off and on again does not register handlers twice.
// While it is disabled, no reward event reaches GiveAdReward.
void WorkerManager::OnDisabled()
{
    Events::RewardClaimedEvent.Remove(this, &WorkerManager::GiveAdReward);
    for (const auto* button : {&moneyButton, &ticketButton, &adButton, &freeButton, &closeButton}) Unbind(*button, this);
}

// Runs every frame so that the list closes up after a card has been removed, without the card
// having to report it.
void WorkerManager::Update() { LayOutCards(); }

// ---- The panel ----

void WorkerManager::ShowWorkerPanel(const WorkerAttributes& attributes, bool isFree, const std::string& spotName)
{
    currentWorkerName = attributes.workerName;
    currentPriceMoney = attributes.priceMoney;
    currentPriceTicket = attributes.priceTicket;
    currentIsFree = isFree;
    // An empty spot name leaves the row with the name of the spot served before; an empty icon
    // likewise leaves the previous picture in place.
    if (buttonRow && !spotName.empty()) buttonRow->object().SetName(spotName);
    if (workerNameText) workerNameText->SetText(WorkerTexts::Lookup(currentWorkerName));
    if (priceMoneyText) priceMoneyText->SetText(WorkerTexts::Price(attributes.WholeMoneyPrice()));
    if (priceTicketText) priceTicketText->SetText(WorkerTexts::Price(attributes.WholeTicketPrice()));
    if (workerImage && !attributes.workerPanelIcon.empty()) workerImage->sprite = attributes.workerPanelIcon;
    if (freeObjects) freeObjects->SetActive(isFree);
    open_ = true;
    ScalePanel(1.0f);
}

// Clears the flag before the shrinking tween starts, so taps during those 0.3 seconds are already
// refused.
void WorkerManager::CloseWorkerPanel()
{
    open_ = false;
    ScalePanel(0.0f);
}

void WorkerManager::ScalePanel(float scale)
{
    for (const auto* part : {&workerPanel, &buttonRow})
        if (*part) engine::ScaleTo(**part, scale, kPanelSeconds);
}

void WorkerManager::PurchaseWorkerWithMoney()
{
    const CollectibleUIController* wallet = CollectibleUIController::instance.get();
    // The cast drops the fraction, so 49.9 is checked and charged as 49. The same whole number
    // serves both steps.
    const int price = static_cast<int>(currentPriceMoney);
    if (!open_ || !wallet || !wallet->CheckMoneyAvailable(price)) return;
    // Cleared before any event is raised, so a handler that leads back into a purchase method
    // finds the panel closed and cannot charge twice.
    open_ = false;
    // Spending is adding a negative amount: a price of 50 raises -50.
    Events::AddCollectibleEvent.Raise(CollectibleType::Money, -price);
    Hired(currentWorkerName, true);
    CloseWorkerPanel();
    CountPurchase();
    RememberPurchase(currentWorkerName);
}

// Follows the money path, but draws on tickets and hires temporarily, as the false passed to Hired
// says.
void WorkerManager::PurchaseWorkerWithTicket()
{
    const CollectibleUIController* wallet = CollectibleUIController::instance.get();
    const int price = static_cast<int>(currentPriceTicket);
    if (!open_ || !wallet || !wallet->CheckTicketAvailable(price)) return;
    open_ = false;
    Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, -price);
    Hired(currentWorkerName, false);
    CloseWorkerPanel();
    CountPurchase();
    RememberPurchase(currentWorkerName);
}

// The identifier is the name on the panel, as the player saw it.
void WorkerManager::PurchaseWorkerWithAd()
{
    if (!open_) return;
    // Both pending fields are set before the ad is requested, so a reward raised during that very
    // call would already match. A later ad request overwrites them: one ad hire can wait at a
    // time.
    pendingAdId_ = workerNameText ? workerNameText->text() : currentWorkerName;
    pendingAdWorker_ = currentWorkerName;
    SDKManager::ShowRewardedAdIfReady(pendingAdId_);
    CloseWorkerPanel();
}

// Does not look at the open flag, and takes the worker from the pending field, because the panel
// may be closed or showing another worker by now. A reward with a different identifier is ignored
// and leaves the pending hire waiting.
void WorkerManager::GiveAdReward(const std::string& id)
{
    if (pendingAdId_.empty() || id != pendingAdId_) return;
    // The name is copied out and the pending fields are emptied before the hire is announced, so a
    // repeated reward event with the same identifier hires nobody.
    const std::string worker = pendingAdWorker_;
    pendingAdId_.clear();
    pendingAdWorker_.clear();
    Hired(worker, false);
    CountPurchase();
    if (workerNameText) workerNameText->SetText(kUsedLabel);
    RememberPurchase(worker);
}

// Unlike the three other ways to hire, this one does not advance the weekly quest.
void WorkerManager::GetFreeWorker()
{
    if (!open_ || !currentIsFree || FreeHireTaken(currentWorkerName)) return;
    open_ = false;
    // The key is the worker name plus the suffix, so "Baker" gives "BakerFree". FreeHireTaken
    // tests only that the key exists, not its value, and no scene name is part of it. It is set
    // before the hire event, so handlers already see the free hire as taken.
    Prefs().SetString(currentWorkerName + kFreeSuffix, "true");
    CloseWorkerPanel();
    Hired(currentWorkerName, false);
    if (workerNameText) workerNameText->SetText(kUsedLabel);
    RememberPurchase(currentWorkerName);
}

bool WorkerManager::FreeHireTaken(const std::string& workerName) { return Prefs().HasKey(workerName + kFreeSuffix); }

void WorkerManager::Hired(const std::string& workerName, bool isPermanent)
{
    Events::WorkerPurchaseEvent.Raise(workerName, isPermanent);
}

void WorkerManager::CountPurchase() { Events::WeeklyQuestUpdateEvent.Raise(weeklyQuestSo, 1); }

// Writes the file only when the name is new to the list; a repeat hire costs no disk access here.
void WorkerManager::RememberPurchase(const std::string& workerName)
{
    if (saveData_.AddPurchased(workerName)) SaveGameData();
}

// ---- Cards ----

WorkerUIControl* WorkerManager::GetWorkerUI(const std::string& cardName)
{
    if (!workerUI.valid() || !workerUIParent) return nullptr;
    engine::Object* card = engine().Get<engine::Content>().Instantiate(workerUI, workerUIParent.get());
    if (!card) return nullptr;
    if (!cardName.empty()) card->SetName(cardName);
    // Places the new card at once instead of leaving it at its template position until the next
    // Update.
    LayOutCards();
    return card->GetComponent<WorkerUIControl>();
}

// Top down in list order.
void WorkerManager::LayOutCards()
{
    if (!workerUIParent) return;
    float y = 0.0f;
    for (engine::Transform* child : workerUIParent->children()) {
        auto* rect = child->object().GetComponent<engine::RectTransform>();
        // Children without a RectTransform take up no slot. Three cards end up at 0, -150 and
        // -300.
        if (!rect) continue;
        rect->anchoredPosition.y = y;
        y -= kCardSpacing;
    }
}

// ---- Sleepers ----

void WorkerManager::WorkerStartedSleeping()
{
    // The warning is switched only when the count leaves zero, and WorkerSlapped switches it off
    // when the count returns there. Each sleeper must therefore be reported once on falling asleep
    // and once on waking.
    if (sleepingWorkerCount == 0 && workerSleepWarning) workerSleepWarning->SetActive(true);
    ++sleepingWorkerCount;
}

void WorkerManager::WorkerSlapped()
{
    // Keeps the count from going negative, which would stop the next sleeper from raising the
    // warning.
    if (sleepingWorkerCount <= 0) return;
    --sleepingWorkerCount;
    if (sleepingWorkerCount == 0 && workerSleepWarning) workerSleepWarning->SetActive(false);
}

// ---- workerData.json ----

std::string WorkerManager::SceneName() const
{
    // A scene whose name cannot be loaded yields an empty name instead of an exception. Saving and
    // loading both come through here, so they still agree on the key.
    try {
        return engine().Get<engine::Scenes>().SceneName(engine().activeScene());
    } catch (const engine::ContentLoadError&) {
        return {};
    }
}

void WorkerManager::SaveWorker(const std::string& workerName, bool isActive, float remainingTime, bool isPermanent)
{
    saveData_.Put({workerName, SceneName(), isActive, remainingTime, isPermanent});
    SaveGameData();
}

// Hands out a copy, because the pointer from Find can dangle once a later save appends a record.
std::optional<WorkerSaveData> WorkerManager::LoadWorker(const std::string& workerName)
{
    if (const WorkerSaveData* found = saveData_.Find(workerName, SceneName())) return *found;
    return std::nullopt;
}

void WorkerManager::LoadGameData()
{
    switch (WorkerSaveFile::Load(engine().Get<engine::DataFiles>(), saveData_)) {
    case engine::LoadStatus::Missing: Log("No save file found. Starting fresh."); break;
    case engine::LoadStatus::Loaded: Log("Game data loaded successfully."); break;
    case engine::LoadStatus::Failed: break;
    }
}

void WorkerManager::SaveGameData()
{
    if (saveData_.Save(engine().Get<engine::DataFiles>())) Log(std::string("Game data saved to ") + WorkerSaveFile::kFileName);
}

void WorkerManager::Log(const std::string& line) const { engine().Get<engine::Device>().Log(line); }

}  // namespace game
