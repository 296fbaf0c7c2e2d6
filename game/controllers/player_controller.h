#pragma once
// The character the player steers with the on-screen stick: camera-relative
// walking through the character mover (a ground ray, a wall ray, gravity),
// the animator blend, speed and capacity upgrades, the five look slots, the
// hoverboard look, the angry reaction and the "+N" money popup. Every
// trigger zone recognises the player by this component.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/cameras/camera.h"
#include "engine/core/component.h"
#include "engine/input/joystick.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/content/content.h"
#include "engine/ui/text.h"
#include "game/controllers/collectible_controller.h"
#include "game/utilities/shared_types.h"

namespace game {

class ObjectPooling;

class PlayerController : public engine::Component {
public:
    // The last player to wake.
    static inline engine::Ref<PlayerController> Instance;
    // Animator parameter ids.
    static constexpr int Blend = engine::Animator::StringToHash("Blend");
    static constexpr int Carrying = engine::Animator::StringToHash("Carrying");

    // ---- Movement (scene data) ----
    engine::Ref<engine::Transform> rayPoint;
    engine::LayerMask layerMask;
    // Base walking speed at full stick, in metres per second.
    float velocity = 4.0f;
    // Divides the movement blend; must be above 0.
    float runValue = 4.0f;
    // Fraction of the remaining turn done per frame.
    float desiredRotationSpeed = 0.1f;
    // Dead zone on the squared stick magnitude.
    float allowPlayerRotation = 0.1f;
    float speedUpgradeValue = 0.5f;
    int stackUpgradeValue = 1;
    // Neither turns nor walks while set.
    bool _blockRotationPlayer = false;
    // Constant vertical push, scaled by 0.2 per second.
    float verticalVel = 0.0f;
    float gravity = -9.81f;

    // ---- Looks and reactions (scene data) ----
    engine::Ref<engine::ParticleEffect> angryParticle;
    // Holder of the tutorial arrow above the character.
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::SkinnedMeshRenderer> headMesh;
    engine::Ref<engine::SkinnedMeshRenderer> accessoryMesh;
    engine::Ref<engine::SkinnedMeshRenderer> beardMesh;
    engine::Ref<engine::SkinnedMeshRenderer> chestMesh;
    engine::Ref<engine::SkinnedMeshRenderer> pantsMesh;
    std::vector<engine::Ref<engine::Object>> hoverboards;
    engine::Ref<engine::Object> rewardedHoverboard;
    // Riding does not change the walking speed; kept for a faster ride later.
    float hoverboardBaseSpeed = 4.0f;
    // The "+N" popup, scaled between 0 and 1, and its text.
    engine::Ref<engine::Object> moneyGained;
    engine::Ref<engine::Text> moneyGainText;

    // ---- Carried stack ----
    // The stack operations (the items in hand, the payment icons and the
    // hand-overs) join this section; capacity and the MAX marker live here
    // because upgrades change them.
    engine::Ref<engine::Object> max;
    int stackSize = 5;
    // Bottom first; only the MAX marker cares about stackSize, more may join.
    std::vector<engine::Ref<CollectibleController>> collectiblesList;
    float spaceBetweenItems = 0.4f;
    engine::Ref<engine::Transform> handPoint;
    // Visual only: the buy zone does the debit. At least 4 keep a 0.1 s
    // payment rhythm from relaunching an icon still in flight.
    engine::Template moneyIconTemplate;
    int spawnCount = 4;
    // When set, the stack stays where it is instead of following the hand.
    bool stackMovementCheck = false;

    // The local point above the hand where the next item lands.
    glm::vec3 HandPointPosition() const;
    bool IsPlayerFirstItem() const { return collectiblesList.empty(); }
    // Despite its name, true while the stack HOLDS items: the trash bin
    // relies on exactly this.
    bool IsPlayerHandEmpty() const { return !collectiblesList.empty(); }
    engine::Transform* HandPointTransform() const { return handPoint.get(); }
    // True while below capacity.
    bool PlayerStackCheck() const { return static_cast<int>(collectiblesList.size()) < stackSize; }
    // The top item, now off the stack and back in its pool 0.3 s later; none when empty.
    CollectibleController* TakeCollectibleToTrash();
    // The lowest item of that kind; the rest are laid out again at once.
    CollectibleController* TakeCollectibleToConvertMachine(CollectibleType collectibleType);
    // Flies one payment icon from the character to target.
    void MoneyPayment(engine::Transform& target);
    void AddStackObject(CollectibleController* item);

    // ---- Operations ----
    // Movement blend of this frame; desks treat below 0.1 as standing still.
    float GetBlendValue() const { return blendValue; }
    const std::vector<engine::Ref<engine::Object>>& GetHoverboards() const { return hoverboards; }
    engine::Object* GetRewardedHoverboard() const { return rewardedHoverboard.get(); }
    void SetHoverBoard(bool isTrue);
    void AngryAnimation();
    void StopSleepingWorker() { AngryAnimation(); }
    // Sets the animator bool of that name ("Sit" at the desks).
    void SetAnimation(const std::string& animationName, bool isTrue);

    // Event handlers.
    void UpgradePlayer(UpgradeType upgradeType);
    void SetSkin(SkinTypes type, const engine::Mesh* mesh);
    void MoneyGained(int i);

    // State, for the report and tests.
    int speedLevel() const { return speedLevel_; }
    int stackLevel() const { return stackLevel_; }
    float speedUpgradeAmount() const { return speedUpgrade; }
    float currentVerticalVelocity() const { return verticalVelocity; }
    bool isRiding() const { return isHoverboardOn; }
    float ridingSpeedFactor() const { return hoverboardSpeed; }
    bool isPopupCounting() const { return moneyGaining; }
    int popupTotal() const { return gainedMoneyCount; }
    glm::vec3 desiredMoveDirection() const { return _desiredMoveDirection; }

    static void DeclareFields(engine::FieldTable<PlayerController>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void OnEnabled() override;
    void Start() override;
    void Update() override;
    void OnDisabled() override;
    void LateStep() override;

private:
    int StoredLevel(UpgradeType type);
    int StackSizeAt(int level) const;
    void CreatePaymentIcons();
    engine::Routine JoinStack(CollectibleController* joining);
    engine::Routine ReturnToPool(CollectibleController* leaving);
    void FollowHand();
    void ShowMaxMarker();
    void HideMaxMarker();
    void RelayStack();
    void SetCarrying(bool carrying);

    void CheckUpgrades();
    void ReadStick();
    void InputMagnitude();
    void PlayerMoveAndRotation();
    bool GroundBelow() const;
    bool WallAhead() const;
    float WalkSpeed() const { return velocity + speedUpgrade; }
    engine::SkinnedMeshRenderer* SkinSlot(SkinTypes type) const;
    engine::Routine MoneyPopup(int i);
    void SetPopupText(const std::string& text);
    void ResetPopup();

    engine::Joystick* _joystick = nullptr;
    float _inputX = 0.0f;
    float _inputZ = 0.0f;
    glm::vec3 _desiredMoveDirection{0.0f};
    engine::Ref<engine::Animator> _anim;
    float _speed = 0.0f;
    float speedUpgrade = 0.0f;
    int speedLevel_ = 0;
    int stackLevel_ = 0;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<ObjectPooling> _pooling;
    glm::vec3 _moveVector{0.0f};
    float blendValue = 0.0f;
    float verticalVelocity = 0.0f;
    float hoverboardSpeed = 1.0f;
    bool isHoverboardOn = false;
    int gainedMoneyCount = 0;
    int gainedMoneyCountCurrent = 0;
    bool moneyGaining = false;
};

}  // namespace game
