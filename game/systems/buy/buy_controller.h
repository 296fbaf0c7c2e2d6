#pragma once
// A buy zone: standing on its pad fills a bar, then money goes from the
// wallet into the zone in chunks until the price is paid; the zone then opens
// what it sells (child 1), its pad (child 0) shrinks away and its scene
// actions run. What was paid is stored per zone, so a zone can be paid over
// several visits and stays bought after a restart.
#include <string>

#include "engine/cameras/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_actions.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/systems/zones/slider_fill_zone.h"
#include "game/utilities/shared_types.h"

namespace game {

enum class BuyState { Idle, Filling, Paying, Unlocking, Bought };

class BuyController : public engine::Component, public ITutorialElement {
public:
    static constexpr const char* kKeyPrefix = "BuyControllerID:";

    // Set by the manager from the zone's child index.
    int BuyControllerID = 0;
    int buyPrice = 0;
    engine::Ref<engine::Text> priceText;
    engine::SceneActions boughtEvents;
    // Payment progress, 0 to buyPrice.
    engine::Ref<engine::Slider> _sliderLoad;
    // The stand-to-start bar, 0 to 1.
    engine::Ref<engine::Slider> slider;
    const WeeklyQuestSO* weeklyQuestSo = nullptr;
    int _price = 0;
    std::string buyControllerKey;
    std::string triggerId;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraTarget;

    // The money one payment takes for a visit that starts with `remaining`
    // left to pay and `balance` in the wallet: never 0.
    static int PaymentChunk(int remaining, int balance);

    std::string TriggerId() const override { return triggerId; }
    engine::Transform* TargetTransform() const override { return arrowTarget.get(); }
    engine::VirtualCamera* CameraUse() const override { return cameraTarget.get(); }

    // Bound in scene actions.
    void ShowMechanicEvent(std::string mechanicName);
    // Opens the rating prompt, or the first to wake when none has woken yet.
    void ShowRateUs();

    // "BuyControllerID:" + build index + "-" + zone number, also before the zone wakes.
    std::string Key() const;
    BuyState state() const { return state_; }
    bool bought() const { return _price >= buyPrice; }

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

    static void DeclareFields(engine::FieldTable<BuyController>& f);
    static void DeclareMethods(engine::MethodTable<BuyController>& m);
    std::string Validate() const override;

protected:
    void Wake() override;
    void Start() override;

private:
    static engine::Routine Payment(BuyController* zone, int visit);
    static engine::Routine PaymentEffects(BuyController* zone, int visit, int chunk);
    static engine::Routine Unlock(BuyController* zone);
    static engine::Routine Opened(BuyController* zone);

    // What the next payment takes: the chunk, capped at what remains.
    int Due(int chunk) const;
    bool CanPay(int chunk) const;
    void Pay(int amount);
    void ShowProgress();
    void ShowBought();
    engine::Object* Pad() const;
    engine::Object* Unlocked() const;

    SliderFillZone fill_;
    BuyState state_ = BuyState::Idle;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::BuyState> {
    static constexpr std::array names{"Idle", "Filling", "Paying", "Unlocking", "Bought"};
};
}  // namespace engine
