#pragma once
// A multicast callback list. Raising calls a snapshot of the list in add
// order, so adds and removes made during a raise count from the next raise.
// A listener is identified by its owner and method, so removal takes out the
// most recent matching entry; listeners whose owners were destroyed without
// removing themselves are skipped, no longer count and leave the list.
// Listeners are handed the raised values by reference: a method taking
// `const std::string&` costs no copy, one taking a value copies as it asks.
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/ref.h"
#include "engine/core/small_function.h"

namespace game {

template <class... Args>
class Event {
public:
    // Listener entries come from the block pool and keep their call inline, so
    // a station that wakes and subscribes allocates nothing once play is warm.
    using Call = engine::SmallFunction<void(const Args&...)>;

    template <class C, class... Params>
        requires std::is_invocable_v<void (C::*)(Params...), C*, const Args&...>
    void Add(C* owner, void (C::*method)(Params...))
    {
        DropTheDead();
        entries_.push_back(engine::MakePooledShared<Entry>(
            owner, TokenOf(owner), KeyOf(method), [owner, method](const Args&... args) { (owner->*method)(args...); }));
        MakeRoomForSnapshots();
    }

    template <class C, class... Params>
    void Remove(C* owner, void (C::*method)(Params...))
    {
        RemoveLast(owner, KeyOf(method));
    }

    // Listeners that are not methods (tools and tests) use an explicit key.
    void Add(const void* owner, int slot, Call call)
    {
        DropTheDead();
        entries_.push_back(engine::MakePooledShared<Entry>(owner, Tracking{}, SlotKey(slot), std::move(call)));
        MakeRoomForSnapshots();
    }

    void Remove(const void* owner, int slot) { RemoveLast(owner, SlotKey(slot)); }

    // By reference: a raise nobody hears copies nothing.
    void Raise(const Args&... args) const
    {
        if (entries_.empty()) return;
        // Each nesting depth keeps its own snapshot buffer, so a raise in
        // steady play allocates nothing.
        if (snapshots_.size() <= depth_) snapshots_.emplace_back();
        auto& snapshot = snapshots_[depth_];
        snapshot = entries_;
        ++depth_;
        struct Leave {
            const Event& event;
            std::vector<std::shared_ptr<const Entry>>& snapshot;
            ~Leave()
            {
                snapshot.clear();
                --event.depth_;
            }
        } leave{*this, snapshot};
        for (const auto& e : snapshot) {
            if (e->dead()) continue;
            e->call(args...);
        }
    }

    bool HasListeners() const
    {
        return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead(); });
    }
    size_t listenerCount() const
    {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead(); }));
    }

private:
    using Key = std::array<unsigned char, 24>;

    struct Tracking {
        std::weak_ptr<const void> alive;
        bool tracked = false;
    };

    struct Entry {
        Entry(const void* o, Tracking t, Key k, Call c)
            : owner(o), alive(std::move(t.alive)), tracked(t.tracked), key(k), call(std::move(c))
        {
        }
        bool dead() const { return tracked && alive.expired(); }

        const void* owner;
        std::weak_ptr<const void> alive;
        bool tracked;
        Key key;
        Call call;
    };

    template <class C>
    static Tracking TokenOf(C* owner)
    {
        if constexpr (std::is_base_of_v<engine::Tracked, C>) return {owner->LifeToken(), true};
        else return {};
    }

    template <class M>
    static Key KeyOf(M method)
    {
        static_assert(sizeof(M) < sizeof(Key));
        Key key{};
        key[0] = 1;
        std::memcpy(key.data() + 1, &method, sizeof(M));
        return key;
    }

    static Key SlotKey(int slot)
    {
        Key key{};
        std::memcpy(key.data() + 1, &slot, sizeof(slot));
        return key;
    }

    // The snapshot buffers no raise is walking get room for the whole list,
    // so the raises after a listener joins allocate nothing.
    void MakeRoomForSnapshots()
    {
        if (snapshots_.size() <= depth_) snapshots_.emplace_back();
        for (size_t d = depth_; d < snapshots_.size(); ++d) snapshots_[d].reserve(entries_.capacity());
    }

    // Raises walk their own snapshots, so this never disturbs one.
    void DropTheDead()
    {
        std::erase_if(entries_, [](const auto& e) { return e->dead(); });
    }

    void RemoveLast(const void* owner, const Key& key)
    {
        DropTheDead();
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->owner == owner && (*it)->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }

    std::vector<std::shared_ptr<const Entry>> entries_;
    mutable std::deque<std::vector<std::shared_ptr<const Entry>>> snapshots_;
    mutable size_t depth_ = 0;
};

}  // namespace game
