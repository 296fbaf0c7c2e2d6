/*
 * Supplies, each on request, the objects a bill passes through: the pool it waits in, the pile
 * that lays it, the player who picks it up and the wallet that is credited. Each `Make` function
 * except the player's fills in an inactive object and then wakes it. Tests place the player
 * directly and pass time in fixed frames. Balances can be read back from the preferences, where
 * wallet and pile store them.
 */
#pragma once
// A small hub for money tests: the bill pool, a wallet, a pile with its drop
// point and trigger, and a stand-in player body that can step onto it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/controllers/player_controller.h"
#include "game/managers/money_manager.h"
#include "game/systems/object_pooling.h"
#include "stand_in_player.h"

namespace money_testing {

constexpr float kDt = 1.0f / 60.0f;
// Given to the wallet as its storage key and read again by `StoredWallet`, so both sides have to
// use this one constant.
constexpr const char* kWalletKey = "MoneyBalance";
constexpr glm::vec3 kPileAt{10.0f, 0.0f, 0.0f};
constexpr glm::vec3 kAway{-10.0f, 0.0f, 0.0f};

inline engine::EngineOptions ContentOptions()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    return o;
}

class MoneyFixture : public ::testing::Test {
protected:
    MoneyFixture() : engine(ContentOptions()) {}

    void MakePool(int bills)
    {
        engine::Object* o = engine.CreateObject("Pools");
        // Inactive until template and count are set, so the pool wakes with the values of the
        // test.
        o->SetActive(false);
        pool = o->AddComponent<game::ObjectPooling>();
        pool->moneyTemplate = {"templates/bill.json"};
        pool->moneyPoolCount = bills;
        o->SetActive(true);
    }

    void MakeWallet()
    {
        engine::Object* o = engine.CreateObject("Wallet");
        o->SetActive(false);
        wallet = o->AddComponent<game::CollectibleUIController>();
        wallet->moneyCollectible.attributeData = kWalletKey;
        wallet->ticketCollectible.attributeData = "TicketBalance";
        o->SetActive(true);
    }

    // Built inactive so the fields are in place before it wakes.
    game::MoneyManager* MakePile(const std::string& id, float amount, bool gift = false)
    {
        engine::Object* o = engine.CreateObject(id);
        o->SetActive(false);
        o->transform().SetPosition(kPileAt);
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        // Reaches 1.5 to each side of the pile, while `kAway` lies 20 units off.
        zone->size = glm::vec3(3.0f, 1.0f, 3.0f);
        engine::Object* drop = engine.CreateObject("DropPoint", &o->transform());
        drop->transform().SetLocalPosition(kDropHome);
        auto* pile = o->AddComponent<game::MoneyManager>();
        pile->id = id;
        pile->moneyAmount = amount;
        pile->isGift = gift;
        pile->dropPoint.Reset(&drop->transform());
        // The same offset as the drop object's local position above. The grid test measures the
        // bills from it.
        pile->dropPointPosition = kDropHome;
        o->SetActive(true);
        return pile;
    }

    void MakePlayer() { player = game_testing::MakeStandInPlayer(engine, kAway); }

    void StepOn() { player->transform().SetPosition(kPileAt); }
    void StepOff() { player->transform().SetPosition(kAway); }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // Adds a half to round to the nearest frame. Without it a quotient just under 18 for 0.3
    // seconds would be cut to 17 frames.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f)); }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }
    int StoredWallet() { return prefs().GetInt(kWalletKey); }
    // The default of -1 tells an absent key from a stored zero.
    float StoredPile(const game::MoneyManager& pile) { return prefs().GetFloat(pile.AmountKey(), -1.0f); }

    static constexpr glm::vec3 kDropHome{-0.75f, 0.2f, -1.1f};

    // Owns the objects behind the pointers below, which stay null until the matching `Make`
    // function has run.
    engine::Engine engine;
    game::ObjectPooling* pool = nullptr;
    game::CollectibleUIController* wallet = nullptr;
    engine::Object* player = nullptr;
};

}  // namespace money_testing
