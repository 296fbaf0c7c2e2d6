/*
 * Takes the vehicle through a repeating cycle in which coroutines do the waiting and state_
 * decides which outside calls count. Start grows the vehicle, then Appeared starts OpenGates,
 * which fills `clients`; ClientArrived copies those into _waitingClients and, once that list is
 * full, starts SequenceStarted. That routine awaits Countdown and LetOff in turn while the route
 * tweens run beside it, unawaited. It ends in BecomeDirty, and the cycle rests there until
 * VehicleCleaned starts OpenGates again. Both lists must be empty when OpenGates begins, which
 * LetOff sees to.
 */
#include "game/systems/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/core/scratch.h"
#include "engine/tweens/easing.h"
#include "engine/tweens/sequence.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/object_pooling.h"
#include "game/systems/vehicle/clean_area_controller.h"
#include "game/systems/vehicle/clean_blend_shape_controller.h"
#include "game/systems/vehicle/train_door_controller.h"
#include "game/systems/vehicle/vehicle_inside_controller.h"
#include "game/systems/wait_area/wait_area_manager.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(VehicleController);

void VehicleController::DeclareFields(engine::FieldTable<VehicleController>& f)
{
    f("vehicleSize", &VehicleController::vehicleSize);
    f("waitingDuration", &VehicleController::waitingDuration);
    f("vehicleObject", &VehicleController::vehicleObject);
    f("vehicleTargets", &VehicleController::vehicleTargets);
    f("vehicleReturnTargets", &VehicleController::vehicleReturnTargets);
    f("clientTarget", &VehicleController::clientTarget);
    f("needCleaningObject", &VehicleController::needCleaningObject);
    f("counterSlider", &VehicleController::counterSlider);
    f("counterText", &VehicleController::counterText);
    f("waitingClientsShowcase", &VehicleController::waitingClientsShowcase);
    f("countText", &VehicleController::countText);
    f("cleanAreaController", &VehicleController::cleanAreaController);
    f("trainDoorController", &VehicleController::trainDoorController);
    f("vehicleInsideController", &VehicleController::vehicleInsideController);
    f("triggerId", &VehicleController::triggerId);
    f("arrowTarget", &VehicleController::arrowTarget);
    f("cameraTarget", &VehicleController::cameraTarget);
    f("objectPooling", &VehicleController::objectPooling);
}

namespace {

const std::string kDoorOpenHappening = "event.vehicledooropen";

bool AllPresent(const std::vector<engine::Ref<engine::Transform>>& points)
{
    return std::all_of(points.begin(), points.end(), [](const auto& p) { return static_cast<bool>(p); });
}

}  // namespace

// Each of these would leave the vehicle stalled for good, so they are load errors.
std::string VehicleController::Validate() const
{
    if (!vehicleObject || !clientTarget) return "the vehicle needs its vehicleObject and boarding point (clientTarget)";
    if (vehicleTargets.empty() || !AllPresent(vehicleTargets)) return "the vehicle needs its outbound waypoints";
    if (vehicleReturnTargets.empty() || !AllPresent(vehicleReturnTargets))
        return "the vehicle needs its return waypoints, or it never comes back";
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(waitingDuration > 0.0f)) return "waitingDuration must be above 0";
    if (!cleanAreaController) return "the vehicle needs its cleanAreaController";
    if (cleanAreaController->object().GetComponentsInChildren<CleanBlendShapeController>(true).empty())
        return "the vehicle's clean area has no dirt patch: after its first trip it would never board again";
    if (!trainDoorController || !vehicleInsideController) return "the vehicle needs its doors and interior";
    if (!FindMoneyPile()) return "no money pile (MoneyManager) under the vehicle's parent";
    return ValidateSeats();
}

std::string VehicleController::ValidateSeats() const
{
    // The seat count is also the target that ends boarding, so zero seats would leave no arrival
    // to start the trip.
    if (vehicleSize < 1) return "vehicleSize must be at least 1";
    if (!objectPooling) return "the vehicle needs its objectPooling (the passengers' pool) to check its seats";
    if (vehicleSize > objectPooling->poolCount)
        return "vehicleSize " + std::to_string(vehicleSize) + " is more than the " +
               std::to_string(objectPooling->poolCount) + " pooled passengers: it would never depart";
    return {};
}

// Searches from the parent, so the pile may sit beside the vehicle and not only below it. A
// vehicle without a parent has no pile.
MoneyManager* VehicleController::FindMoneyPile() const
{
    const engine::Transform* parent = transform().parent();
    return parent ? parent->object().GetComponentInChildren<MoneyManager>(true) : nullptr;
}

// Paired with OnDisabled, so arrivals reach the vehicle only while it is enabled.
void VehicleController::OnEnabled() { Events::ClientArrivedEvent.Add(this, &VehicleController::ClientArrived); }

void VehicleController::OnDisabled() { Events::ClientArrivedEvent.Remove(this, &VehicleController::ClientArrived); }

