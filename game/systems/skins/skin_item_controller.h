/*
 * Declares the shop item, which keeps its payment kind, key and worn flag itself but asks the
 * store whether the look is bought. SetItemData must run first, since the click and event handlers
 * depend on the slot, id, key and mesh it sets.
 */
#pragma once
// One look for sale in the skin shop: for sale (its payment kind's button),
// then bought (equip button), then worn (unequip button) and back.
#include <string>

#include "engine/animation/mesh.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/systems/skins/skin_ids.h"

namespace game {

class SkinItemController : public engine::Component {
public:
    int ID = 0;
    engine::Ref<engine::Image> icon;
    // Money or tickets, or the number of ads for an Ad look.
    int price = 0;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> adText;
    // The label of the item's payment kind.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> buyMoneyButton;
    engine::Ref<engine::Button> buyGemButton;
    engine::Ref<engine::Button> buyAdButton;
    // Optional in the template.
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Button> buyStoreButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> unequipButton;
    // Not owned, and compared by address to tell whether two items show the same look.
    const engine::Mesh* skinMesh = nullptr;
    SkinTypes skinType = SkinTypes::Head;
    bool isEquipped = false;
    SkinPaymentType currentPaymentType = SkinPaymentType::Money;
    // Made by SkinKey; also the id that ad rewards are matched against.
    std::string skinKey;
    // This item's own count, raised to the stored one when that is higher.
    int adsWatched = 0;
    int requiredAds = 0;
    // Set for a copy that follows purchases made on the ordinary item of the same slot and id.
    bool _isTutorial = false;

    void SetItemData(const std::string& iconSprite, int itemPrice, const engine::Mesh* mesh, SkinTypes slot, int id,
                     SkinPaymentType paymentType, bool isTutorial);
    void BuySkin();
    void OnAdWatched(const std::string& rewardId);
    void EquipSkin();
    void UnequipSkin();
    void ButtonEquipReset(SkinTypes slot, const engine::Mesh* mesh);
    void TutorialEquip(SkinTypes slot, int id);

    static void DeclareFields(engine::FieldTable<SkinItemController>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void UpdateUI();
    void AlreadyBought();
    void CompletePurchase();
    void ShowAdProgress();
    engine::Button* KindButton() const;
    static void Show(const engine::Ref<engine::Button>& button, bool shown);
};

}  // namespace game
