/*
 * Runs the hired cleaner as a state machine around one claim. The claim has two ends, the stall
 * reference here and the cleaner reference in the stall's dirty record, and both are set and
 * cleared together. The states ask for a claim, check it on arrival and start the cleaning;
 * disabling the cleaner drops it.
 */
#include "game/systems/toilet_cleaner/toilet_cleaner_controller.h"

#include "engine/content/component_registry.h"
#include "game/systems/toilet/toilet_manager.h"

namespace game {

REGISTER_COMPONENT(ToiletCleanerController);

void ToiletCleanerController::DeclareFields(engine::FieldTable<ToiletCleanerController>& f)
{
    DeclareWalkerFields(f);
}

void ToiletCleanerController::Start()
{
    TakeHomePose();
    for (ToiletCleanerBaseState* state :
         std::initializer_list<ToiletCleanerBaseState*>{&EmptyState, &WorkerGoingDirtyState, &WorkerGoingBaseState})
        state->SetData(navAgent(), animator());
    begun_ = true;
    SwitchState(EmptyState);
}

// A cleaning stopped with the cleaner gives its stall up; back on, it walks home.
void ToiletCleanerController::OnEnabled()
{
    // Before Start has run, the states have no agent or animator and no home pose is stored, so an
    // earlier enable does nothing.
    if (begun_) SwitchState(WorkerGoingBaseState);
}

void ToiletCleanerController::OnDisabled() { ReleaseClaim(); }

void ToiletCleanerController::Update()
{
    if (currentState) currentState->Update(*this);
}

void ToiletCleanerController::SwitchState(ToiletCleanerBaseState& state)
{
    if (currentState) currentState->ExitState(*this);
    // Set before EnterState, so a switch made while entering would exit the right state.
    currentState = &state;
    state.EnterState(*this);
}

// The registry is looked up each time: it may be bought later, or gone.
bool ToiletCleanerController::ClaimDirtyStall()
{
    ToiletManager* registry = ToiletManager::instance.get();
    if (!registry) return false;
    DirtyToiletData* const* found = FirstReachable(registry->dirtyToilets, [this](const DirtyToiletData* record) {
        const ToiletController* stall = record->toiletController.get();
        const bool free = stall && stall->isDirty && (!record->cleaner || record->cleaner.get() == this);
        return free && record->frontDoorPos ? std::optional(record->frontDoorPos->position()) : std::nullopt;
    });
    if (!found) return false;
    DirtyToiletData* record = *found;
    // Release first: if the record found is the one this cleaner already holds, releasing after
    // the two resets would wipe the new claim.
    ReleaseClaim();
    record->cleaner.Reset(this);
    toiletController.Reset(record->toiletController.get());
    return true;
}

bool ToiletCleanerController::StillMine() const
{
    const ToiletController* stall = toiletController.get();
    // The stall can be cleaned during the walk, so holding the reference alone proves nothing.
    return stall && stall->isDirty && stall->_dirtyToiletData.cleaner.get() == this;
}

void ToiletCleanerController::StartCleaning()
{
    ToiletController* stall = toiletController.get();
    if (!stall) return;
    ++cleaned_;
    // The routine runs on the cleaner while the callback is held by the stall's code, hence the
    // guarded reference instead of a plain this.
    StartRoutine(stall->WorkerCleaning([self = engine::Ref<ToiletCleanerController>(this)] {
        if (!self) return;
        self->ReleaseClaim();
        self->SwitchState(self->WorkerGoingBaseState);
    }));
}

void ToiletCleanerController::ReleaseClaim()
{
    // Clears the record only if it still names this cleaner, so another cleaner's claim survives.
    if (ToiletController* stall = toiletController.get())
        if (stall->_dirtyToiletData.cleaner.get() == this) stall->_dirtyToiletData.cleaner.Reset();
    toiletController.Reset();
}

}  // namespace game
