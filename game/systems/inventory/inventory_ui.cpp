/*
 * Ties a grid slot to one shared inventory entry and turns a press into the controller's info
 * popup. UpdateUI stores the entry and its controller, and OnPointerDown does nothing until both
 * are set.
 */
#include "game/systems/inventory/inventory_ui.h"

#include <string>
#include <utility>

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "game/systems/inventory/inventory_controller.h"

namespace game {

REGISTER_COMPONENT(InventoryUI);

void InventoryUI::DeclareFields(engine::FieldTable<InventoryUI>& f)
{
    f("ItemAmountText", &InventoryUI::ItemAmountText);
    f("ItemIconImage", &InventoryUI::ItemIconImage);
    f("button", &InventoryUI::button);
}

void InventoryUI::OnEnabled()
{
    if (button) button->onPointerDown.Add(this, [this] { OnPointerDown(); });
}

void InventoryUI::OnDisabled()
{
    // Undoes OnEnabled by the same `this` key, so switching the slot off and on again leaves one
    // handler, not two.
    if (button) button->onPointerDown.RemoveAllOf(this);
}

void InventoryUI::UpdateUI(std::shared_ptr<Item> item, InventoryController& controller)
{
    inventoryController.Reset(&controller);
    currentItem = std::move(item);
    if (ItemAmountText) {
        ItemAmountText->SetText("x" + std::to_string(currentItem->Amount));
        // An amount of 3 reads "x3"; at 0 the label's whole object is hidden instead of showing
        // "x0".
        ItemAmountText->object().SetActive(currentItem->Amount != 0);
    }
    if (ItemIconImage) engine::ShowSprite(*ItemIconImage, engine().Get<engine::Content>(), currentItem->Data->Icon);
}

void InventoryUI::OnPointerDown()
{
    if (inventoryController && currentItem) inventoryController->ShowInfo(currentItem);
}

}  // namespace game
