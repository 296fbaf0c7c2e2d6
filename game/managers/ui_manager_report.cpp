// The user interface's members of the run report.
#include "game/managers/ui_manager.h"
#include "game/report/report.h"

namespace game {

namespace {

void WriteInterface(nlohmann::json& report)
{
    const UIManager* ui = UIManager::Instance.get();
    report["panelsOpen"] = ui ? nlohmann::json(ui->OpenPanelNames()) : nlohmann::json(nullptr);
    report["incomeMultiplier"] = ui ? nlohmann::json(ui->GetMultiplier()) : nlohmann::json(nullptr);
}

const ReportSection section(&WriteInterface);

}  // namespace

}  // namespace game
