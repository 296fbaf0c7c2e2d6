#pragma once
// The persistent user-interface frame: the income multiplier every pay-out
// is scaled by, panels that pop open and shut for buttons, the sliding shop
// menu, the no-internet panel that follows the device's connectivity, and a
// short transient message.
//
// A panel's root is what gets activated; its child at index 1 is the window
// that scales.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class UIManager : public engine::Component {
public:
    // The first manager to wake; later copies destroy their whole object.
    static inline engine::Ref<UIManager> Instance;

    // Slides along its local Y only: 0 open, -2500 closed.
    engine::Ref<engine::Transform> shopMenu;
    engine::Ref<engine::Transform> noInternetPanel;
    // Its parent is the message box that scales in and out.
    engine::Ref<engine::Text> notEnoughObject;

    // 0 normally, 1 while the doubled-income boost runs.
    int GetMultiplier() const { return multiplier; }
    void SetMultiplier(int i) { multiplier = i; }
    // A pay-out of amount, scaled by the multiplier.
    int ScalePayout(int amount) const { return amount * (multiplier + 1); }

    void PanelOpen(engine::Transform* targetObj);
    void PanelClose(engine::Transform* targetObj);
    void ShopOpen();
    void ShopClose();
    void ShowNotEnoughText(std::string text);
    void CheckNetwork();

    bool isShopOpen() const { return shopOpen_; }
    bool isMessageShowing() const { return isNotEnoughShowing; }
    // Names of the open panels: those opened here, the shop, the no-internet panel.
    std::vector<std::string> OpenPanelNames() const;

    static void DeclareFields(engine::FieldTable<UIManager>& f);

protected:
    void Wake() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    void StartNetworkChecks();
    engine::Routine NotEnoughMessage(std::string text);
    void SlideShop(float localY, float duration, bool open);

    int multiplier = 0;
    bool isNotEnoughShowing = false;
    bool shopOpen_ = false;
    std::vector<engine::Ref<engine::Transform>> knownPanels_;
};

}  // namespace game
