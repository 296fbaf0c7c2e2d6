#pragma once
// The common part of hired staff who walk between a home pose and their
// work: on duty while the hiring spot's hire runs; at the end of a hire they
// are put home at once, keeping their state and destination, so work they
// were sent to is still finished. They never sleep.
#include <glm/glm.hpp>
#include <iterator>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/navigation/nav_agent.h"
#include "game/systems/register/i_worker.h"
#include "game/systems/worker/i_staff_state.h"

namespace game {

class WalkingStaff : public engine::Component, public IWorker, public IStaffState {
public:
    static constexpr float kTurnHomeSeconds = 0.3f;

    // The agent that walks this member; the one on its own object when unset.
    engine::Ref<engine::NavAgent> agent;
    bool isWorking = false;
    // The home pose (world position, Euler degrees), taken at start.
    glm::vec3 basePosition{0.0f};
    glm::vec3 baseRotation{0.0f};

    void StartWorker(engine::Animator* animator) override;
    void StopWorker() override;
    void SleepWorker() override {}
    void WakeUpWorker() override {}

    // Home is where the member stands in the scene; it must be walkable to.
    std::string ValidateReach(const engine::NavMesh& mesh) const override;

    // Turns the agent on and sends it to `destination`, remembered for a re-plan after a teleport home.
    void GoTo(const glm::vec3& destination);
    void TurnTo(const glm::vec3& eulerDegrees, float seconds);
    void TurnHome() { TurnTo(baseRotation, kTurnHomeSeconds); }
    // The member can walk from where it stands to `destination`; one without
    // an agent is never stopped by the mesh.
    bool CanReach(const glm::vec3& destination) const;
    // The first of `items` that `placeOf` gives a place for (nullopt skips an
    // item) and that the member can walk to; null when there is none. Work out
    // of reach is passed over, so it never holds up the work behind it.
    template <class Range, class PlaceOf>
    auto FirstReachable(const Range& items, PlaceOf placeOf) const -> decltype(&*std::begin(items))
    {
        for (const auto& item : items)
            if (const std::optional<glm::vec3> place = placeOf(item); place && CanReach(*place)) return &item;
        return nullptr;
    }
    engine::NavAgent* navAgent() const { return agent.get(); }
    engine::Animator* animator() const { return animator_.get(); }

    template <class Host>
    static void DeclareWalkerFields(engine::FieldTable<Host>& f)
    {
        f("agent", &WalkingStaff::agent);
    }

protected:
    // Records the home pose and finds the agent and the animator.
    void TakeHomePose();

private:
    engine::Ref<engine::Animator> animator_;
    std::optional<glm::vec3> destination_;
};

}  // namespace game
