#include "engine/core/engine.h"
#include "engine/ui/localization.h"
#include "game/report/report.h"

namespace game {

namespace {

// The language the texts are shown in.
void WriteLanguage(nlohmann::json& report)
{
    if (!engine::Engine::HasCurrent()) return;
    report["language"] = engine::Engine::Current().Get<engine::Localization>().language();
}

const ReportSection section(&WriteLanguage);

}  // namespace

}  // namespace game
