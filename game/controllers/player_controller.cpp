/*
 * Moves the character each frame and answers upgrade, look and money events. Update squares the
 * stick input, derives the animator blend from it and, past the dead zone, turns the character and
 * walks or falls through the character mover. Upgrade levels come from Prefs and feed the walking
 * speed and the stack capacity. The popup routine shares its running total with the money handler,
 * so gains that come close together join one count-up. Wake fetches the animator, mover and pool
 * that the later steps use, and the null checks let the character work without some of them.
 */
#include "game/controllers/player_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/math/format.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/systems/object_pooling.h"
#include "game/systems/waiting_template_check.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"

namespace game {

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float kGroundRayLength = 1.5f;
constexpr float kWallRayLength = 0.4f;
constexpr float kVerticalPushScale = 0.2f;
constexpr int kBaseStackSize = 5;
// More levels than any upgrade table offers; a stored level past it is clamped.
constexpr int kMaxUpgradeLevel = 1000;
constexpr float kRidingModelY = -0.55f;
constexpr float kWalkingModelY = -0.95f;
constexpr float kModelMoveTime = 0.1f;
constexpr double kPopupGatherTime = 0.5;
constexpr float kPopupScaleTime = 0.2f;
constexpr float kPopupCountTime = 0.75f;
constexpr double kPopupHoldTime = 0.75;
const glm::vec3 kDown{0.0f, -1.0f, 0.0f};

}  // namespace

// Binds the tunable members to the names used in the content data, so renaming a string here
// breaks the match with data that uses the old one. Runtime state such as the carried list and the
// popup totals is left out.
void PlayerController::DeclareFields(engine::FieldTable<PlayerController>& f)
{
    f("rayPoint", &PlayerController::rayPoint);
    f("layerMask", &PlayerController::layerMask);
    f("velocity", &PlayerController::velocity);
    f("runValue", &PlayerController::runValue);
    f("desiredRotationSpeed", &PlayerController::desiredRotationSpeed);
    f("allowPlayerRotation", &PlayerController::allowPlayerRotation);
    f("speedUpgradeValue", &PlayerController::speedUpgradeValue);
    f("stackUpgradeValue", &PlayerController::stackUpgradeValue);
    f("_blockRotationPlayer", &PlayerController::_blockRotationPlayer);
    f("verticalVel", &PlayerController::verticalVel);
    f("gravity", &PlayerController::gravity);
    f("angryParticle", &PlayerController::angryParticle);
    f("arrow", &PlayerController::arrow);
    f("headMesh", &PlayerController::headMesh);
    f("accessoryMesh", &PlayerController::accessoryMesh);
    f("beardMesh", &PlayerController::beardMesh);
    f("chestMesh", &PlayerController::chestMesh);
    f("pantsMesh", &PlayerController::pantsMesh);
    f("hoverboards", &PlayerController::hoverboards);
    f("rewardedHoverboard", &PlayerController::rewardedHoverboard);
    f("hoverboardBaseSpeed", &PlayerController::hoverboardBaseSpeed);
    f("moneyGained", &PlayerController::moneyGained);
    f("moneyGainText", &PlayerController::moneyGainText);
    f("max", &PlayerController::max);
    f("stackSize", &PlayerController::stackSize);
    f("spaceBetweenItems", &PlayerController::spaceBetweenItems);
    f("handPoint", &PlayerController::handPoint);
    f("moneyIconTemplate", &PlayerController::moneyIconTemplate);
    f("spawnCount", &PlayerController::spawnCount);
    f("stackMovementCheck", &PlayerController::stackMovementCheck);
}

std::string PlayerController::Validate() const
{
    // The blend divides by it.
    if (!(runValue > 0.0f)) return "runValue must be above 0";
    return CheckWaitsForCaller(moneyIconTemplate);
}

