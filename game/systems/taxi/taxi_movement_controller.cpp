/*
 * Takes the front taxi through a departure and returns it to the rear while the others move up one
 * place. The taxi leaves the list before the first wait and rejoins it after the drive, so a
 * departure started in between takes the next taxi instead. The routine can outlive both the row
 * and the taxi, so it holds references to them and tests these again after its waits.
 */
#include "game/systems/taxi/taxi_movement_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/object.h"
#include "engine/tweens/transform_tweens.h"

namespace game {

REGISTER_COMPONENT(TaxiMovementController);

void TaxiMovementController::DeclareFields(engine::FieldTable<TaxiMovementController>& f)
{
    f("taxiPositions", &TaxiMovementController::taxiPositions);
    f("taxis", &TaxiMovementController::taxis);
    f("taxiOutPos", &TaxiMovementController::taxiOutPos);
    f("taxiStartPos", &TaxiMovementController::taxiStartPos);
    f("isLeft", &TaxiMovementController::isLeft);
}

std::string TaxiMovementController::Validate() const
{
    if (!taxiOutPos || !taxiStartPos) return "the taxi row needs taxiOutPos and taxiStartPos";
    // MoveUp pairs taxi i with place i, so three taxis need at least three places.
    if (taxiPositions.size() < taxis.size()) return "the taxi row needs a place (taxiPositions) for every taxi";
    if (std::any_of(taxiPositions.begin(), taxiPositions.end(), [](const auto& p) { return !p; }))
        return "a place of taxiPositions is missing";
    if (std::any_of(taxis.begin(), taxis.end(), [](const auto& t) { return !t; })) return "a taxi of the row is missing";
    return {};
}

engine::Routine TaxiMovementController::TaxiMovement() { return Depart(this); }

// Runs on the stand, so every step checks that the row still exists.
engine::Routine TaxiMovementController::Depart(TaxiMovementController* row)
{
    const engine::Ref<TaxiMovementController> self(row);
    // A lone taxi is off the list for 0.4 + 0.4 + 1.0 = 1.8 seconds, and a departure started in
    // that time ends here without effect.
    if (self->taxis.empty()) co_return;
    const engine::Ref<TaxiModelController> taxi = self->taxis.front();
    self->taxis.erase(self->taxis.begin());
    ++self->departures_;
    if (!taxi) co_return;

    // The leaves turn in opposite directions: 75 for the left one, -75 for the right.
    const float angle = self->isLeft ? kDoorAngle : -kDoorAngle;
    engine::Transform* door = (self->isLeft ? taxi->leftDoor : taxi->rightDoor).get();
    if (door) engine::LocalRotateTo(*door, {0.0f, 0.0f, angle}, kDoorSeconds);
    // The wait is twice the 0.2 second swing, so the door stands open for about 0.2 seconds before
    // it closes.
    co_await engine::WaitSeconds(kDoorWaitSeconds);
    if (door && taxi) engine::LocalRotateTo(*door, glm::vec3(0.0f), kDoorSeconds);
    co_await engine::WaitSeconds(kDoorWaitSeconds);
    if (!self || !taxi) co_return;

    engine::Tween out = engine::MoveTo(taxi->transform(), self->taxiOutPos->position(), kDriveSeconds);
    out.OnComplete([taxi] {
        if (taxi) taxi->object().SetActive(false);
    });
    // The departing taxi is already off the list, so the one behind it now has index 0 and heads
    // for the first place.
    self->MoveUp();
    co_await engine::WaitSeconds(kDriveSeconds);
    if (!self || !taxi) co_return;

    // The drive out must have hidden the taxi before it shows again.
    out.Complete();
    engine::Transform& t = taxi->transform();
    taxi->object().SetActive(true);
    self->taxis.push_back(taxi);
    t.SetPosition(self->taxiStartPos->position());
    t.SetRotation(self->taxiStartPos->rotation());
    const engine::Transform* rear = self->taxiPositions.empty() ? nullptr : self->taxiPositions.back().get();
    if (!rear) co_return;
    engine::MoveTo(t, rear->position(), kParkSeconds);
    engine::RotateQuatTo(t, rear->rotation(), kDriveSeconds);
}

void TaxiMovementController::MoveUp() const
{
    // A missing taxi keeps its index, so its place stays empty and those behind it do not shift.
    for (size_t i = 0; i < taxis.size() && i < taxiPositions.size(); ++i) {
        TaxiModelController* taxi = taxis[i].get();
        const engine::Transform* place = taxiPositions[i].get();
        if (!taxi || !place) continue;
        engine::MoveTo(taxi->transform(), place->position(), kDriveSeconds);
        engine::RotateQuatTo(taxi->transform(), place->rotation(), kDriveSeconds);
    }
}

}  // namespace game
