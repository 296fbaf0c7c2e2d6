/*
 * Sets up the device when the game wakes and gives the first-run gift by raising one add-item
 * event for each gift entry. The gift reaches its receiver only through Events::AddItemEvent, and
 * a preference key records that it was given.
 */
#include "game/managers/game_manager.h"

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "game/utilities/events.h"
#include "game/utilities/persistent_instance.h"

namespace game {

REGISTER_COMPONENT_ORDERED(GameManager, -200);

namespace {
const char* const kGiftKey = "GivenMoneyPouch";
constexpr int kFrameRate = 60;
// The first three catalogue entries, and how many of each.
constexpr int kGiftAmounts[] = {0, 1, 1};
}  // namespace

void GameManager::DeclareFields(engine::FieldTable<GameManager>& f)
{
    f("allItems", &GameManager::allItems);
    f("isVibrationOn", &GameManager::isVibrationOn);
}

void GameManager::Wake()
{
    auto& device = engine().Get<engine::Device>();
    device.SetVSyncCount(0);
    device.SetTargetFrameRate(kFrameRate);
    ClaimPersistentInstance(Instance, *this);
    device.SetLogEnabled(false);
}

// Writes the key before the first event, so a later call returns at once. The catalogue order
// matters: entry i is raised with kGiftAmounts[i], so a catalogue of two items raises amounts 0
// and 1 and stops there.
void GameManager::GetSignInReward()
{
    auto& prefs = engine().Get<engine::Prefs>();
    if (prefs.HasKey(kGiftKey)) return;
    auto& device = engine().Get<engine::Device>();
    device.Log(std::to_string(allItems.size()) + ": " + (allItems.empty() ? std::string() : allItems[0]->Name));
    prefs.SetString(kGiftKey, "true");
    // A short catalogue gives only the entries it has.
    const size_t count = std::min(allItems.size(), std::size(kGiftAmounts));
    for (size_t i = 0; i < count; ++i) {
        if (!Events::AddItemEvent.HasListeners()) return;
        Events::AddItemEvent.Raise(allItems[i], kGiftAmounts[i]);
    }
}

}  // namespace game
