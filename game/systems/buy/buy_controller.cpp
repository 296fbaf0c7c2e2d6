/*
 * Takes money from the wallet in per-frame chunks until a zone's price is met, then reveals what
 * the zone sells. The fill bar hands each visit a number, and the payment and effect routines run
 * only while that number is current, so leaving the pad ends both. The paid amount is stored after
 * each payment and read back on waking, where a fully paid zone goes straight to its opened look.
 * The state guards the triggers: once unlocking begins, entering or leaving no longer changes
 * anything.
 */
#include "game/systems/buy/buy_controller.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/collectible_ui_controller.h"
#include "game/controllers/player_controller.h"
#include "game/controllers/rate_us_controller.h"
#include "game/controllers/rate_us_request.h"
#include "game/managers/audio_manager.h"
#include "game/systems/buy/buy_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"
#include "game/vibration.h"

namespace game {

// After every other part of the scene: a bought zone runs its bought actions
// in its wake, and what they reach (stations, the HUD's panels, the rating
// prompt, the menu icons' listeners) is then awake as during play.
REGISTER_COMPONENT_ORDERED(BuyController, 100);

namespace {

// A visit pays off the remainder in about this many chunks.
constexpr int kChunksPerPrice = 50;
// Below a chunk, a visit pays a tenth of the balance at a time.
constexpr int kBalanceShare = 10;
constexpr float kPopInScale = 0.01f;
constexpr float kPopInTime = 0.75f;
constexpr double kEffectInterval = 0.1;
constexpr float kPadShrinkTime = 0.4f;
// Counted from the last payment, the sold object appears at 0.3 s and the bought actions run at
// 0.3 + 0.1 = 0.4 s, about when the pad's 0.4 s shrink ends. Changing one of these times means
// checking the others.
constexpr double kBeforeUnlocked = 0.3;
constexpr double kBeforeActions = 0.1;
constexpr double kBeforeOpening = 0.4;
constexpr int kMediumPulse = 1;

CollectibleUIController* Wallet() { return CollectibleUIController::instance.get(); }

}  // namespace

void BuyController::DeclareFields(engine::FieldTable<BuyController>& f)
{
    f("BuyControllerID", &BuyController::BuyControllerID);
    f("buyPrice", &BuyController::buyPrice);
    f("priceText", &BuyController::priceText);
    f("boughtEvents", &BuyController::boughtEvents);
    f("_sliderLoad", &BuyController::_sliderLoad);
    f("slider", &BuyController::slider);
    f("weeklyQuestSo", &BuyController::weeklyQuestSo);
    f("triggerId", &BuyController::triggerId);
    f("arrowTarget", &BuyController::arrowTarget);
    f("cameraTarget", &BuyController::cameraTarget);
}

void BuyController::DeclareMethods(engine::MethodTable<BuyController>& m)
{
    m("ShowMechanicEvent", &BuyController::ShowMechanicEvent);
    m("ShowRateUs", &BuyController::ShowRateUs);
}

std::string BuyController::Validate() const
{
    // A price of 0 would make bought() true with nothing paid, and the zone would open as soon as
    // it wakes.
    if (buyPrice < 1) return "buyPrice must be at least 1";
    if (transform().childCount() < 2) return "a buy zone needs its pad (child 0) and what it opens (child 1)";
    if (!slider || !_sliderLoad || !priceText) return "a buy zone needs slider, _sliderLoad and priceText";
    return {};
}

int BuyController::PaymentChunk(int remaining, int balance)
{
    // With 5000 left the chunk is 5000 / 50 = 100; a balance of 60 cannot cover it, so the visit
    // pays 60 / 10 = 6 at a time. Below 50 left the division would give 0, hence the fixed 1.
    if (remaining < kChunksPerPrice) return 1;
    const int chunk = remaining / kChunksPerPrice;
    if (balance >= chunk) return chunk;
    // A balance below ten would give 0: pay 1 a frame instead.
    return std::max(1, balance / kBalanceShare);
}

void BuyController::Wake()
{
    fill_.slider = slider;
    _sliderLoad->SetMaxValue(static_cast<float>(buyPrice));
    buyControllerKey = Key();
    auto& prefs = engine().Get<engine::Prefs>();
    if (prefs.HasKey(buyControllerKey)) _price = LoadStoredInt(prefs, buyControllerKey, 0, buyPrice, 0);
    // A paid zone skips the pop-in and the progress display. Its bought actions run again on each
    // such wake, so they must be fit to repeat in every session.
    if (bought()) {
        ShowBought();
        return;
    }
    transform().SetLocalScale(glm::vec3(kPopInScale));
    engine::ScaleTo(transform(), 1.0f, kPopInTime).SetEase(engine::Ease::OutBounce);
    ShowProgress();
}

std::string BuyController::Key() const
{
    // Zone 5 of scene 2 gives "BuyControllerID:2-5". The scene is part of the key because zone
    // numbers are child indexes and repeat between scenes. Moving a zone among its siblings
    // changes its key, and with it the stored payment it finds.
    return kKeyPrefix + std::to_string(engine().activeScene()) + "-" + std::to_string(BuyControllerID);
}

void BuyController::Start()
{
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
}

void BuyController::ShowBought()
{
    // Set here as well as in Opened, so that the triggers also ignore a zone that woke already
    // bought.
    state_ = BuyState::Bought;
    if (engine::Object* pad = Pad()) pad->SetActive(false);
    if (engine::Object* unlocked = Unlocked()) unlocked->SetActive(true);
    boughtEvents.Run();
}

void BuyController::ShowRateUs()
{
    if (RateUsController::instance) RateUsController::instance->ShowRateUs();
    else engine().Get<RateUsRequest>().Ask();
}

void BuyController::ShowMechanicEvent(std::string mechanicName) { Events::ShowMechanicEvent.Raise(mechanicName); }

void BuyController::TriggerEnter(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    // Stepping on the pad during the opening must not start another fill; the matching test in
    // TriggerExit keeps a player who walks off from putting the state back to Idle.
    if (state_ == BuyState::Unlocking || state_ == BuyState::Bought) return;
    state_ = BuyState::Filling;
    // The callback gets the number of the visit that filled the bar, and Payment checks it each
    // frame to learn whether that visit still holds.
    fill_.Enter(*this, [this](int visit) { StartRoutine(Payment(this, visit)); });
}

void BuyController::TriggerExit(engine::Collider& other)
{
    if (!other.object().GetComponent<PlayerController>()) return;
    if (state_ == BuyState::Unlocking || state_ == BuyState::Bought) return;
    state_ = BuyState::Idle;
    fill_.Leave(*this);
}

// The cap keeps the paid amount from passing the price: at a price of 105 the chunk is 2, and
// after 104 only 1 is due.
int BuyController::Due(int chunk) const { return std::min(chunk, buyPrice - _price); }

bool BuyController::CanPay(int chunk) const
{
    const CollectibleUIController* wallet = Wallet();
    // The wallet is asked for the capped amount, so a last payment smaller than the chunk goes
    // through on a balance that could not cover a whole chunk.
    return _price < buyPrice && wallet && wallet->CheckMoneyAvailable(Due(chunk));
}

void BuyController::Pay(int amount)
{
    Events::AddCollectibleEvent.Raise(CollectibleType::Money, -amount);
    _price += amount;
    // Stored with each payment rather than at the end of the visit, so a visit broken off halfway
    // keeps what it has paid.
    engine().Get<engine::Prefs>().SetInt(buyControllerKey, _price);
    ShowProgress();
}

void BuyController::ShowProgress()
{
    priceText->SetText(std::to_string(std::max(0, buyPrice - _price)));
    _sliderLoad->SetValue(static_cast<float>(_price));
}

engine::Routine BuyController::Payment(BuyController* zone, int visit)
{
    zone->state_ = BuyState::Paying;
    const CollectibleUIController* wallet = Wallet();
    // Fixed for the whole visit; a later visit works out its own.
    const int chunk = PaymentChunk(zone->buyPrice - zone->_price, wallet ? wallet->TotalMoney() : 0);
    // The effects get the same chunk, so their CanPay test matches the payment's and they fall
    // silent while the wallet is short.
    zone->StartRoutine(PaymentEffects(zone, visit, chunk));
    while (zone->fill_.IsCurrent(visit)) {
        if (zone->CanPay(chunk)) {
            zone->Pay(zone->Due(chunk));
            if (zone->bought()) {
                co_await Opened(zone);
                co_return;
            }
        }
        // Reached after a payment and also when the wallet is short, so at most one chunk goes per
        // frame and a short wallet does not end the visit: paying resumes once money comes in.
        co_await engine::NextFrame();
    }
}

engine::Routine BuyController::PaymentEffects(BuyController* zone, int visit, int chunk)
{
    while (zone->fill_.IsCurrent(visit)) {
        if (zone->CanPay(chunk)) {
            Vibration::Vibrate(kMediumPulse);
            if (PlayerController* player = PlayerController::Instance.get()) player->MoneyPayment(zone->transform());
        }
        co_await engine::WaitSeconds(kEffectInterval);
    }
}

engine::Routine BuyController::Opened(BuyController* zone)
{
    // Must come before the wait below: from here on a player leaving the pad cannot reset the
    // state.
    zone->state_ = BuyState::Unlocking;
    zone->priceText->SetText("0");
    // Runs beside this routine rather than being awaited, so its delays and the 0.4 s wait below
    // are counted from the same moment.
    zone->StartRoutine(Unlock(zone));
    // Draining starts a new visit, which also ends the payment effects.
    zone->fill_.Leave(*zone);
    if (!zone->triggerId.empty()) Events::TutorialEvent.Raise(zone->triggerId);
    co_await engine::WaitSeconds(kBeforeOpening);
    if (BuyManager* manager = BuyManager::Instance.get()) manager->PlayOpening(zone->transform().position());
    if (zone->weeklyQuestSo) Events::WeeklyQuestUpdateEvent.Raise(zone->weeklyQuestSo, 1);
    zone->state_ = BuyState::Bought;
}

engine::Routine BuyController::Unlock(BuyController* zone)
{
    if (AudioManager* audio = AudioManager::Instance.get()) audio->NewArea();
    if (engine::Object* pad = zone->Pad())
        engine::ScaleTo(pad->transform(), 0.0f, kPadShrinkTime).SetEase(engine::Ease::InBack);
    co_await engine::WaitSeconds(kBeforeUnlocked);
    if (engine::Object* unlocked = zone->Unlocked()) unlocked->SetActive(true);
    co_await engine::WaitSeconds(kBeforeActions);
    zone->boughtEvents.Run();
    // Hidden only now, since the shrink needs the pad visible while it plays.
    if (engine::Object* pad = zone->Pad()) pad->SetActive(false);
}

engine::Object* BuyController::Pad() const
{
    const auto& children = transform().children();
    return children.empty() ? nullptr : &children[0]->object();
}

engine::Object* BuyController::Unlocked() const
{
    const auto& children = transform().children();
    return children.size() < 2 ? nullptr : &children[1]->object();
}

}  // namespace game
