// Report member "saving": whether saving is failing now, every notice the
// storage layer gave this run, and the texts the HUD showed of them.
#include "engine/core/engine.h"
#include "engine/storage/save_status.h"
#include "game/managers/save_notice_controller.h"
#include "game/report/report.h"

namespace game {

namespace {

void WriteSaving(nlohmann::json& report)
{
    engine::Engine& e = engine::Engine::Current();
    const auto& status = e.Get<engine::SaveStatus>();
    nlohmann::json notices = nlohmann::json::array();
    for (const engine::PostedNotice& posted : status.posted())
        notices.push_back({{"notice", SaveNoticeController::TextKey(posted.notice)}, {"detail", posted.detail}});
    nlohmann::json shown = nlohmann::json::array();
    for (const engine::Component* c : e.components())
        if (const auto* controller = dynamic_cast<const SaveNoticeController*>(c))
            for (const std::string& text : controller->shown()) shown.push_back(text);
    report["saving"] = {{"failing", status.failing()}, {"notices", notices}, {"shown", shown}};
}

const ReportSection section(&WriteSaving);

}  // namespace

}  // namespace game