void VehicleController::Start()
{
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
    state_ = VehicleState::Appearing;
    transform().SetLocalScale(glm::vec3(kGrowFrom));
    engine::ScaleTo(transform(), 1.0f, kGrowSeconds)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self = engine::Ref<VehicleController>(this)] {
            // The tween can outlast the component, so the callback holds a Ref and checks it
            // before use.
            if (self) self->Appeared();
        });
}

void VehicleController::Appeared()
{
    if (cleanAreaController) cleanAreaController->vehicleController.Reset(this);
    _moneyManager.Reset(FindMoneyPile());
    // Overwrites whatever amount the pile held, before the first passenger can pay into it.
    if (_moneyManager) _moneyManager->moneyAmount = _moneyManager->baseMoney;
    // The player is kept out through the first boarding; the obstacle first comes off in
    // BecomeDirty.
    SetObstacle(true);
    if (isLive()) StartRoutine(OpenGates());
}

void VehicleController::SetObstacle(bool on)
{
    if (vehicleInsideController) vehicleInsideController->SetCollider(on);
}

void VehicleController::OpenDoors(bool open)
{
    // The flag is inverted because OpenAnim takes true to mean close.
    if (trainDoorController) trainDoorController->OpenAnim(!open);
}

void VehicleController::ShowCount(size_t boarded)
{
    if (countText) countText->SetText(std::to_string(boarded) + "/" + std::to_string(vehicleSize));
}

// ---- Boarding ----

engine::Routine VehicleController::OpenGates()
{
    state_ = VehicleState::Boarding;
    Events::HappenEvent.Raise(kDoorOpenHappening);
    if (waitingClientsShowcase) engine::ScaleTo(*waitingClientsShowcase, 1.0f, kShowcaseInSeconds);
    OpenDoors(true);
    // A called passenger takes its seat at once, while still walking.
    while (clients.size() < static_cast<size_t>(vehicleSize)) {
        // The wait comes before every check in the loop. Both `continue` paths return here, so
        // without it an empty hall would spin this loop without ever yielding the frame.
        co_await engine::WaitSeconds(kPollSeconds);
        WaitAreaManager* hall = WaitAreaManager::Instance.get();
        if (!hall || !hall->IsThereAnyClient()) continue;
        RegisterClientController* next = hall->GetClientForTrain();
        if (!next) continue;
        // Listed before it is sent walking, because ClientArrived ignores anyone who is not in
        // `clients`.
        AddClient(clients, *next);
        next->SetTarget(clientTarget.get(), next->ClientMovingToTargetState);
        co_await engine::NextFrame();
    }
}

// Acts on an arrival only if the vehicle is boarding, the passenger was called for this trip and
// it is not on board yet. Other arrivals on the shared event fall through without effect.
void VehicleController::ClientArrived(RegisterClientController* clientController)
{
    if (!clientController || state_ != VehicleState::Boarding) return;
    if (!Contains(clients, clientController) || Contains(_waitingClients, clientController)) return;
    Board(*clientController);
    // Counts passengers on board, not those called: with 4 seats, three on board and one still
    // walking keep the vehicle waiting.
    if (_waitingClients.size() < static_cast<size_t>(vehicleSize)) return;
    // Set before the routine starts, so a later arrival fails the state check above and cannot
    // start a second trip.
    state_ = VehicleState::Departing;
    StartRoutine(SequenceStarted());
}

void VehicleController::Board(RegisterClientController& client)
{
    AddClient(_waitingClients, client);
    client.SwitchState(client.WaitingState);
    client.ShowBody(false);
    if (client.isBagOn && client.bag) client.bag->SetActive(false);
    // Parented to the moving body, so the hidden passenger travels with it until LetOff moves it
    // under the pool.
    if (vehicleObject) client.transform().SetParent(vehicleObject.get(), true);
    ShowCount(_waitingClients.size());
}

// ---- The trip ----

engine::Routine VehicleController::SequenceStarted()
{
    while (isPlayerHere) co_await engine::WaitSeconds(kPollSeconds);
    // From the second trip on, the obstacle has been off since BecomeDirty, all through boarding.
    // It may close only after the wait above, or the player would be shut inside.
    SetObstacle(true);
    OpenDoors(false);
    // Matches the doors' own slide time of 0.75 seconds, so the leaves are shut before the body
    // moves. Change the two constants together.
    co_await engine::WaitSeconds(kDoorSeconds);

    state_ = VehicleState::Travelling;
    if (waitingClientsShowcase) engine::ScaleTo(*waitingClientsShowcase, 0.0f, kShowcaseOutSeconds);
    if (counterSlider) {
        engine::ScaleTo(counterSlider->transform(), 1.0f, kBarSeconds);
        counterSlider->SetValue(0.0f);
    }
    // The outbound moves share half of waitingDuration: 10 seconds over 4 waypoints gives 10 / 4 *
    // 0.5 = 1.25 seconds each. Turns come on top, and the return leg reuses the same segment time
    // whatever its number of waypoints. Validate's check for outbound waypoints keeps the divisor
    // above zero.
    MoveAlongPath(waitingDuration / static_cast<float>(vehicleTargets.size()) * 0.5f, vehicleTargets);
    co_await Countdown();

    // The doors open on the countdown, wherever the route is.
    state_ = VehicleState::Unloading;
    OpenDoors(true);
    co_await engine::WaitSeconds(kUnloadSeconds);
    co_await LetOff();
    BecomeDirty();
}

