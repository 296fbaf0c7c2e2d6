#include "game/managers/ui_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/tweens/transform_tweens.h"
#include "game/utilities/events.h"
#include "game/utilities/persistent_instance.h"

namespace game {

// Before the rest of the HUD, so a second copy is gone before its widgets wake.
REGISTER_COMPONENT_ORDERED(UIManager, -150);

namespace {

constexpr int kWindowChild = 1;
const glm::vec3 kWindowOpenFrom{0.01f};
const glm::vec3 kWindowClosed{0.001f};
constexpr float kWindowOpenTime = 0.25f;
constexpr float kWindowCloseTime = 0.2f;
constexpr float kShopOpenY = 0.0f;
constexpr float kShopClosedY = -2500.0f;
constexpr float kShopOpenTime = 0.5f;
constexpr float kShopCloseTime = 0.3f;
constexpr float kMessageScaleTime = 0.2f;
constexpr float kMessageShowTime = 2.0f;
constexpr float kNetworkFirstCheck = 1.0f;
constexpr float kNetworkCheckInterval = 2.0f;

engine::Transform* WindowOf(engine::Transform* panel)
{
    return panel && panel->childCount() > kWindowChild ? panel->GetChild(kWindowChild) : nullptr;
}

}  // namespace

void UIManager::DeclareFields(engine::FieldTable<UIManager>& f)
{
    f("shopMenu", &UIManager::shopMenu);
    f("noInternetPanel", &UIManager::noInternetPanel);
    f("notEnoughObject", &UIManager::notEnoughObject);
}

void UIManager::Wake()
{
    ClaimPersistentInstance(Instance, *this);
}

void UIManager::OnEnabled()
{
    // A message cut off by a disable must not block every later one.
    isNotEnoughShowing = false;
    Events::ShowNotEnoughText.Add(this, &UIManager::ShowNotEnoughText);
    // A disable stopped the check; the first one starts with Start.
    if (started()) StartNetworkChecks();
}

void UIManager::OnDisabled() { Events::ShowNotEnoughText.Remove(this, &UIManager::ShowNotEnoughText); }

void UIManager::Start() { StartNetworkChecks(); }

void UIManager::StartNetworkChecks()
{
    CallEvery(kNetworkFirstCheck, kNetworkCheckInterval, [this] { CheckNetwork(); });
}

void UIManager::CheckNetwork()
{
    if (!noInternetPanel) return;
    const bool offline = engine().Get<engine::Device>().reachability() == engine::Reachability::None;
    noInternetPanel->object().SetActive(offline);
}

// Each open or close first kills the window's running tween, so a close
// still running cannot shut a panel that was opened again.
void UIManager::PanelOpen(engine::Transform* targetObj)
{
    engine::Transform* window = WindowOf(targetObj);
    if (!window) return;
    if (std::find(knownPanels_.begin(), knownPanels_.end(), targetObj) == knownPanels_.end())
        knownPanels_.emplace_back(targetObj);
    engine::KillTweensOf(window);
    window->SetLocalScale(kWindowOpenFrom);
    targetObj->object().SetActive(true);
    engine::ScaleTo(*window, glm::vec3(1.0f), kWindowOpenTime);
}

void UIManager::PanelClose(engine::Transform* targetObj)
{
    engine::Transform* window = WindowOf(targetObj);
    if (!window) return;
    engine::KillTweensOf(window);
    engine::Ref<engine::Object> root(&targetObj->object());
    engine::ScaleTo(*window, kWindowClosed, kWindowCloseTime).OnComplete([root] {
        if (root) root->SetActive(false);
    });
}

void UIManager::ShopOpen() { SlideShop(kShopOpenY, kShopOpenTime, true); }

void UIManager::ShopClose() { SlideShop(kShopClosedY, kShopCloseTime, false); }

// The slide running the other way is killed, or its end would undo this one.
void UIManager::SlideShop(float localY, float duration, bool open)
{
    if (!shopMenu) return;
    shopOpen_ = open;
    engine::KillTweensOf(shopMenu.get());
    engine::LocalMoveYTo(*shopMenu, localY, duration);
}

void UIManager::ShowNotEnoughText(std::string text) { StartRoutine(NotEnoughMessage(std::move(text))); }

// A message raised while one is on screen is dropped, not queued.
engine::Routine UIManager::NotEnoughMessage(std::string text)
{
    if (isNotEnoughShowing || !notEnoughObject) co_return;
    isNotEnoughShowing = true;
    notEnoughObject->SetText(text);
    engine::Transform* box = notEnoughObject->transform().parent();
    if (box) engine::ScaleTo(*box, glm::vec3(1.0f), kMessageScaleTime);
    float elapsed = 0.0f;
    while (elapsed < kMessageShowTime) {
        elapsed += engine::DeltaTime();
        co_await engine::NextFrame();
    }
    if (!box) {
        isNotEnoughShowing = false;
        co_return;
    }
    engine::Ref<UIManager> self(this);
    engine::ScaleTo(*box, glm::vec3(0.0f), kMessageScaleTime).OnComplete([self] {
        if (self) self->isNotEnoughShowing = false;
    });
}

std::vector<std::string> UIManager::OpenPanelNames() const
{
    std::vector<std::string> names;
    for (const auto& panel : knownPanels_)
        if (panel && panel->object().activeSelf()) names.push_back(panel->object().name());
    if (shopOpen_ && shopMenu) names.push_back(shopMenu->object().name());
    if (noInternetPanel && noInternetPanel->object().activeSelf()) names.push_back(noInternetPanel->object().name());
    return names;
}

}  // namespace game
