#pragma once
// The taxi stand: the third service desk. Passengers who chose a taxi after
// their ride, and four seeded when the stand opens, queue here; a service
// sends the earliest arrival to the boarding point, where the front taxi of
// the row takes it away.
#include "engine/cameras/virtual_camera.h"
#include "engine/content/scene_methods.h"
#include "engine/ui/text.h"
#include "game/systems/object_pooling.h"
#include "game/systems/register/service_desk.h"
#include "game/systems/taxi/taxi_movement_controller.h"

namespace game {

class TaxiRegisterController : public ServiceDesk {
public:
    static constexpr int kSeedCount = 4;
    static constexpr float kFirstSeedSeconds = 0.35f;
    static constexpr float kSeedGapSeconds = 0.25f;
    static constexpr float kOpenSeconds = 0.3f;

    // The stand that woke last.
    static inline engine::Ref<TaxiRegisterController> instance;

    engine::Ref<engine::Transform> taxiGetInPos;
    engine::Ref<engine::Text> clientCountText;
    engine::Ref<TaxiMovementController> taxiMovementController;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::VirtualCamera> cameraTarget;
    bool _isTaxiOpen = false;

    // Opens the stand and seeds its queue; also bound in scene actions.
    void BuyTaxi();
    // Open, with a free slot.
    bool IsTaxiAvailable() const { return _isTaxiOpen && !IsQueueFull(); }
    // Joins the queue and returns the passenger's slot.
    engine::Transform* GetTarget(RegisterClientController& client);
    // Serves the earliest arrival; false when nobody has arrived.
    bool AssignClientToRoom();
    // The boarding passenger has reached the taxi: the row's departure, run here.
    void StartDeparture();
    int departures() const;

    engine::Transform* TargetTransform() const override { return arrowTarget.get(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    static void DeclareFields(engine::FieldTable<TaxiRegisterController>& f);
    static void DeclareMethods(engine::MethodTable<TaxiRegisterController>& m);
    std::string Validate() const override;

protected:
    void Wake() override { instance.Reset(this); }
    void Start() override;
    bool CanServe() override { return !waitingClients.empty(); }
    bool Serve() override { return AssignClientToRoom(); }
    bool IgnoresPlayerEntry() const override { return !_isTaxiOpen || isHandleStarted; }
    // Stepping back in before a cut-short cycle notices is taken: a loop
    // still alive finds the player back, so the zone never goes dead.
    void OnPlayerLeft() override { isHandleStarted = false; }
    bool ScalesSliderLinearly() const override { return true; }
    bool SoundsOnServe() const override { return false; }

private:
    // Takes the first idle passenger of the pool into the next free slot.
    void CreateClient();
    void RefreshCount();

    // The pile grows in with the stand, to the size the scene gives it.
    glm::vec3 pileScale_{1.0f};
};

}  // namespace game
