#pragma once
// The check-in register: the source of all passenger traffic. It takes idle
// passengers from the pool into its queue and checks them in, one at a time,
// sending each on to the x-ray.
#include "game/systems/object_pooling.h"
#include "game/systems/register/service_desk.h"

namespace game {

class XrayController;

class RegisterController : public ServiceDesk {
public:
    static constexpr int kBurstCount = 4;
    static constexpr float kBurstGapSeconds = 0.3f;
    static constexpr float kFirstRepeatSeconds = 2.0f;

    // Interval of the repeating spawn.
    float clientCreateDuration = 0.75f;
    // Where checked-in passengers go.
    engine::Ref<XrayController> xrayController;
    const WeeklyQuestSO* weeklyQuestSo = nullptr;

    // Takes a random idle passenger into the first free slot, if any.
    void CreateClient();
    // Checks in the front of the queue; false when the precondition fails.
    bool SendClientToOut();

    static void DeclareFields(engine::FieldTable<RegisterController>& f);
    std::string Validate() const override;

protected:
    void Start() override;
    bool CanServe() override { return !waitingClients.empty() && !XrayFull(); }
    bool Serve() override { return SendClientToOut(); }
    // Entering while a cycle runs is ignored: the player must step out and in.
    bool IgnoresPlayerEntry() const override { return isHandleStarted; }
    bool ScalesSliderLinearly() const override { return true; }

private:
    // An x-ray that is missing or not live takes nobody.
    bool XrayFull() const;
    void StartSpawning();

    engine::Ref<ObjectPooling> _objectPooling;
};

}  // namespace game
