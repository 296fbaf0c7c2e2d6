#pragma once
// Which trigger volumes overlap which bodies, step to step, and telling both
// sides about it. A pair whose volume or body stops being live is dropped
// without an exit; it enters again once both are live and overlapping.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider;
class Component;
class Object;

struct TriggerPair {
    Collider* trigger = nullptr;
    Collider* body = nullptr;
    // Registration numbers: they order the pairs and tell a re-registered collider apart.
    uint64_t triggerOrder = 0;
    uint64_t bodyOrder = 0;

    bool operator<(const TriggerPair& other) const
    {
        return triggerOrder != other.triggerOrder ? triggerOrder < other.triggerOrder : bodyOrder < other.bodyOrder;
    }
    bool operator==(const TriggerPair& other) const
    {
        return triggerOrder == other.triggerOrder && bodyOrder == other.bodyOrder;
    }
};

class TriggerContacts {
public:
    // overlapping: this step's pairs, sorted. Sends enter, stay and exit.
    void Update(std::vector<TriggerPair>& overlapping);
    // The collider stopped being live: its pairs go without an exit.
    void Forget(const Collider& collider);
    // Whether the pair overlapped at the last update and both stayed live.
    bool Holds(const TriggerPair& pair) const { return std::binary_search(pairs_.begin(), pairs_.end(), pair); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        TriggerPair pair;
        Ref<Collider> trigger;
        Ref<Collider> body;
    };

    void Queue(Kind kind, const TriggerPair& pair);
    void Dispatch();
    bool StillHolds(const Event& event) const;
    void Tell(const Event& event, Object& receiver, Collider& other);

    std::vector<TriggerPair> pairs_;
    // Counts Forget calls: while a dispatch sees none, every pair it queued
    // as overlapping still is.
    uint64_t forgets_ = 0;
    uint64_t forgetsAtDispatch_ = 0;
    std::vector<Event> events_;
    std::vector<Component*> receivers_;
};

}  // namespace engine
