/*
 * Sells, equips and removes one look in the shop and keeps its buttons in step with the store.
 * SetItemData fills the item and restores its bought and worn state; button clicks then lead to
 * BuySkin, EquipSkin or UnequipSkin. A successful payment ends in CompletePurchase, for ad looks
 * by way of OnAdWatched once enough ads are counted. Items do not know each other: events tell the
 * others in a slot that a new look is worn and tell tutorial copies of a purchase.
 */
#include "game/systems/skins/skin_item_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/managers/sdk_manager.h"
#include "game/managers/ui_manager.h"
#include "game/systems/skins/skin_data_manager.h"
#include "game/systems/skins/skin_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(SkinItemController);

namespace {

SkinDataManager& Store() { return engine::Engine::Current().Get<SkinDataManager>(); }

void OpenShop()
{
    if (UIManager* ui = UIManager::Instance.get()) ui->ShopOpen();
}

}  // namespace

void SkinItemController::DeclareFields(engine::FieldTable<SkinItemController>& f)
{
    f("iconImage", &SkinItemController::icon);
    f("moneyText", &SkinItemController::moneyText);
    f("gemText", &SkinItemController::gemText);
    f("adText", &SkinItemController::adText);
    f("buyMoneyButton", &SkinItemController::buyMoneyButton);
    f("buyGemButton", &SkinItemController::buyGemButton);
    f("buyAdButton", &SkinItemController::buyAdButton);
    f("freeButton", &SkinItemController::freeButton);
    f("buyStoreButton", &SkinItemController::buyStoreButton);
    f("equipButton", &SkinItemController::equipButton);
    f("unequipButton", &SkinItemController::unequipButton);
}

std::string SkinItemController::Validate() const
{
    if (!icon || !moneyText || !gemText || !adText || !buyMoneyButton || !buyGemButton || !buyAdButton ||
        !buyStoreButton || !equipButton || !unequipButton)
        return "a skin item needs iconImage, moneyText, gemText, adText, its buy buttons (money, tickets, ad, store), "
               "equipButton and unequipButton";
    return {};
}

void SkinItemController::Show(const engine::Ref<engine::Button>& button, bool shown)
{
    if (button) button->object().SetActive(shown);
}

// Null when the kind has no button, as for a Free look without freeButton; callers check before
// use.
engine::Button* SkinItemController::KindButton() const
{
    switch (currentPaymentType) {
    case SkinPaymentType::Money: return buyMoneyButton.get();
    case SkinPaymentType::Gem: return buyGemButton.get();
    case SkinPaymentType::Ad: return buyAdButton.get();
    case SkinPaymentType::Store: return buyStoreButton.get();
    case SkinPaymentType::Free: return freeButton.get();
    }
    return nullptr;
}

void SkinItemController::SetItemData(const std::string& iconSprite, int itemPrice, const engine::Mesh* mesh,
                                     SkinTypes slot, int id, SkinPaymentType paymentType, bool isTutorial)
{
    ID = id;
    if (icon) {
        icon->sprite = iconSprite;
        // The look's own colour, so each item shows what it puts on.
        if (mesh) icon->color = mesh->color;
    }
    skinMesh = mesh;
    price = itemPrice;
    skinType = slot;
    currentPaymentType = paymentType;
    priceText = paymentType == SkinPaymentType::Ad ? adText : paymentType == SkinPaymentType::Gem ? gemText : moneyText;
    skinKey = SkinKey(slot, id);
    _isTutorial = isTutorial;
    if (paymentType == SkinPaymentType::Ad) adsWatched = Store().GetAdsWatched(skinKey);
    // The order of these steps matters: UpdateUI shows the buy button, AlreadyBought replaces it
    // with the equip button, and EquipSkin replaces that with the unequip button.
    UpdateUI();
    if (Store().IsSkinPurchased(skinKey)) AlreadyBought();
    if (ID == Store().GetEquippedSkin(skinType)) EquipSkin();
}

void SkinItemController::UpdateUI()
{
    if (currentPaymentType == SkinPaymentType::Ad) {
        // For an ad look the price is a number of ads: price 3 with one watched reads "1/3".
        requiredAds = price;
        ShowAdProgress();
    } else if (priceText) {
        priceText->SetText(std::to_string(price));
    }
    if (engine::Button* button = KindButton()) button->object().SetActive(true);
}

void SkinItemController::ShowAdProgress()
{
    if (priceText) priceText->SetText(std::to_string(adsWatched) + "/" + std::to_string(requiredAds));
}

void SkinItemController::AlreadyBought()
{
    if (engine::Button* button = KindButton()) button->object().SetActive(false);
    Show(equipButton, true);
}

void SkinItemController::OnEnabled()
{
    // OnDisabled removes these same three handlers, so an item that goes off and on again is not
    // registered twice.
    Events::SkinButtonResetEvent.Add(this, &SkinItemController::ButtonEquipReset);
    Events::RewardClaimedEvent.Add(this, &SkinItemController::OnAdWatched);
    // Always heard: the flag may come after the item is enabled.
    Events::SkinTutorialEvent.Add(this, &SkinItemController::TutorialEquip);
}

