#pragma once
// One slot of the inventory grid. A filled slot shows its entry's icon and
// amount and opens the entry's popup when pressed; an empty slot does nothing.
#include <memory>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/systems/inventory/item.h"

namespace game {

class InventoryController;

class InventoryUI : public engine::Component {
public:
    std::shared_ptr<Item> currentItem;
    engine::Ref<engine::Text> ItemAmountText;
    engine::Ref<engine::Image> ItemIconImage;
    engine::Ref<engine::Button> button;
    // Set on filled slots only.
    engine::Ref<InventoryController> inventoryController;

    void UpdateUI(std::shared_ptr<Item> item, InventoryController& controller);

    static void DeclareFields(engine::FieldTable<InventoryUI>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPointerDown();
};

}  // namespace game