void PlayerController::Wake()
{
    Instance.Reset(this);
    _anim.Reset(GetComponentInChildren<engine::Animator>(true));
    cam.Reset(engine::Camera::main());
    _controller.Reset(GetComponent<engine::CharacterController>());
    // Must be set before CreatePaymentIcons, which makes no icons without a pool.
    _pooling = ObjectPooling::instance;
    CreatePaymentIcons();
}

void PlayerController::OnEnabled()
{
    Events::UpgradeEvent.Add(this, &PlayerController::UpgradePlayer);
    Events::SkinChangeEvent.Add(this, &PlayerController::SetSkin);
    Events::MoneyGainingEvent.Add(this, &PlayerController::MoneyGained);
    Events::AddStackObjectEvent.Add(this, &PlayerController::AddStackObject);
}

void PlayerController::OnDisabled()
{
    Events::UpgradeEvent.Remove(this, &PlayerController::UpgradePlayer);
    Events::SkinChangeEvent.Remove(this, &PlayerController::SetSkin);
    Events::MoneyGainingEvent.Remove(this, &PlayerController::MoneyGained);
    Events::AddStackObjectEvent.Remove(this, &PlayerController::AddStackObject);
    engine::KillTweensOf(&transform());
    // The popup routine stops here; a half-run streak must not block the next.
    ResetPopup();
}

void PlayerController::Start()
{
    _joystick = &engine().Get<engine::Joystick>();
    // Second try, for a main camera that did not exist yet when this component woke.
    if (!cam) cam.Reset(engine::Camera::main());
    CheckUpgrades();
}

// Both levels are read only once a speed level was ever stored.
void PlayerController::CheckUpgrades()
{
    if (!engine().Get<engine::Prefs>().HasKey(UpgradeKey(UpgradeType::PlayerSpeed))) return;
    UpgradePlayer(UpgradeType::PlayerSpeed);
    // Sets the capacity directly instead of through UpgradePlayer, so loading does not start the
    // tween that hides the MAX marker.
    stackLevel_ = StoredLevel(UpgradeType::PlayerStack);
    stackSize = StackSizeAt(stackLevel_);
}

void PlayerController::Update()
{
    InputMagnitude();
    // Applied every frame, even with the stick at rest, and separate from the gravity fall in
    // verticalVelocity. A verticalVel of 1 moves the character 0.2 units per second.
    _moveVector = {0.0f, verticalVel * kVerticalPushScale * engine::DeltaTime(), 0.0f};
    if (_controller) _controller->Move(_moveVector);
}

void PlayerController::ReadStick()
{
    if (!_joystick) return;
    _inputX = _joystick->Horizontal();
    _inputZ = _joystick->Vertical();
}

// Works on the squared stick length, so the dead zone of 0.1 is left at a tilt of about 0.32.
// Below it the blend is still updated but the character neither turns nor walks.
void PlayerController::InputMagnitude()
{
    ReadStick();
    _speed = _inputX * _inputX + _inputZ * _inputZ;
    // Exactly on the dead zone nothing changes, not even the blend.
    if (_speed == allowPlayerRotation) return;
    // At full stick with velocity 4 and runValue 4 the blend is 1; a speed upgrade of 1 raises it
    // to 1.25. The value is stored even while riding, when the animator is given 0 instead,
    // because other code reads it through GetBlendValue.
    blendValue = _speed * WalkSpeed() / runValue;
    if (_anim) _anim->SetFloat(Blend, isHoverboardOn ? 0.0f : blendValue);
    if (_speed > allowPlayerRotation) PlayerMoveAndRotation();
}