void SkinItemController::OnDisabled()
{
    Events::SkinButtonResetEvent.Remove(this, &SkinItemController::ButtonEquipReset);
    Events::RewardClaimedEvent.Remove(this, &SkinItemController::OnAdWatched);
    Events::SkinTutorialEvent.Remove(this, &SkinItemController::TutorialEquip);
}

void SkinItemController::Start()
{
    if (equipButton) equipButton->onClick.Add(this, [this] { EquipSkin(); });
    if (unequipButton) unequipButton->onClick.Add(this, [this] { UnequipSkin(); });
    for (const auto* button : {&buyMoneyButton, &buyGemButton, &buyAdButton, &buyStoreButton, &freeButton})
        if (*button) (*button)->onClick.Add(this, [this] { BuySkin(); });
}

void SkinItemController::OnDestroyed()
{
    // Clicks are bound in Start, so they last through disabling and are taken off here; the
    // handlers capture this and must not outlive it.
    for (const auto* button :
         {&buyMoneyButton, &buyGemButton, &buyAdButton, &buyStoreButton, &freeButton, &equipButton, &unequipButton})
        if (*button) (*button)->onClick.RemoveAllOf(this);
}

void SkinItemController::BuySkin()
{
    // A look the store already lists (bought through another copy) is never paid twice.
    if (Store().IsSkinPurchased(skinKey)) {
        CompletePurchase();
        return;
    }
    const CollectibleUIController* wallet = CollectibleUIController::instance.get();
    switch (currentPaymentType) {
    case SkinPaymentType::Money:
        // Without a wallet or enough money the shop opens and nothing is charged; otherwise the
        // price goes out as a negative amount before the look is handed over.
        if (!wallet || !wallet->CheckMoneyAvailable(price)) return OpenShop();
        Events::AddCollectibleEvent.Raise(CollectibleType::Money, -price);
        return CompletePurchase();
    case SkinPaymentType::Gem:
        if (!wallet || !wallet->CheckTicketAvailable(price)) return OpenShop();
        Events::AddCollectibleEvent.Raise(CollectibleType::Ticket, -price);
        return CompletePurchase();
    // Nothing is bought yet: skinKey goes with the request, and OnAdWatched counts the reward
    // whose id equals it.
    case SkinPaymentType::Ad: return SDKManager::ShowRewardedAdIfReady(skinKey);
    case SkinPaymentType::Store: return OpenShop();
    case SkinPaymentType::Free: return CompletePurchase();
    }
}

// An enabled item also hears rewards for other looks, which the first test drops. Two copies of a
// look, both at 0, count one ad once: the first stores 1, the second takes max(0 + 1, 1) = 1.
void SkinItemController::OnAdWatched(const std::string& rewardId)
{
    if (rewardId != skinKey || currentPaymentType != SkinPaymentType::Ad || Store().IsSkinPurchased(skinKey)) return;
    // A copy that started counting later never lowers the stored count.
    adsWatched = std::max(adsWatched + 1, Store().GetAdsWatched(skinKey));
    ShowAdProgress();
    Store().SetAdsWatched(skinKey, adsWatched);
    if (adsWatched >= requiredAds) CompletePurchase();
}

// The store is told first, so whatever the later events set off already finds the look purchased.
// A tutorial copy does not raise SkinTutorialEvent, which would call its own TutorialEquip again
// without end.
void SkinItemController::CompletePurchase()
{
    Store().BuySkin(skinKey);
    AlreadyBought();
    EquipSkin();
    if (!_isTutorial) Events::SkinTutorialEvent.Raise(skinType, ID);
}

void SkinItemController::EquipSkin()
{
    Show(equipButton, false);
    Show(unequipButton, true);
    Events::SkinChangeEvent.Raise(skinType, skinMesh);
    // Reaches this item too; the mesh == skinMesh test in ButtonEquipReset keeps it from undoing
    // itself.
    Events::SkinButtonResetEvent.Raise(skinType, skinMesh);
    isEquipped = true;
    Store().EquipSkin(skinType, ID);
}

void SkinItemController::UnequipSkin()
{
    isEquipped = false;
    Show(unequipButton, false);
    Show(equipButton, true);
    const SkinManager* panel = SkinManager::instance.get();
    // With no panel or no default mesh no SkinChangeEvent is raised, but the store still goes back
    // to 0.
    if (const engine::Mesh* defaultMesh = panel ? panel->GetDefaultMesh(skinType) : nullptr)
        Events::SkinChangeEvent.Raise(skinType, defaultMesh);
    Store().EquipSkin(skinType, 0);
}

void SkinItemController::ButtonEquipReset(SkinTypes slot, const engine::Mesh* mesh)
{
    // Only a worn look of the same slot with another mesh steps down; copies sharing the mesh stay
    // marked as worn.
    if (slot != skinType || !isEquipped || mesh == skinMesh) return;
    isEquipped = false;
    Show(unequipButton, false);
    Show(equipButton, true);
}

void SkinItemController::TutorialEquip(SkinTypes slot, int id)
{
    if (!_isTutorial || slot != skinType || id != ID) return;
    CompletePurchase();
}

}  // namespace game
