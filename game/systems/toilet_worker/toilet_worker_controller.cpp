/*
 * Moves the attendant between its post and dirty stalls, one state at a time. Claiming takes a
 * stall's record off the registry's dirty list for the length of the walk, and arrival puts it
 * back if the stall is still dirty. A memory of visited stalls, each with its dirty spell, keeps
 * the attendant from claiming the same one again straight away.
 */
#include "game/systems/toilet_worker/toilet_worker_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "game/systems/spawn_reach.h"
#include "game/systems/toilet/toilet_controller.h"
#include "game/systems/toilet/toilet_manager.h"

namespace game {

REGISTER_COMPONENT(ToiletWorkerController);

std::string ToiletWorkerController::ValidateReach(const engine::NavMesh& mesh) const
{
    return CheckReachedFromSpawn(mesh, transform().position(), "its base post");
}

void ToiletWorkerController::Start()
{
    basePosition = transform().position();
    baseRotation = transform().eulerAngles();
    _animator.Reset(GetComponentInChildren<engine::Animator>(true));
    _agent.Reset(GetComponent<engine::NavAgent>());
    // The states need their agent and animator before the first SwitchState, because entering the
    // idle state already uses them.
    for (ToiletWorkerBaseState* state :
         std::initializer_list<ToiletWorkerBaseState*>{&EmptyState, &WorkerGoingWorkState, &WorkerGoingBaseState})
        state->SetData(_agent.get(), _animator.get());
    SwitchState(EmptyState);
}

void ToiletWorkerController::Update()
{
    if (currentState) currentState->Update(*this);
}

void ToiletWorkerController::SwitchState(ToiletWorkerBaseState& state)
{
    if (currentState) currentState->ExitState(*this);
    currentState = &state;
    state.EnterState(*this);
}

bool ToiletWorkerController::AlreadyVisited(const ToiletController& stall) const
{
    // A stall visited in spell 2 is skipped while its count is 2; once it has been cleaned and
    // turns dirty again the count is 3, and the entry no longer matches.
    return std::any_of(visited_.begin(), visited_.end(),
                       [&](const Visited& v) { return v.stall.get() == &stall && v.spell == stall.dirtySpells(); });
}

// The registry is looked up each time: it may be bought later, or gone.
bool ToiletWorkerController::TryClaim()
{
    ToiletManager* registry = ToiletManager::instance.get();
    if (!registry) return false;
    // A stall cleaned since the visit may be claimed again when it next turns dirty.
    std::erase_if(visited_, [](const Visited& v) { return !v.stall || !v.stall->isDirty || v.spell != v.stall->dirtySpells(); });
    for (DirtyToiletData* record : registry->dirtyToilets) {
        ToiletController* stall = record->toiletController.get();
        if (!stall || AlreadyVisited(*stall)) continue;
        dirtyToilets.Reset(stall);
        // This erases from the vector being looped over, which invalidates the loop's iterators,
        // so the return must follow at once. The record's cleaner is left untouched, so a hired
        // cleaner already on its way keeps its claim.
        registry->ClaimDirty(*record);
        return true;
    }
    return false;
}

void ToiletWorkerController::ArrivedAtStall()
{
    ++visits_;
    ToiletController* stall = dirtyToilets.get();
    if (!stall || !stall->isDirty) return;
    // Noted before relisting, and the record rejoins at the back of the list, behind stalls that
    // turned dirty meanwhile.
    visited_.push_back({dirtyToilets, stall->dirtySpells()});
    if (ToiletManager* registry = ToiletManager::instance.get()) registry->AddDirty(stall->_dirtyToiletData);
}

}  // namespace game
