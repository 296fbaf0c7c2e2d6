// The user interface's members of the run report.
#include "engine/core/engine.h"
#include "engine/ui/modal_panel.h"
#include "game/managers/ui_manager.h"
#include "game/report/report.h"

namespace game {

namespace {

// Every modal panel of the scene, whether it is open and how often it opened this run.
nlohmann::json ModalPanels()
{
    nlohmann::json panels = nlohmann::json::array();
    if (!engine::Engine::HasCurrent()) return panels;
    for (const engine::Component* c : engine::Engine::Current().components())
        if (const auto* panel = dynamic_cast<const engine::ModalPanel*>(c))
            panels.push_back(
                {{"name", panel->object().path()}, {"open", panel->isOpen()}, {"openings", panel->openings()}});
    return panels;
}

void WriteInterface(nlohmann::json& report)
{
    const UIManager* ui = UIManager::Instance.get();
    report["panelsOpen"] = ui ? nlohmann::json(ui->OpenPanelNames()) : nlohmann::json(nullptr);
    report["incomeMultiplier"] = ui ? nlohmann::json(ui->GetMultiplier()) : nlohmann::json(nullptr);
    report["modalPanels"] = ModalPanels();
}

const ReportSection section(&WriteInterface);

}  // namespace

}  // namespace game
