#pragma once
// The upgrade menu: it slides along its local Y (0 open, -1300 closed, where
// the scene places it) and shows the staff panel or the upgrade panel,
// opened and closed by the upgrade pads. It holds the five upgrade rows.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "game/systems/upgrade/level_attributes.h"

namespace game {

class UpgradeManager : public engine::Component {
public:
    static constexpr float kOpenY = 0.0f;
    static constexpr float kClosedY = -1300.0f;
    static constexpr float kSlideTime = 0.5f;
    static constexpr double kFirstRefreshAfter = 1.0;

    // The rows in registration order.
    std::vector<LevelAttributes*> _attributeses;
    engine::Ref<engine::Object> level1HR;
    engine::Ref<engine::Object> level1Upgrades;
    LevelAttributes playerSpeed;
    LevelAttributes playerStack;
    LevelAttributes Employee;
    LevelAttributes EmployeeCapacity;
    LevelAttributes EmployeeSpeed;

    void OpenBackground(UpgradeMenuType upgradeMenuType);
    void CloseBackground();
    void CheckMoneyIsEnough(UpgradeType upgradeType);
    void CheckRewardedUpgrade(const std::string& targetID);

    bool isOpen() const { return open_; }

    static void DeclareFields(engine::FieldTable<UpgradeManager>& f);
    std::string Validate() const override;

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    static engine::Routine Begin(UpgradeManager* menu);
    void RefreshRows();
    void CheckLocks();

    bool open_ = false;
};

}  // namespace game
