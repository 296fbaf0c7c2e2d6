/*
 * Turns pay-outs into units on a pile and gives them to the player who stands on it. PayOut adds
 * one unit at a time and, while the pool has bills, sends one to the grid cell marked by the drop
 * point; PickUp empties the pile and launches its bills at the player. Pay-outs, pick-ups and
 * credits each store the sum of moneyCount and inFlight_, from which the next Start lays the pile
 * again. Wake has to run first, as it builds the storage key and notes the cursor's home.
 */
#include "game/managers/money_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/scratch.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"
#include "game/managers/audio_manager.h"
#include "game/managers/ui_manager.h"
#include "game/utilities/events.h"
#include "game/utilities/stored_values.h"

namespace game {

REGISTER_COMPONENT(MoneyManager);

namespace {

// Grid spacing in the drop point's local units. Rows 0 to 3 in columns 0 and 1 make eight bills a
// layer, so 80 visible bills stand ten layers high.
constexpr float kRowStep = 0.75f;
constexpr float kColumnStep = 1.5f;
constexpr float kLayerStep = 0.55f;
constexpr float kLastRow = 3.0f;
constexpr float kLastColumn = 1.0f;

constexpr double kBillInterval = 0.02;
constexpr float kLandingTime = 0.3f;
constexpr float kLandingJump = 2.0f;
constexpr int kLaunchesPerFrame = 15;

constexpr double kGiftLinger = 5.0;
constexpr float kGiftShrink = 0.5f;
constexpr double kGiftGone = 1.0;

engine::Prefs& Store() { return engine::Engine::Current().Get<engine::Prefs>(); }

}  // namespace

void MoneyManager::DeclareFields(engine::FieldTable<MoneyManager>& f)
{
    f("maximumMoneyCount", &MoneyManager::maximumMoneyCount);
    f("id", &MoneyManager::id);
    f("moneyAmount", &MoneyManager::moneyAmount);
    f("dropPoint", &MoneyManager::dropPoint);
    f("isGift", &MoneyManager::isGift);
    f("triggerId", &MoneyManager::triggerId);
    f("arrowTarget", &MoneyManager::arrowTarget);
    f("cameraTarget", &MoneyManager::cameraTarget);
}

// The other methods rely on these checks: the id keeps the storage keys of piles apart, dropPoint
// is used without a null test, and a negative maximum would turn into a huge size in Start's
// reserve.
std::string MoneyManager::Validate() const
{
    if (id.empty()) return "a money pile needs an id";
    if (!dropPoint) return "a money pile needs its dropPoint";
    if (maximumMoneyCount < 0) return "maximumMoneyCount cannot be negative";
    if (moneyAmount < 0.0f) return "moneyAmount cannot be negative";
    return {};
}

engine::Transform* MoneyManager::TargetTransform() const
{
    return arrowTarget ? arrowTarget.get() : &transform();
}

void MoneyManager::Wake()
{
    amountKey_ = id + "_MoneyAmount" + std::to_string(engine().activeScene());
    // Keeps the amount set in the scene, since moneyAmount may change later.
    baseMoney = moneyAmount;
    // The cursor's home is where the scene put the drop point.
    if (dropPoint) dropPointPosition = dropPoint->localPosition();
}

void MoneyManager::Start()
{
    if (!triggerId.empty()) Events::RegisterTutorialElement.Raise(this);
    counter = glm::vec3(0.0f);
    _objectPooling = ObjectPooling::instance;
    // A pile never shows more bills than this, nor holds more than these and
    // the bills in flight: laying them grows neither list.
    moneys.reserve(static_cast<size_t>(maximumMoneyCount));
    transform().ReserveChildren(transform().children().size() + moneys.capacity() + ObjectPooling::kBillsInFlight);

    engine::Prefs& prefs = Store();
    const bool stored = prefs.HasKey(amountKey_);
    const float storedUnits =
        stored ? LoadStoredFloat(prefs, amountKey_, 0.0f, static_cast<float>(kMaxStoredUnits), 0.0f) : 0.0f;
    // Only the presence of the gift key counts, not its value. With the key and 7 stored units,
    // the 7 are laid below; with the key and none, the object goes.
    if (isGift && prefs.HasKey(kGiftKey)) {
        // A gift pick-up cut short leaves its uncredited units stored: lay
        // them like any pile's; otherwise the gift is gone for good.
        if (storedUnits <= 0.0f) {
            removing_ = true;
            engine::Destroy(&object());
            return;
        }
    } else if (isGift) {
        // The gift is not stored when laid, so one that nobody touched is laid afresh at the next
        // start.
        LayAtOnce(moneyAmount);
    }
    if (stored) LayAtOnce(storedUnits);
    else prefs.SetFloat(amountKey_, 0.0f);
}

void MoneyManager::TriggerStay(engine::Collider& other)
{
    // This can be called again while the player stays on the pile, so isMoneyTaken admits one
    // pick-up at a time. It is set before the routine starts because PickUp itself clears it.
    if (isMoneyTaken || removing_ || !other.GetComponent<PlayerController>()) return;
    isMoneyTaken = true;
    StartRoutine(PickUp(&other.transform()));
}

engine::Routine MoneyManager::MoneyEarned(engine::Transform& spawnPoint)
{
    return PayOut(this, &spawnPoint, std::nullopt);
}

engine::Routine MoneyManager::MoneyEarned(engine::Transform& spawnPoint, float amount)
{
    return PayOut(this, &spawnPoint, amount);
}

// Static, holding the pile by a weak handle: the routine runs on the paying
// component and may outlive the pile.
engine::Routine MoneyManager::PayOut(MoneyManager* payingPile, engine::Transform* spawn, std::optional<float> amount)
{
    const engine::Ref<MoneyManager> pile(payingPile);
    const engine::Ref<engine::Transform> spawnPoint(spawn);
    // The limit is worked out anew for every unit, so a changed multiplier, or a changed
    // moneyAmount when no amount was given, takes effect midway. A limit of 2.5 lays three units.
    // The handle is tested again after each wait.
    for (int i = 0; pile && static_cast<float>(i) < pile->PayOutUnits(amount.value_or(pile->moneyAmount)); ++i) {
        pile->LayPaidUnit(spawnPoint ? spawnPoint->position() : pile->transform().position());
        co_await engine::WaitSeconds(kBillInterval);
    }
    if (pile) pile->StoreAmount();
}

// The multiplier adds to the base amount: 10 units with multiplier 2 pay 30, and with 0 or no
// UIManager they pay 10.
float MoneyManager::PayOutUnits(float amount) const
{
    const UIManager* ui = UIManager::Instance.get();
    const int multiplier = ui ? ui->GetMultiplier() : 0;
    return amount + amount * static_cast<float>(multiplier);
}

// Units past the visible limit, or past the bills the pool has, are counted
// without a bill.
void MoneyManager::LayAtOnce(float amount)
{
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0.0f)) return;
    // Clamped before the conversion to int, which could not hold an arbitrarily large float.
    // Fractions round up: 12.3 gives 13 units.
    const int units = static_cast<int>(std::ceil(std::clamp(amount, 0.0f, static_cast<float>(kMaxStoredUnits))));
    moneyCount += units;
    // With a maximum of 80 and 75 bills lying, 10 units add 5 bills, while moneyCount has already
    // grown by all 10.
    const int bills = std::min(units, std::max(0, maximumMoneyCount - visibleBills()));
    for (int i = 0; i < bills; ++i) {
        MoneyAnimation* bill = TakeBill();
        if (!bill) return;
        PlaceAtDropPoint(bill->transform());
        GridStep();
        moneys.emplace_back(bill);
    }
}

