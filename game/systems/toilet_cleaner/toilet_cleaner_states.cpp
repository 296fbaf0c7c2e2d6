/*
 * Drives the cleaner from idling to a claimed stall and home again. Idle and homeward states poll
 * for a dirty stall on a countdown, and a successful claim leads to the walk. On arrival the
 * walking state starts the cleaning and then waits, because the cleaning's callback makes the
 * switch home.
 */
#include "game/systems/toilet_cleaner/toilet_cleaner_states.h"

#include "engine/core/engine.h"
#include "game/systems/toilet_cleaner/toilet_cleaner_controller.h"

namespace game {

void ToiletCleanerBaseState::StartSettle(ToiletCleanerController& host, bool& flag) { settle_.Start(host, flag); }

// ---- Idle ----

void ToiletCleanerEmptyState::SetData(engine::NavAgent* navAgent, engine::Animator* animator)
{
    ToiletCleanerBaseState::SetData(navAgent, animator);
    // Keeps the configured interval, since timer itself is counted down; this has to happen before
    // the first EnterState, which reloads timer from it.
    baseTime = timer;
}

void ToiletCleanerEmptyState::EnterState(ToiletCleanerController& host)
{
    SetAgent(false);
    timer = baseTime;
    SetWalk(false);
    host.TurnHome();
}

void ToiletCleanerEmptyState::Update(ToiletCleanerController& host)
{
    if (!host.isWorking) return;
    timer -= engine::DeltaTime();
    if (timer > 0.0f) return;
    // Reloaded in full, dropping any overshoot: with 0.2 s and frames of 0.08 s, timer goes 0.12,
    // 0.04, -0.04, so the search runs on the third frame.
    timer = baseTime;
    if (host.ClaimDirtyStall()) host.SwitchState(host.WorkerGoingDirtyState);
}

// ---- To the stall ----

void ToiletCleanerGoingDirtyState::EnterState(ToiletCleanerController& host)
{
    isStarted = false;
    SetWalk(true);
    const ToiletController* stall = host.toiletController.get();
    if (stall && stall->frontDoorPos) host.GoTo(stall->frontDoorPos->position());
    StartSettle(host, isStarted);
}

void ToiletCleanerGoingDirtyState::Update(ToiletCleanerController& host)
{
    if (!isStarted || !AgentSettle::Arrived(agent.get())) return;
    // This state stays current during the cleaning and Update keeps running, so without the reset
    // every frame would start another cleaning.
    isStarted = false;
    if (!host.StillMine()) {
        host.ReleaseClaim();
        host.SwitchState(host.WorkerGoingBaseState);
        return;
    }
    SetWalk(false);
    if (const engine::Transform* door = host.toiletController->frontDoorPos.get())
        host.TurnTo(door->eulerAngles(), kTurnSeconds);
    host.StartCleaning();
}

// ---- Home ----

void ToiletCleanerGoingBaseState::SetData(engine::NavAgent* navAgent, engine::Animator* animator)
{
    ToiletCleanerBaseState::SetData(navAgent, animator);
    baseTime = timer;
}

void ToiletCleanerGoingBaseState::EnterState(ToiletCleanerController& host)
{
    timer = baseTime;
    SetWalk(true);
    host.GoTo(host.basePosition);
    StartSettle(host, isStarted);
}

void ToiletCleanerGoingBaseState::Update(ToiletCleanerController& host)
{
    timer -= engine::DeltaTime();
    if (timer > 0.0f) return;
    timer = baseTime;
    if (host.isWorking && host.ClaimDirtyStall()) {
        host.SwitchState(host.WorkerGoingDirtyState);
        return;
    }
    // Reached only when the countdown ends, so arrival at home is noticed up to one interval late.
    if (isStarted && AgentSettle::Arrived(agent.get())) host.SwitchState(host.EmptyState);
}

}  // namespace game
