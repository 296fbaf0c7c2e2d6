/*
 * Ties the row's parts to their field names and reports a row that lacks one of them.
 */
#include "game/systems/upgrade/upgrade_item_controller.h"

#include "engine/content/component_registry.h"

namespace game {

REGISTER_COMPONENT(UpgradeItemController);

void UpgradeItemController::DeclareFields(engine::FieldTable<UpgradeItemController>& f)
{
    // Whatever is loaded here is replaced when SignAttributes numbers the row.
    f("ID", &UpgradeItemController::ID);
    f("priceText", &UpgradeItemController::priceText);
    f("ticketAmountText", &UpgradeItemController::ticketAmountText);
    f("maxButton", &UpgradeItemController::maxButton);
    f("upgradeButton", &UpgradeItemController::upgradeButton);
    f("rewardedAdButton", &UpgradeItemController::rewardedAdButton);
    f("ticketButton", &UpgradeItemController::ticketButton);
    f("lockImage", &UpgradeItemController::lockImage);
    f("freeButton", &UpgradeItemController::freeButton);
}

std::string UpgradeItemController::Validate() const
{
    // LevelAttributes uses both texts and the upgrade, ad and ticket buttons without a null test,
    // so those five have to be present before the row is signed.
    if (!priceText || !ticketAmountText || !maxButton || !upgradeButton || !rewardedAdButton || !ticketButton ||
        !lockImage || !freeButton)
        return "an upgrade row needs priceText, ticketAmountText, maxButton, upgradeButton, rewardedAdButton, "
               "ticketButton, lockImage and freeButton";
    return {};
}

}  // namespace game
