/*
 * Declares the events through which game systems reach each other without holding references. Each
 * is a static inline member, so the whole program shares one list per event and no source file has
 * to define it. Raising runs the listeners before the raiser continues, in the order they were
 * added.
 */
#pragma once
// The game-wide notification hub. Listeners add their handlers when enabled
// and remove them when disabled; raisers call them at once.
#include <string>

#include "game/utilities/event.h"
#include "game/utilities/shared_types.h"

namespace game {

// Forward declarations are enough, as the events carry only pointers to these classes.
class CollectibleController;
class RegisterClientController;

struct Events {
    static inline Event<std::string> HappenEvent;
    static inline Event<CollectibleType, int> AddCollectibleEvent;
    static inline Event<CollectibleController*> AddStackObjectEvent;
    static inline Event<const ItemData*, int> AddItemEvent;
    static inline Event<const ItemData*> AddItemAndUseEvent;
    static inline Event<UpgradeType> UpgradeEvent;
    static inline Event<UpgradeMenuType> UpgradeMenuEvent;
    static inline Event<> UpgradeMenuCloseEvent;
    static inline Event<> SkinMenuEvent;
    static inline Event<SkinTypes, const engine::Mesh*> SkinChangeEvent;
    static inline Event<SkinTypes, const engine::Mesh*> SkinButtonResetEvent;
    static inline Event<SkinTypes, int> SkinTutorialEvent;
    static inline Event<> SkinMenuCloseEvent;
    static inline Event<int> MoneyGainingEvent;
    static inline Event<std::string> RewardRefreshEvent;
    static inline Event<std::string, float> RewardRemainingSetEvent;
    static inline Event<std::string> TutorialEvent;
    static inline Event<std::string> TutorialCompletedEvent;
    static inline Event<> TutorialStartedClientEvent;
    // XrayController raises this from Start, and only when its triggerId is set.
    static inline Event<ITutorialElement*> RegisterTutorialElement;
    // The transform may be null: that hides the arrow.
    static inline Event<engine::Transform*> TutorialArrowPositionEvent;
    static inline Event<RegisterClientController*> ClientArrivedEvent;
    // Carries the id the ad was requested under. Listeners must compare it with their own, as
    // WorkerUIControl does with RefreshId().
    static inline Event<std::string> RewardClaimedEvent;
    // The string is the worker's name; a card renewing a hire through an ad passes false.
    static inline Event<std::string, bool> WorkerPurchaseEvent;
    static inline Event<std::string> ChangeLanguageEvent;
    static inline Event<std::string> ShowNotEnoughText;
    static inline Event<const WeeklyQuestSO*, int> WeeklyQuestUpdateEvent;
    static inline Event<std::string> ShowMechanicEvent;
};

}  // namespace game
