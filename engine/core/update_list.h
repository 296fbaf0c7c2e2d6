#pragma once
// The components one frame phase calls, in creation order. Components join
// and leave while the list is being walked: one that leaves is skipped from
// then on, one that joins behind the walk waits for the next walk, one that
// joins ahead of it is reached in this one. Nobody is visited twice.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class UpdateList {
public:
    void Insert(Component* component, uint64_t order);
    void Remove(uint64_t order);
    size_t size() const { return slots_.size() - holes_; }

    template <class Call>
    void Walk(Call call)
    {
        walking_ = true;
        for (cursor_ = 0; cursor_ < slots_.size(); ++cursor_)
            if (Component* c = slots_[cursor_].component) call(c);
        walking_ = false;
        Compact();
    }

private:
    struct Slot {
        uint64_t order;
        Component* component;
    };

    std::vector<Slot>::iterator Find(uint64_t order);
    void Compact();

    std::vector<Slot> slots_;
    size_t cursor_ = 0;
    size_t holes_ = 0;
    bool walking_ = false;
};

}  // namespace engine
