#pragma once
// One per scene: the bays whose vehicle waits for oil (the marine workers'
// work list, in the order they started waiting) and the maintenance money
// pile on or under it.
#include <vector>

#include "engine/core/component.h"
#include "game/managers/money_manager.h"

namespace game {

class MaintenanceVehicleController;

class MaintenanceVehicleManager : public engine::Component {
public:
    // The manager that woke last.
    static inline engine::Ref<MaintenanceVehicleManager> instance;

    std::vector<engine::Ref<MaintenanceVehicleController>> maintenanceVehicleControllers;
    engine::Ref<MoneyManager> moneyManager;

    // The first waiting bay; none when no bay waits.
    MaintenanceVehicleController* GetTarget() const;
    // Lists the bay at the end unless it is listed already.
    void AddWaiting(MaintenanceVehicleController& bay);
    void RemoveWaiting(const MaintenanceVehicleController& bay);
    bool IsListed(const MaintenanceVehicleController& bay) const;
    // The pile grows by amount times one plus the income multiplier, bills
    // flying from `target`; each pay-out keeps its own amount.
    void MoneyPayment(int amount, engine::Transform& target);

    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    void DropGone();
};

}  // namespace game
