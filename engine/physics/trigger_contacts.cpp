/*
 * Compares this step's overlapping pairs with the last step's and tells the components on both
 * objects what began, went on or ended. Update queues all events first, stores the new pairs and
 * only then dispatches, so handlers see the current state. Handlers must not call Update, which
 * would clear the queue while Dispatch walks it.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace engine {

void TriggerContacts::Update(std::vector<TriggerPair>& overlapping)
{
    events_.clear();
    auto before = pairs_.begin();
    auto now = overlapping.begin();
    while (before != pairs_.end() || now != overlapping.end()) {
        // Merges two sorted lists. With (1,5) and (2,5) before and (2,5) and (3,5) now, it queues
        // an exit, a stay and an enter, in that order.
        if (now == overlapping.end() || (before != pairs_.end() && *before < *now)) {
            Queue(Kind::Exit, *before++);
        } else if (before == pairs_.end() || *now < *before) {
            Queue(Kind::Enter, *now++);
        } else {
            Queue(Kind::Stay, *now++);
            ++before;
        }
    }
    pairs_.swap(overlapping);
    Dispatch();
}

void TriggerContacts::Forget(const Collider& collider)
{
    ++forgets_;
    // Erasing keeps the remaining pairs sorted, which the binary search in Holds relies on.
    std::erase_if(pairs_, [&](const TriggerPair& p) { return p.trigger == &collider || p.body == &collider; });
}

void TriggerContacts::Queue(Kind kind, const TriggerPair& pair)
{
    events_.push_back({kind, pair, Ref<Collider>(pair.trigger), Ref<Collider>(pair.body)});
}

// Handlers may enable, disable or destroy anything, so every event is checked
// again right before each call.
bool TriggerContacts::StillHolds(const Event& event) const
{
    if (!event.trigger || !event.body) return false;
    // An ended pair is no longer in pairs_, so the registration numbers show whether both
    // colliders are still the ones that overlapped.
    if (event.kind == Kind::Exit)
        return event.trigger->isLive() && event.body->isLive() &&
               event.trigger->registration_ == event.pair.triggerOrder &&
               event.body->registration_ == event.pair.bodyOrder;
    return forgets_ == forgetsAtDispatch_ || Holds(event.pair);
}

void TriggerContacts::Dispatch()
{
    forgetsAtDispatch_ = forgets_;
    for (const Event& event : events_) {
        if (!StillHolds(event)) continue;
        Tell(event, event.trigger->object(), *event.body);
        if (!StillHolds(event)) continue;
        Tell(event, event.body->object(), *event.trigger);
    }
}

void TriggerContacts::Tell(const Event& event, Object& receiver, Collider& other)
{
    // Plain pointers are enough: a component destroyed by a handler stops
    // being live at once, and its memory is kept until the frame has ended.
    receivers_.clear();
    // Iterates over a copy, since a handler may change the object's component list.
    for (const auto& component : receiver.components()) receivers_.push_back(component.get());
    for (Component* c : receivers_) {
        if (!StillHolds(event)) return;
        if (!c->isLive()) continue;
        switch (event.kind) {
        case Kind::Enter: c->TriggerEnter(other); break;
        case Kind::Stay: c->TriggerStay(other); break;
        case Kind::Exit: c->TriggerExit(other); break;
        }
    }
}

}  // namespace engine