// Placed in the pile's own space: a pile drawn at scale 0 (a stand still to
// grow in) lays its bills on the grid all the same, and they grow in with it.
void MoneyManager::PlaceAtDropPoint(engine::Transform& bill) const
{
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // Climbs from the drop point towards the pile, applying each transform's scale, rotation and
    // offset in turn. The pile's own transform is left out, so its scale cannot collapse the
    // result. Ending on null means the pile is not among the ancestors.
    const engine::Transform* t = dropPoint.get();
    for (; t && t != &transform(); t = t->parent()) {
        position = t->localPosition() + t->localRotation() * (t->localScale() * position);
        rotation = t->localRotation() * rotation;
    }
    if (!t) {
        // A drop point outside the pile: its pose in the world is all there is.
        bill.SetPosition(dropPoint->position());
        bill.SetRotation(dropPoint->rotation());
        bill.SetParent(&transform(), true);
        return;
    }
    bill.SetParent(&transform(), false);
    bill.SetLocalPosition(position);
    bill.SetLocalRotation(rotation);
}

// The unit counts even when no bill is free; the cursor then stays where it is. With a bill, the
// current cell is taken as the target before GridStep moves on to the next.
void MoneyManager::LayPaidUnit(const glm::vec3& from)
{
    ++moneyCount;
    ++paidOut_;
    if (MoneyAnimation* bill = TakeBill()) {
        bill->transform().SetPosition(from);
        bill->transform().SetParent(&transform(), true);
        SendBill(*bill, dropPoint->position());
        GridStep();
    }
    // Stored after every unit, so a pay-out cut short loses nothing.
    StoreAmount();
}

void MoneyManager::SendBill(MoneyAnimation& bill, const glm::vec3& target)
{
    // With 80 bills listed and a maximum of 80, the next bill still flies but is not listed, and
    // goes back to the pool on landing. Its unit stays in moneyCount and is paid at pick-up
    // without a bill.
    const bool vanish = static_cast<int>(moneys.size()) >= maximumMoneyCount;
    if (!vanish) moneys.emplace_back(&bill);
    engine::Transform& t = bill.transform();
    engine::LocalRotateTo(t, glm::vec3(0.0f), kLandingTime);
    // The bill may be destroyed during the jump, so the callback holds it by a weak handle.
    engine::JumpTo(t, target, kLandingJump, 1, kLandingTime).OnComplete([landed = engine::Ref<MoneyAnimation>(&bill), vanish] {
        if (!landed) return;
        if (ObjectPooling* pool = ObjectPooling::instance.get()) landed->transform().SetParent(&pool->transform(), true);
        if (!vanish) return;
        landed->Park();
        landed->Rejoin();
    });
}