void PlayerController::PlayerMoveAndRotation()
{
    ReadStick();
    const glm::vec3 camForward = cam ? cam->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 camRight = cam ? cam->right() : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward = engine::NormalizeSafe(engine::Flatten(camForward));
    const glm::vec3 right = engine::NormalizeSafe(engine::Flatten(camRight));
    // Not normalized, so a half-tilted stick walks at half speed. It is set before the block check
    // below, and FollowHand reads it too for the sway of the stack.
    _desiredMoveDirection = forward * _inputZ + right * _inputX;
    if (_blockRotationPlayer) return;
    // A zero direction has no heading to look along, so the current rotation is kept.
    if (!engine::IsNearlyZero(_desiredMoveDirection))
        transform().SetRotation(engine::SlerpQuat(transform().rotation(), engine::LookRotation(_desiredMoveDirection),
                                                  desiredRotationSpeed));
    if (!_controller) return;
    const float dt = engine::DeltaTime();
    // Walking and falling exclude each other: with ground below, the fall speed is cleared and
    // only x and z move; without it, only y does. A wall ahead cancels the whole step, with no
    // sliding along it.
    if (GroundBelow()) {
        verticalVelocity = 0.0f;
        if (!WallAhead())
            _controller->Move({_desiredMoveDirection.x * WalkSpeed() * dt, 0.0f, _desiredMoveDirection.z * WalkSpeed() * dt});
    } else {
        // The fall speed builds up over frames. With gravity -9.81 and a frame of 0.02 s, the
        // first airborne frame reaches -0.196 and moves the character down by about 0.004.
        verticalVelocity += gravity * dt;
        _controller->Move({0.0f, verticalVelocity * dt, 0.0f});
    }
}

bool PlayerController::GroundBelow() const
{
    const glm::vec3 origin = rayPoint ? rayPoint->position() : transform().position();
    return engine().Get<engine::Physics>().Raycast(origin, kDown, kGroundRayLength, layerMask.bits);
}

bool PlayerController::WallAhead() const
{
    // The direction is normalized here so that the ray keeps its length of 0.4 however far the
    // stick is tilted.
    return engine().Get<engine::Physics>().Raycast(transform().position(), engine::NormalizeSafe(_desiredMoveDirection),
                                                   kWallRayLength, layerMask.bits);
}

int PlayerController::StoredLevel(UpgradeType type)
{
    return LoadStoredInt(engine().Get<engine::Prefs>(), UpgradeKey(type), 0, kMaxUpgradeLevel, 0);
}

// Wide enough that no level and per-level value can wrap the capacity.
int PlayerController::StackSizeAt(int level) const
{
    // With 1 per level, level 3 gives 3 * 1 + 5 = 8. A negative result becomes 0.
    const std::int64_t size = std::int64_t{level} * stackUpgradeValue + kBaseStackSize;
    return static_cast<int>(std::clamp<std::int64_t>(size, 0, std::numeric_limits<int>::max()));
}

// The event names only the kind of upgrade and the level is read back from Prefs, so the new level
// has to be stored before the event is raised. Other kinds are ignored.
void PlayerController::UpgradePlayer(UpgradeType upgradeType)
{
    if (upgradeType == UpgradeType::PlayerSpeed) {
        speedLevel_ = StoredLevel(upgradeType);
        speedUpgrade = speedUpgradeValue * static_cast<float>(speedLevel_);
    } else if (upgradeType == UpgradeType::PlayerStack) {
        stackLevel_ = StoredLevel(upgradeType);
        stackSize = StackSizeAt(stackLevel_);
        // Shown again when the stack reaches the new capacity.
        HideMaxMarker();
    }
}

// Any type without a case of its own falls to the head slot. The result is null when that mesh is
// not assigned, and SetSkin then does nothing.
engine::SkinnedMeshRenderer* PlayerController::SkinSlot(SkinTypes type) const
{
    switch (type) {
    case SkinTypes::Accessory: return accessoryMesh.get();
    case SkinTypes::Beard: return beardMesh.get();
    case SkinTypes::Chest: return chestMesh.get();
    case SkinTypes::Pants: return pantsMesh.get();
    default: return headMesh.get();
    }
}

