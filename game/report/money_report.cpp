// The run report's money members: the wallet, every pile and the carried stack.
#include "engine/core/engine.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/controllers/player_controller.h"
#include "game/managers/money_manager.h"
#include "game/report/report.h"

namespace game {

namespace {

// With no wallet controller awake, both members are still written as 0, so a reader finds the same
// shape in every scene.
void WriteWallet(nlohmann::json& report)
{
    const CollectibleUIController* wallet = CollectibleUIController::instance.get();
    report["wallet"] = {{"money", wallet ? wallet->TotalMoney() : 0}, {"tickets", wallet ? wallet->TotalTickets() : 0}};
}

// "amount" is what the pile stores: its units not yet in the wallet.
void WritePiles(nlohmann::json& report)
{
    // Made as an array up front, so a scene without piles reports an empty list rather than null.
    nlohmann::json piles = nlohmann::json::array();
    for (engine::Component* c : engine::Engine::Current().components()) {
        const auto* pile = dynamic_cast<const MoneyManager*>(c);
        // A pile already marked for destruction can still be in the component list; counting it
        // would report money that is on its way out.
        if (!pile || pile->object().destroyPending()) continue;
        piles.push_back({{"name", pile->object().path()},
                         {"id", pile->id},
                         {"amount", pile->UncreditedUnits()},
                         {"visibleBills", pile->visibleBills()},
                         {"paidOut", pile->paidOut()}});
    }
    report["piles"] = piles;
}

void WriteStack(nlohmann::json& report)
{
    nlohmann::json kinds = nlohmann::json::array();
    const PlayerController* player = PlayerController::Instance.get();
    // Without a player the list stays empty and the count is 0. Empty references in the carried
    // list are skipped, so "count" is the number of kinds listed, not the raw length of the list.
    if (player)
        for (const auto& item : player->collectiblesList)
            if (item) kinds.push_back(std::string(engine::EnumName(item->CheckCollectibleType())));
    report["stack"] = {{"count", kinds.size()}, {"kinds", kinds}};
}

// Constructing these three registers their writers before main runs; within this file that happens
// top to bottom, so wallet, piles and stack are written in this order.
const ReportSection walletSection(&WriteWallet);
const ReportSection pilesSection(&WritePiles);
const ReportSection stackSection(&WriteStack);

}  // namespace

}  // namespace game
