#pragma once
// The vehicle cleaner's states: standing at home, walking to a dirt patch,
// cleaning it, walking home.
#include "game/systems/vehicle_cleaner/vehicle_cleaner_base_state.h"

namespace game {

// At home; on duty it looks for a listed patch each second. The count keeps
// its value off duty and across visits home.
class VehicleCleanerStandingState : public VehicleCleanerBaseState {
public:
    static constexpr float kPollSeconds = 1.0f;

    float counter = 0.0f;

    void EnterState(VehicleCleanerController& host) override;
    void Update(VehicleCleanerController& host) override;
    const char* Name() const override { return "VehicleCleanerStandingState"; }
};

// To the target patch; there it claims the patch if it is still the first one
// free to take and the cleaner is on duty, else it walks home.
class VehicleCleanerMoveToShipState : public VehicleCleanerBaseState {
public:
    void EnterState(VehicleCleanerController& host) override;
    void Update(VehicleCleanerController& host) override;
    const char* Name() const override { return "VehicleCleanerMoveToShipState"; }
};

// Cleaning: the patch's worker routine runs on the cleaner and sends it home.
class VehicleCleanerWaitState : public VehicleCleanerBaseState {
public:
    void EnterState(VehicleCleanerController& host) override;
    void Update(VehicleCleanerController&) override {}
    const char* Name() const override { return "VehicleCleanerWaitState"; }
};

// Home, turning back each frame for a listed patch while on duty.
class VehicleCleanerMoveToWaitState : public VehicleCleanerBaseState {
public:
    void EnterState(VehicleCleanerController& host) override;
    void Update(VehicleCleanerController& host) override;
    const char* Name() const override { return "VehicleCleanerMoveToWaitState"; }
};

}  // namespace game
