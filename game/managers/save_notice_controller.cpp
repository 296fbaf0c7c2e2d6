/*
 * Moves waiting save notices to the message box, at most one per frame, as localized text that is
 * also kept for the report.
 */
#include "game/managers/save_notice_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "game/managers/ui_manager.h"
#include "game/utilities/localize.h"

namespace game {

REGISTER_COMPONENT(SaveNoticeController);

std::string SaveNoticeController::TextKey(engine::SaveNotice notice)
{
    switch (notice) {
    case engine::SaveNotice::NotSavedThisRun: return "save.notSaved";
    case engine::SaveNotice::FileUnreadable: return "save.unreadable";
    case engine::SaveNotice::SavingFails: return "save.failing";
    case engine::SaveNotice::SavingWorksAgain: return "save.savedAgain";
    }
    // Reached only by a value outside the listed notices, which gets an empty key.
    return {};
}

void SaveNoticeController::Update()
{
    UIManager* ui = UIManager::Instance.get();
    // Tested before a notice is taken, so that none is taken while the box is missing or busy.
    if (!ui || ui->isMessageShowing()) return;
    const auto notice = engine().Get<engine::SaveStatus>().TakeForScreen();
    if (!notice) return;
    shown_.push_back(Localize(TextKey(notice->notice)));
    ui->ShowNotEnoughText(shown_.back());
}

}  // namespace game
