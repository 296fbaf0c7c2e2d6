// The player's members of the run report.
#include "game/controllers/player_controller.h"
#include "game/report/report.h"

namespace game {

namespace {

// Writes an explicit null when no player exists, so the key is present either way. The capacity is
// the limit, not the number of items carried.
void WritePlayer(nlohmann::json& report)
{
    const PlayerController* player = PlayerController::Instance.get();
    if (!player) {
        report["player"] = nullptr;
        return;
    }
    const glm::vec3 p = player->transform().position();
    report["player"] = {{"position", {p.x, p.y, p.z}},
                        {"speedLevel", player->speedLevel()},
                        {"stackLevel", player->stackLevel()},
                        {"stackCapacity", player->stackSize}};
}

// Built during static initialization, which hands WritePlayer to the report without a call from
// here.
const ReportSection section(&WritePlayer);

}  // namespace

}  // namespace game
