#pragma once
// Binds the button on its object to a panel operation of the UIManager, so
// scenes say which button opens or closes which panel.
#include <array>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"

namespace game {

enum class PanelAction { OpenPanel, ClosePanel, OpenShop, CloseShop };

class PanelButton : public engine::Component {
public:
    PanelAction action = PanelAction::OpenPanel;
    // The panel root for OpenPanel and ClosePanel.
    engine::Ref<engine::Transform> panel;

    void Run() const;

    static void DeclareFields(engine::FieldTable<PanelButton>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::PanelAction> {
    static constexpr std::array names{"OpenPanel", "ClosePanel", "OpenShop", "CloseShop"};
};
}  // namespace engine
