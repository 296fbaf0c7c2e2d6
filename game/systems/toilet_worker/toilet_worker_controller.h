#pragma once
// The toilet attendant: a walking character placed in the scene (not hired
// staff) that claims the first dirty stall, walks to its door in a carrying
// pose and walks back to its base post. A visit does not clean: a stall still
// dirty on arrival goes back on the dirty list, so hired cleaners find it,
// and the attendant leaves it alone until it has been cleaned.
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/navigation/nav_agent.h"
#include "game/systems/toilet_worker/toilet_worker_empty_state.h"
#include "game/systems/toilet_worker/toilet_worker_going_base_state.h"
#include "game/systems/toilet_worker/toilet_worker_going_work_state.h"

namespace game {

class ToiletController;

class ToiletWorkerController : public engine::Component {
public:
    ToiletWorkerBaseState* currentState = nullptr;
    ToiletWorkerEmptyState EmptyState;
    ToiletWorkerGoingWorkState WorkerGoingWorkState;
    ToiletWorkerGoingBaseState WorkerGoingBaseState;
    // The base post and the idle facing (Euler degrees), taken at start.
    glm::vec3 basePosition{0.0f};
    glm::vec3 baseRotation{0.0f};
    // The stall being served.
    engine::Ref<ToiletController> dirtyToilets;

    // Exits the current state and enters `state`, also when it is the current one.
    void SwitchState(ToiletWorkerBaseState& state);
    // Takes the first dirty stall off the registry's list, skipping stalls
    // already visited in their present dirty spell; false when there is none
    // (or no registry).
    bool TryClaim();
    // At the claimed stall's door.
    void ArrivedAtStall();
    // Stall visits since start.
    int visits() const { return visits_; }

    // The base post is where the attendant stands in the scene; it must be walkable to.
    std::string ValidateReach(const engine::NavMesh& mesh) const override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Visited {
        engine::Ref<ToiletController> stall;
        int spell = 0;
    };
    bool AlreadyVisited(const ToiletController& stall) const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavAgent> _agent;
    std::vector<Visited> visited_;
    int visits_ = 0;
};

}  // namespace game