void PlayerController::SetSkin(SkinTypes type, const engine::Mesh* mesh)
{
    if (engine::SkinnedMeshRenderer* slot = SkinSlot(type)) slot->SetSharedMesh(mesh);
}

void PlayerController::SetHoverBoard(bool isTrue)
{
    isHoverboardOn = isTrue;
    hoverboardSpeed = isTrue ? hoverboardBaseSpeed : 1.0f;
    if (transform().childCount() == 0) return;
    // The first child is taken to be the visible model, so the order of children matters. Riding
    // lifts it by 0.4, from -0.95 to -0.55, while the character itself stays put.
    engine::LocalMoveYTo(*transform().GetChild(0), isTrue ? kRidingModelY : kWalkingModelY, kModelMoveTime);
}

void PlayerController::AngryAnimation()
{
    if (angryParticle) angryParticle->Play();
    if (_anim) _anim->SetTrigger("Angry");
}

void PlayerController::SetAnimation(const std::string& animationName, bool isTrue)
{
    if (_anim) _anim->SetBool(animationName, isTrue);
}

// While a streak is counting, a gain only raises the total, which the running routine reads again
// each frame. Otherwise a new routine starts, so no two count at once.
void PlayerController::MoneyGained(int i)
{
    if (moneyGaining) gainedMoneyCount += i;
    else StartRoutine(MoneyPopup(i));
}

// Shows the running total of a streak of gains; the streak ends one hold
// after the last count-up finished without a new gain.
engine::Routine PlayerController::MoneyPopup(int i)
{
    moneyGaining = true;
    gainedMoneyCount += i;
    // Gains arriving during this wait are summed before anything shows: 10 followed by 20 counts
    // up to 30 in one go.
    co_await engine::WaitSeconds(kPopupGatherTime);
    if (moneyGained) {
        engine::KillTweensOf(&moneyGained->transform());
        engine::ScaleTo(moneyGained->transform(), 1.0f, kPopupScaleTime);
    }
    co_await engine::WaitSeconds(kPopupScaleTime);
    float elapsedTime = 0.0f;
    while (elapsedTime < kPopupCountTime) {
        elapsedTime += engine::DeltaTime();
        // Runs from the last finished total to the current one. From 0 to 30, halfway through the
        // 0.75 s it shows +15; a gain during the loop moves the end point without restarting the
        // clock.
        const float shown = static_cast<float>(gainedMoneyCountCurrent) +
                            static_cast<float>(gainedMoneyCount - gainedMoneyCountCurrent) *
                                engine::Clamp01(elapsedTime / kPopupCountTime);
        SetPopupText("+" + engine::FormatF0(shown));
        co_await engine::NextFrame();
    }
    gainedMoneyCountCurrent = gainedMoneyCount;
    SetPopupText("+" + std::to_string(gainedMoneyCount));
    // Cleared before the hold, so a gain during it starts a new routine. The totals are still kept
    // then, and a gain of 5 after 30 counts from 30 to 35.
    moneyGaining = false;
    co_await engine::WaitSeconds(kPopupHoldTime);
    // A gain during the hold started a new streak routine that counts on.
    if (moneyGaining) co_return;
    gainedMoneyCount = 0;
    gainedMoneyCountCurrent = 0;
    if (moneyGained) engine::ScaleTo(moneyGained->transform(), 0.0f, kPopupScaleTime);
    SetPopupText("0");
}

void PlayerController::SetPopupText(const std::string& text)
{
    if (moneyGainText) moneyGainText->SetText(text);
}

void PlayerController::ResetPopup()
{
    moneyGaining = false;
    gainedMoneyCount = 0;
    gainedMoneyCountCurrent = 0;
    if (!moneyGained) return;
    // Stopped first, since a scale tween still running would overwrite the zero scale set next.
    engine::KillTweensOf(&moneyGained->transform());
    moneyGained->transform().SetLocalScale(glm::vec3(0.0f));
    SetPopupText("0");
}

}  // namespace game
