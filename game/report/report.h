#pragma once
// The run report (--report FILE): each part of the game adds its own members.
// Members are read by tests and tools: once added, never rename them.
#include <nlohmann/json.hpp>

namespace game {

using ReportWriter = void (*)(nlohmann::json& report);

struct ReportSection {
    ReportSection(ReportWriter writer);
};

// Fills `report` from every registered section, in registration order.
void WriteReportSections(nlohmann::json& report);

}  // namespace game
