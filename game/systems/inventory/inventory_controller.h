#pragma once
// The inventory: the item list of the whole scene, its panel (child 0 the
// backdrop, child 1 the window) with a grid of at least 16 slots, the popup of
// one entry with its Use button, and the menu icon with its new-item dot. The
// list is written to inventory.json at wake and after every change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/systems/inventory/inventory_ui.h"
#include "game/systems/inventory/item.h"

namespace game {

class InventoryController : public engine::Component {
public:
    static constexpr std::string_view kShowKey = "ShowInventory";
    static constexpr int kMinimumSlots = 16;

    engine::Ref<engine::Transform> ItemContainer;
    engine::Template filledSlotTemplate;
    engine::Template emptySlotTemplate;
    std::vector<engine::Ref<InventoryUI>> activeUISlots;
    ItemList Items;
    engine::Ref<engine::Transform> infoPanel;
    engine::Ref<engine::Image> infoImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> UseButton;
    engine::Ref<engine::Object> redDot;
    engine::Ref<engine::Object> menuIcon;

    void AddItem(const ItemData* data, int amount);
    void OnAddItemAndUse(const ItemData* data);
    void CheckMechanic(const std::string& mechanicName);
    void OnPanelOpened();
    void OnPanelClosed();
    void CloseInfoPanel();
    void ShowInfo(std::shared_ptr<Item> entry);
    // Rebuilds the grid from Items and saves them.
    void UpdateUI();

    static void DeclareFields(engine::FieldTable<InventoryController>& f);
    static void DeclareMethods(engine::MethodTable<InventoryController>& m);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ClearSlots();
    void AddSlot(const engine::Template& slotTemplate);
    std::vector<const ItemData*> Catalogue() const;
};

}  // namespace game