// Null means there is no bill to show, and both callers accept that.
MoneyAnimation* MoneyManager::TakeBill()
{
    return _objectPooling ? TakeFirst(_objectPooling->moneyAnimationList) : nullptr;
}

// Moves the drop point by relative steps, so counter and position must stay in step. From home,
// three calls reach z + 2.25; the fourth goes to x + 1.5 with z back at home; the eighth returns
// to the first column and row, 0.55 higher.
void MoneyManager::GridStep()
{
    glm::vec3 p = dropPoint->localPosition();
    if (counter.z < kLastRow) {
        counter.z += 1.0f;
        p.z += kRowStep;
    } else if (counter.x < kLastColumn) {
        p = {p.x + kColumnStep, p.y, p.z - kRowStep * counter.z};
        counter.x += 1.0f;
        counter.z = 0.0f;
    } else {
        p = {p.x - kColumnStep * counter.x, p.y + kLayerStep, p.z - kRowStep * counter.z};
        counter.y += 1.0f;
        counter.x = 0.0f;
        counter.z = 0.0f;
    }
    dropPoint->SetLocalPosition(p);
}

// Resets both halves of the cursor; resetting one alone would shift every later cell.
void MoneyManager::HomeCursor()
{
    counter = glm::vec3(0.0f);
    dropPoint->SetLocalPosition(dropPointPosition);
}

void MoneyManager::StoreAmount() { Store().SetFloat(amountKey_, static_cast<float>(UncreditedUnits())); }

void MoneyManager::BillCredited()
{
    inFlight_ = std::max(0, inFlight_ - 1);
    StoreAmount();
}

// Takes the whole pile at once, then spreads the launches over frames. The cursor goes home and
// the bills are copied out first, because a pay-out may lay new ones on the emptied grid while the
// old ones are still leaving.
engine::Routine MoneyManager::PickUp(engine::Transform* playerTransform)
{
    const engine::Ref<engine::Transform> player(playerTransform);
    HomeCursor();
    engine::Scratch<engine::Ref<MoneyAnimation>> flying;
    flying->assign(moneys.begin(), moneys.end());
    if (!triggerId.empty()) Events::TutorialEvent.Raise(triggerId);

    const int billed = static_cast<int>(flying->size());
    // Units without a bill are credited at once. With 100 units and 80 bills, 20 go to the wallet
    // here and 80 follow by flight.
    const int unbilled = std::max(0, moneyCount - billed);
    if (unbilled > 0) Events::AddCollectibleEvent.Raise(CollectibleType::Money, unbilled);
    // Exactly the units collected now leave the count: a pay-out laying bills
    // during the launches keeps its own.
    const int collected = unbilled + billed;
    moneyCount -= collected;
    // Billed units move from moneyCount to inFlight_ before the amount is stored, so in the same
    // example the store goes from 100 to 80, and then down by one as each bill is credited.
    inFlight_ += billed;
    moneys.clear();
    if (isGift) Store().SetInt(kGiftKey, 0);
    StoreAmount();

    // Newest bills leave first. With 40 bills, the frames launch 10, 15 and 15, since the routine
    // pauses at indexes 30, 15 and 0. The sound comes with the last bill.
    for (int i = billed - 1; i >= 0; --i) {
        if (i == 0 && AudioManager::Instance) AudioManager::Instance->Cash();
        Launch((*flying)[static_cast<size_t>(i)], player.get());
        if (i % kLaunchesPerFrame == 0) co_await engine::NextFrame();
    }
    if (collected > 0) Events::MoneyGainingEvent.Raise(collected);
    isMoneyTaken = false;
    // removing_ stays set, so TriggerStay starts no further pick-up while the gift lingers and
    // shrinks.
    if (isGift && !removing_) {
        removing_ = true;
        StartRoutine(RemoveGift());
    }
}

void MoneyManager::Launch(engine::Ref<MoneyAnimation>& bill, engine::Transform* player)
{
    if (bill) {
        bill->MoneyCollectedAnimation(player, this);
        return;
    }
    // A bill destroyed under the pile still pays its unit.
    Events::AddCollectibleEvent.Raise(CollectibleType::Money, 1);
    BillCredited();
}

engine::Routine MoneyManager::RemoveGift()
{
    co_await engine::WaitSeconds(kGiftLinger);
    engine::ScaleTo(transform(), glm::vec3(0.0f), kGiftShrink);
    // This wait outlasts the half-second shrink, so the object is destroyed after the scaling has
    // had time to end.
    co_await engine::WaitSeconds(kGiftGone);
    engine::KillTweensOf(&transform());
    engine::Destroy(&object());
}

}  // namespace game
