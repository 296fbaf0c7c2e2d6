#pragma once
// A money pile beside one service point. Pay-outs lay pooled bills on a grid
// of stacks; the player standing on the pile collects them all. The units
// lying on the pile (and those still flying to the player) are kept in the
// preferences store, so a pile comes back after a restart.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/cameras/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "game/money_animation.h"
#include "game/systems/object_pooling.h"
#include "game/utilities/shared_types.h"

namespace game {

class MoneyManager : public engine::Component, public ITutorialElement {
public:
    // Present once the gift pile has been picked up.
    static constexpr const char* kGiftKey = "Gift";

    int maximumMoneyCount = 80;
    std::string id;
    // Units per pay-out; service points change it between pay-outs.
    float moneyAmount = 0.0f;
    engine::Ref<engine::Transform> dropPoint;
    // Landing cursor on the grid: x column (0, 1), y layers begun, z row (0..3).
    glm::vec3 counter{0.0f};
    // The cursor's home: the drop point's local position in the scene.
    glm::vec3 dropPointPosition{0.0f};
    // Bills lying visible on the pile, oldest first.
    std::vector<engine::Ref<MoneyAnimation>> moneys;
    bool isMoneyTaken = false;
    bool isGift = false;
    // Units lying on the pile, with a bill or not.
    int moneyCount = 0;
    float baseMoney = 0.0f;
    engine::Ref<ObjectPooling> _objectPooling;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;

    // The pay-out routine; the paying service point runs it as its own, so it
    // stops with that component.
    engine::Routine MoneyEarned(engine::Transform& spawnPoint);
    // A pay-out of its own `amount`, whatever moneyAmount becomes meanwhile,
    // for piles that several payers share.
    engine::Routine MoneyEarned(engine::Transform& spawnPoint, float amount);

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override;
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    // The preference key of the stored amount, e.g. "register_MoneyAmount1";
    // made once when the pile wakes.
    const std::string& AmountKey() const { return amountKey_; }
    // Units that belong to the pile and are not in the wallet yet: on the
    // pile or flying to the player. This is what the store holds.
    int UncreditedUnits() const { return moneyCount + inFlight_; }
    int visibleBills() const { return static_cast<int>(moneys.size()); }
    // Units paid out onto the pile during this run (restored ones not counted).
    int paidOut() const { return paidOut_; }
    // A flying bill of this pile has credited its unit.
    void BillCredited();

    void TriggerStay(engine::Collider& other) override;

    static void DeclareFields(engine::FieldTable<MoneyManager>& f);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    // Without an amount, moneyAmount is read at every unit.
    static engine::Routine PayOut(MoneyManager* payingPile, engine::Transform* spawn, std::optional<float> amount);
    engine::Routine PickUp(engine::Transform* playerTransform);
    engine::Routine RemoveGift();

    float PayOutUnits(float amount) const;
    void LayAtOnce(float amount);
    // Puts a bill under the pile where the drop point is now.
    void PlaceAtDropPoint(engine::Transform& bill) const;
    void LayPaidUnit(const glm::vec3& from);
    void SendBill(MoneyAnimation& bill, const glm::vec3& target);
    void Launch(engine::Ref<MoneyAnimation>& bill, engine::Transform* player);
    MoneyAnimation* TakeBill();
    void GridStep();
    void HomeCursor();
    void StoreAmount();

    std::string amountKey_;
    int inFlight_ = 0;
    int paidOut_ = 0;
    bool removing_ = false;
};

}  // namespace game
