/*
 * Sums the figures of the seat blocks that joined the hall and writes them as the report's "hall"
 * member. Without a hall the member is still written, with zeros throughout.
 */
#include <algorithm>

#include "game/report/report.h"
#include "game/systems/register/station_report.h"
#include "game/systems/wait_area/wait_area_controller.h"
#include "game/systems/wait_area/wait_area_manager.h"

namespace game {

namespace {

// Seated counts every passenger holding a seat, also one still walking to
// it; longestSeated is the longest such hold now, in seconds.
void WriteHall(nlohmann::json& report)
{
    const WaitAreaManager* hall = WaitAreaManager::Instance.get();
    size_t seated = 0;
    int seatsGiven = 0;
    int boardedFromSeats = 0;
    double longestSeated = 0.0;
    const double now = engine::Engine::HasCurrent() ? engine::Engine::Current().time().time : 0.0;
    // Counts the listed blocks, including references that have died, which the loop below skips.
    const size_t blocks = hall ? hall->blocks().size() : 0;
    if (hall)
        for (const auto& block : hall->blocks()) {
            if (!block) continue;
            seated += block->clients.size();
            seatsGiven += block->seatsGiven();
            boardedFromSeats += block->boardedFromSeats();
            // An empty block answers 0.0 for FirstSeatedAt, which would count the whole game time
            // as a hold, hence the test. With now at 20.0 and front passengers seated at 12.0 and
            // 15.5, the holds are 8.0 and 4.5 and the result is 8.0.
            if (!block->IsSeatEmpty()) longestSeated = std::max(longestSeated, now - block->FirstSeatedAt());
        }
    StationsMember(report, "hall") = {{"standing", hall ? hall->waitingClients.size() : 0},
                                      {"seated", seated},
                                      {"leftAngry", hall ? hall->leftAngry() : 0},
                                      {"seatBlocks", blocks},
                                      {"seatsGiven", seatsGiven},
                                      {"boardedFromSeats", boardedFromSeats},
                                      {"longestSeated", longestSeated}};
}

const ReportSection section(&WriteHall);

}  // namespace

}  // namespace game
