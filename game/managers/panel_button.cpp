/*
 * Connects a button's click to the UIManager call named by the action field. The listener lives
 * only while the component is enabled, and the UIManager is looked up at each click.
 */
#include "game/managers/panel_button.h"

#include "engine/content/component_registry.h"
#include "engine/ui/button.h"
#include "game/managers/ui_manager.h"

namespace game {

REGISTER_COMPONENT(PanelButton);

void PanelButton::DeclareFields(engine::FieldTable<PanelButton>& f)
{
    f("action", &PanelButton::action);
    f("panel", &PanelButton::panel);
}

void PanelButton::OnEnabled()
{
    // The listener is added under this component as owner, which lets OnDisabled remove it without
    // touching other listeners of the button.
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, [this] { Run(); });
}

void PanelButton::OnDisabled()
{
    if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveAllOf(this);
}

void PanelButton::Run() const
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    switch (action) {
    // The shop actions ignore the panel field.
    case PanelAction::OpenPanel: ui->PanelOpen(panel.get()); break;
    case PanelAction::ClosePanel: ui->PanelClose(panel.get()); break;
    case PanelAction::OpenShop: ui->ShopOpen(); break;
    case PanelAction::CloseShop: ui->ShopClose(); break;
    }
}

}  // namespace game
