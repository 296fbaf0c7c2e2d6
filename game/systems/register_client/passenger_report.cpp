#include <algorithm>

#include "game/report/report.h"
#include "engine/core/engine.h"
#include "game/systems/register_client/register_client_controller.h"

namespace game {

namespace {

// Passengers by state, and the longest current stay in one state of those
// on the road (the pool is not a wait), overall and per state.
void WritePassengers(nlohmann::json& report)
{
    nlohmann::json byState = nlohmann::json::object();
    nlohmann::json longestByState = nlohmann::json::object();
    double longest = 0.0;
    if (engine::Engine::HasCurrent())
        for (const engine::Component* c : engine::Engine::Current().components()) {
            const auto* client = dynamic_cast<const RegisterClientController*>(c);
            if (!client || !client->currentState) continue;
            const char* name = client->currentState->Name();
            byState[name] = byState.value(name, 0) + 1;
            if (client->IsIn(client->EmptyState)) continue;
            const double stay = client->timeInState();
            longest = std::max(longest, stay);
            longestByState[name] = std::max(longestByState.value(name, 0.0), stay);
        }
    report["passengers"] = {{"byState", byState}, {"longestInState", longest}, {"longestByState", longestByState}};
}

const ReportSection section(&WritePassengers);

}  // namespace

}  // namespace game
