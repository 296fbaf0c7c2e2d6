/*
 * Moves the offer zones between spawn points with routines. Opening starts the money zones and
 * launches RewardedSequence, which starts the others one by one. Place picks a point and launches
 * a Stay, and Stay ends by calling Place again, which keeps a zone cycling. The routines share
 * rewardedTrasforms as the pool of free points: ChoosePoint takes one out and Stay puts it back.
 */
#include "game/systems/offers/rewarded_randomize.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"
#include "game/controllers/player_controller.h"

namespace game {

REGISTER_COMPONENT(RewardedRandomize);

void RewardedRandomize::DeclareFields(engine::FieldTable<RewardedRandomize>& f)
{
    f("duration", &RewardedRandomize::duration);
    f("rewardedObjects", &RewardedRandomize::rewardedObjects);
    f("moneyObjects", &RewardedRandomize::moneyObjects);
    f("rewardedTrasforms", &RewardedRandomize::rewardedTrasforms);
    f("waitPos", &RewardedRandomize::waitPos);
}

std::string RewardedRandomize::Validate() const
{
    return moneyObjects.size() < 2 ? "the offer cycle needs two money zones in moneyObjects" : std::string();
}

void RewardedRandomize::Wake() { instance.Reset(this); }

void RewardedRandomize::Start() { StartRoutine(Opening(this)); }

void RewardedRandomize::ListAdd(engine::Object* zone) { rewardedObjects.emplace_back(zone); }

engine::Routine RewardedRandomize::Opening(RewardedRandomize* cycle)
{
    co_await engine::WaitSeconds(kFirstMoney);
    cycle->Place({0, {}});
    co_await engine::WaitSeconds(kStagger);
    cycle->StartRoutine(RewardedSequence(cycle));
    co_await engine::WaitSeconds(kStagger);
    cycle->Place({1, {}});
}

// Reads the list's length each round, so a zone added before its turn joins.
engine::Routine RewardedRandomize::RewardedSequence(RewardedRandomize* cycle)
{
    for (size_t i = 0; i < cycle->rewardedObjects.size(); ++i) {
        // Place does not wait for the stay to end. With stays of 20 s and a new zone every 15 s,
        // several zones are out at once and each needs its own point.
        cycle->Place({-1, cycle->rewardedObjects[i]});
        co_await engine::WaitSeconds(kBetweenRewarded);
    }
}

engine::Object* RewardedRandomize::ZoneOf(const Slot& slot) const
{
    // A negative index means the slot carries its zone itself. An index past the list gives null,
    // and Place then starts nothing.
    if (slot.moneyIndex < 0) return slot.zone.get();
    const auto index = static_cast<size_t>(slot.moneyIndex);
    return index < moneyObjects.size() ? moneyObjects[index].get() : nullptr;
}

void RewardedRandomize::Place(const Slot& slot)
{
    // Tested before ChoosePoint, which takes a point out of the list: a zone that no longer exists
    // must not use one up. The slot's cycle ends here.
    if (!ZoneOf(slot)) return;
    engine::Transform* point = ChoosePoint();
    StartRoutine(Stay(this, slot, engine::Ref<engine::Transform>(point)));
}

// The nearest listed point within reach, a later one winning a tie; else this
// object's own place, which joins the list once a zone leaves it.
engine::Transform* RewardedRandomize::ChoosePoint()
{
    // The limit starts at the reach and shrinks with each hit, so a point exactly 500 away still
    // counts and one at 501 does not. Without a player no point is tried and this object's own
    // place is used.
    float best = kSearchRadius;
    engine::Transform* target = &transform();
    const PlayerController* player = PlayerController::Instance.get();
    if (player) {
        const glm::vec3 at = player->transform().position();
        for (const auto& point : rewardedTrasforms) {
            if (!point) continue;
            const float d = glm::distance(point->position(), at);
            if (d <= best) {
                best = d;
                target = point.get();
            }
        }
    }
    const auto listed = std::find(rewardedTrasforms.begin(), rewardedTrasforms.end(), target);
    if (listed != rewardedTrasforms.end()) rewardedTrasforms.erase(listed);
    return target;
}

// The slot is taken by value because a coroutine keeps its parameters across waits, while a
// reference to the temporary given to Place would dangle.
engine::Routine RewardedRandomize::Stay(RewardedRandomize* cycle, Slot slot, engine::Ref<engine::Transform> point)
{
    const engine::Ref<engine::Object> zone(cycle->ZoneOf(slot));
    if (!zone || !point) co_return;
    engine::Transform& place = zone->transform();
    // Shrunk before it is moved, so the zone does not flash at full size on the new point.
    place.SetLocalScale(glm::vec3(0.0f));
    place.SetPosition(point->position());
    engine::ScaleTo(place, 1.0f, kPopTime).SetEase(engine::Ease::OutBounce);
    co_await engine::WaitSeconds(cycle->duration);
    // The zone can be destroyed during a wait, so it is tested again before each use; after the
    // last wait Place makes that test.
    if (!zone) co_return;
    engine::ScaleTo(zone->transform(), 0.0f, kPopTime).SetEase(engine::Ease::OutBounce);
    // The point is free as soon as the zone begins to shrink, so another zone may take it during
    // the 0.3 s pop.
    cycle->rewardedTrasforms.push_back(point);
    co_await engine::WaitSeconds(kPopTime);
    if (!zone) co_return;
    zone->transform().SetPosition(cycle->waitPos);
    co_await engine::WaitSeconds(kParkedFor);
    // With the default stay, a round lasts 20 + 0.3 + 5 = 25.3 s before the zone is placed again.
    cycle->Place(slot);
}

}  // namespace game