// Advances by frame time until waitingDuration plus the extra has passed: 10 seconds run for 10.5.
// SequenceStarted awaits it, so this alone times the end of the trip.
engine::Routine VehicleController::Countdown()
{
    const float total = waitingDuration + kCountdownExtra;
    for (float elapsed = 0.0f; elapsed < total;) {
        elapsed += engine::DeltaTime();
        // The bar runs from nearly full down to empty, reading 0.5 at 5.25 of 10.5 seconds. The
        // last frame usually oversteps the total, and the clamp keeps the value from going below
        // 0.
        if (counterSlider) counterSlider->SetValue(1.0f - std::clamp(elapsed / total, 0.0f, 1.0f));
        // Ends just under 1.5, so the text never reads 0:0.
        const long shown = std::lround(waitingDuration + kCountdownTextExtra - elapsed);
        if (counterText) counterText->SetText("0:" + std::to_string(shown));
        co_await engine::NextFrame();
    }
}

// Over a copy: the passengers' own states may raise arrivals meanwhile.
engine::Routine VehicleController::LetOff()
{
    engine::Scratch<engine::Ref<RegisterClientController>> leaving;
    leaving->assign(clients.begin(), clients.end());
    for (const auto& passenger : *leaving) {
        RegisterClientController* client = passenger.get();
        // A passenger may have gone during the waits between turns; it is then neither counted nor
        // paid for.
        if (!client) continue;
        client->ShowBody(true);
        if (client->isBagOn && client->bag) client->bag->SetActive(true);
        // Taken off the vehicle's body before its next state begins, so it no longer moves along
        // with the vehicle.
        if (ObjectPooling* pool = ObjectPooling::instance.get()) client->transform().SetParent(&pool->transform(), true);
        client->SwitchState(client->ClientEventState);
        co_await engine::WaitSeconds(kUnloadSeconds);
        ++passengersCarried_;
        // Started, not awaited, so one passenger's payment does not hold up the next; payments may
        // overlap.
        if (_moneyManager) StartRoutine(_moneyManager->MoneyEarned(client->transform()));
    }
    // Emptied only after the last passenger is off. OpenGates compares the size of `clients` with
    // the seats, so a list left full would end the next boarding before it called anyone.
    clients.clear();
    _waitingClients.clear();
    ShowCount(0);
    co_await engine::WaitSeconds(kUnloadSeconds);
}

void VehicleController::BecomeDirty()
{
    if (counterSlider) engine::ScaleTo(counterSlider->transform(), 0.0f, kBarSeconds);
    // Dirty before the patches are: only a dirty vehicle takes the all-clean call.
    state_ = VehicleState::Dirty;
    ++trips_;
    if (cleanAreaController) cleanAreaController->SetDirtyMess();
    // Opens the interior so the player can go in to the patches.
    SetObstacle(false);
    if (needCleaningObject) needCleaningObject->SetActive(true);
    if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);
}

// Leaves the obstacle off, so the player may still be inside while passengers board;
// SequenceStarted waits for that.
void VehicleController::VehicleCleaned()
{
    if (state_ != VehicleState::Dirty) return;
    if (needCleaningObject) needCleaningObject->SetActive(false);
    // Set here as well as in OpenGates, so a repeated call is turned away whenever the routine
    // gets to run.
    state_ = VehicleState::Boarding;
    StartRoutine(OpenGates());
}

// ---- Route ----

namespace {

// Chains a move and then a turn for each waypoint, skipping empty ones. Positions and angles are
// read while the route is built, so waypoints moved later do not bend a route under way.
engine::Sequence Route(engine::Transform& body, float segmentDuration,
                       const std::vector<engine::Ref<engine::Transform>>& targetPositions)
{
    engine::Sequence route = engine::MakeSequence();
    for (const auto& point : targetPositions) {
        if (!point) continue;
        route.Append(engine::MoveTo(body, point->position(), segmentDuration));
        route.Append(engine::RotateTo(body, point->eulerAngles(), VehicleController::kTurnSeconds));
    }
    return route;
}

}  // namespace

void VehicleController::MoveAlongPath(float segmentDuration,
                                      const std::vector<engine::Ref<engine::Transform>>& targetPositions)
{
    if (!vehicleObject) return;
    Route(*vehicleObject, segmentDuration, targetPositions)
        .OnComplete([self = engine::Ref<VehicleController>(this), segmentDuration] {
            // The return leg is built only now, from where its waypoints stand at the end of the
            // outbound leg.
            if (self) self->MoveAlongPathReturn(segmentDuration, self->vehicleReturnTargets);
        });
}

void VehicleController::MoveAlongPathReturn(float segmentDuration,
                                            const std::vector<engine::Ref<engine::Transform>>& targetPositions)
{
    // Has no completion callback: nothing in the cycle waits for the vehicle to be back.
    if (vehicleObject) Route(*vehicleObject, segmentDuration, targetPositions);
}

}  // namespace game
