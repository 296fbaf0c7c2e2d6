#pragma once
// The toilet registry, one per scene: the free stalls a passenger can take,
// the dirty stalls the cleaners and the attendant look for, and the toilets'
// money pile.
#include <vector>

#include "engine/core/component.h"
#include "game/managers/money_manager.h"
#include "game/systems/toilet/toilet_data.h"

namespace game {

class RegisterClientController;

class ToiletManager : public engine::Component {
public:
    // The registry that woke last.
    static inline engine::Ref<ToiletManager> instance;

    engine::Ref<MoneyManager> _moneyManager;
    // Free stalls, in the order they became free.
    std::vector<ToiletData> toilets;
    // Dirty stalls, in the order they turned dirty; the stalls own the records.
    std::vector<DirtyToiletData*> dirtyToilets;

    bool CheckToilets() const { return !toilets.empty(); }
    // Reserves the first free stall for the passenger and returns its door
    // point; none when no stall is free. A stall that already has a passenger
    // is never handed out: its record is dropped on the way.
    engine::Transform* GetTarget(RegisterClientController& client);
    void EarnMoney(engine::Transform& target);

    // Lists the record as dirty unless it is listed already.
    void AddDirty(DirtyToiletData& record);
    // Nothing happens when the record is not listed.
    void RemoveDirty(const DirtyToiletData& record);
    // Takes the record out of the dirty list: the one who took it serves it.
    void ClaimDirty(const DirtyToiletData& record) { RemoveDirty(record); }
    // Drops every record of a stall that is going away.
    void Forget(const ToiletController& stall);

    std::string Validate() const override;

protected:
    void Wake() override;
};

}  // namespace game
