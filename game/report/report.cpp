/*
 * Collects section writers as static ReportSection objects are constructed, then runs them in that
 * order on one shared report.
 */
#include "game/report/report.h"

#include <vector>

namespace game {

namespace {
std::vector<ReportWriter>& Writers()
{
    // Local to the function so that it exists on first use: sections in other files register
    // during static initialization, whose order between files is not fixed.
    static std::vector<ReportWriter> writers;
    return writers;
}
}  // namespace

ReportSection::ReportSection(ReportWriter writer) { Writers().push_back(writer); }

void WriteReportSections(nlohmann::json& report)
{
    for (ReportWriter write : Writers()) write(report);
}

}  // namespace game
