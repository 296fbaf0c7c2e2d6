#include "game/systems/inventory/inventory_controller.h"

#include <algorithm>
#include <utility>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/ui/sprite.h"
#include "game/managers/game_manager.h"
#include "game/systems/inventory/inventory_save_load.h"
#include "game/utilities/events.h"
#include "game/utilities/localize.h"
#include "game/utilities/pop_panel.h"
#include "game/utilities/saturating.h"

namespace game {

REGISTER_COMPONENT(InventoryController);

namespace {
constexpr float kInfoSeconds = 0.2f;
}  // namespace

void InventoryController::DeclareFields(engine::FieldTable<InventoryController>& f)
{
    f("ItemContainer", &InventoryController::ItemContainer);
    f("filledSlotTemplate", &InventoryController::filledSlotTemplate);
    f("emptySlotTemplate", &InventoryController::emptySlotTemplate);
    f("infoPanel", &InventoryController::infoPanel);
    f("infoImage", &InventoryController::infoImage);
    f("titleText", &InventoryController::titleText);
    f("descriptionText", &InventoryController::descriptionText);
    f("amountText", &InventoryController::amountText);
    f("UseButton", &InventoryController::UseButton);
    f("redDot", &InventoryController::redDot);
    f("menuIcon", &InventoryController::menuIcon);
}

void InventoryController::DeclareMethods(engine::MethodTable<InventoryController>& m)
{
    m("OnPanelOpened", &InventoryController::OnPanelOpened);
    m("OnPanelClosed", &InventoryController::OnPanelClosed);
    m("CloseInfoPanel", &InventoryController::CloseInfoPanel);
}

std::string InventoryController::Validate() const
{
    if (!ItemContainer) return "ItemContainer is not set";
    if (!filledSlotTemplate.valid() || !emptySlotTemplate.valid()) return "both slot templates must be set";
    if (!infoPanel || !infoImage || !titleText || !descriptionText || !amountText || !UseButton)
        return "the popup and its image, texts and Use button must be set";
    if (!redDot || !menuIcon) return "redDot and menuIcon must be set";
    return {};
}

void InventoryController::Wake()
{
    if (!Validate().empty()) return;
    Items = InventorySaveLoad::LoadInventory(Catalogue());
    UpdateUI();
    menuIcon->SetActive(engine().Get<engine::Prefs>().HasKey(kShowKey));
}

void InventoryController::Start()
{
    if (GameManager::Instance) GameManager::Instance->GetSignInReward();
}

void InventoryController::OnEnabled()
{
    Events::AddItemEvent.Add(this, &InventoryController::AddItem);
    Events::AddItemAndUseEvent.Add(this, &InventoryController::OnAddItemAndUse);
    Events::ShowMechanicEvent.Add(this, &InventoryController::CheckMechanic);
}

void InventoryController::OnDisabled()
{
    Events::AddItemEvent.Remove(this, &InventoryController::AddItem);
    Events::AddItemAndUseEvent.Remove(this, &InventoryController::OnAddItemAndUse);
    Events::ShowMechanicEvent.Remove(this, &InventoryController::CheckMechanic);
}

// The scene's catalogue; without a game manager, every item the content lists.
std::vector<const ItemData*> InventoryController::Catalogue() const
{
    if (GameManager::Instance) return GameManager::Instance->allItems;
    std::vector<const ItemData*> all;
    for (const auto& item : engine().Get<engine::Content>().Assets<ItemData>()) all.push_back(item.get());
    return all;
}

void InventoryController::UpdateUI()
{
    if (!Validate().empty()) return;
    ClearSlots();
    for (const auto& entry : Items) {
        AddSlot(filledSlotTemplate);
        activeUISlots.back()->UpdateUI(entry, *this);
    }
    for (int empty = 0; empty < kMinimumSlots - static_cast<int>(Items.size()); ++empty) AddSlot(emptySlotTemplate);
    InventorySaveLoad::SaveInventory(Items);
}

void InventoryController::ClearSlots()
{
    for (const auto& slot : activeUISlots) {
        if (!slot) continue;
        // Out of the grid at once, so the new slots take over their names.
        engine::Object& object = slot->object();
        object.SetActive(false);
        object.transform().SetParent(nullptr, false);
        engine().Destroy(&object);
    }
    activeUISlots.clear();
}

void InventoryController::AddSlot(const engine::Template& slotTemplate)
{
    engine::Object* object = engine().Get<engine::Content>().Instantiate(slotTemplate, ItemContainer.get());
    object->SetName("Slot" + std::to_string(activeUISlots.size()));
    // Every slot is tracked, so a template without the slot component still leaves with the next rebuild.
    auto* slot = object->GetComponent<InventoryUI>();
    activeUISlots.emplace_back(slot ? slot : object->AddComponent<InventoryUI>());
}

void InventoryController::AddItem(const ItemData* data, int amount)
{
    if (!data) return;
    const auto held = std::find_if(Items.begin(), Items.end(), [data](const auto& entry) { return entry->Data == data; });
    if (held != Items.end()) (*held)->Amount = SaturatingAdd((*held)->Amount, amount);
    else Items.push_back(std::make_shared<Item>(Item{data, amount}));
    redDot->SetActive(true);
    UpdateUI();
}

void InventoryController::OnAddItemAndUse(const ItemData* data)
{
    if (!data) return;
    Item once{data, 1};
    if (once.Use(Items)) UpdateUI();
}

void InventoryController::CheckMechanic(const std::string& mechanicName)
{
    if (mechanicName != "Inventory") return;
    engine().Get<engine::Prefs>().SetInt(kShowKey, 1);
    menuIcon->SetActive(true);
}

void InventoryController::ShowInfo(std::shared_ptr<Item> entry)
{
    if (!entry || !entry->Data) return;
    UseButton->onClick.RemoveAllOf(this);
    UseButton->onClick.Add(this, [this, entry] { entry->Use(Items); });
    UseButton->onClick.Add(this, [this] { CloseInfoPanel(); });
    UseButton->onClick.Add(this, [this] { UpdateUI(); });
    const ItemData& data = *entry->Data;
    UseButton->object().SetActive(data.IsConsumable);
    if (engine::Transform* amountBox = amountText->transform().parent()) amountBox->object().SetActive(data.IsConsumable);
    engine::ShowSprite(*infoImage, engine().Get<engine::Content>(), data.Icon);
    titleText->SetText(Localize(data.Name));
    descriptionText->SetText(Localize(data.description));
    amountText->SetText(std::to_string(entry->Amount));
    engine::KillTweensOf(infoPanel.get());
    engine::ScaleTo(*infoPanel, 1.0f, kInfoSeconds);
}

void InventoryController::CloseInfoPanel()
{
    engine::KillTweensOf(infoPanel.get());
    engine::ScaleTo(*infoPanel, 0.0f, kInfoSeconds);
}

void InventoryController::OnPanelOpened() { PopPanelOpen(transform()); }

void InventoryController::OnPanelClosed()
{
    engine::Ref<engine::Object> dot = redDot;
    PopPanelClose(transform(), [dot] {
        if (dot) dot->SetActive(false);
    });
}

}  // namespace game
