/*
 * Keeps slots sorted by order, and lets them change during a walk without upsetting its position.
 */
#include "engine/core/update_list.h"

#include <algorithm>

namespace engine {

std::vector<UpdateList::Slot>::iterator UpdateList::Find(uint64_t order)
{
    return std::lower_bound(slots_.begin(), slots_.end(), order,
                            [](const Slot& slot, uint64_t o) { return slot.order < o; });
}

void UpdateList::Insert(Component* component, uint64_t order)
{
    const auto it = Find(order);
    if (it != slots_.end() && it->order == order) {
        // A hole left by this component earlier in the walk: filled again.
        if (!it->component) --holes_;
        it->component = component;
        return;
    }
    const size_t at = static_cast<size_t>(it - slots_.begin());
    slots_.insert(it, {order, component});
    // The current slot moved one to the right: with cursor_ 2 and an insert at 1 it is now at 3.
    // Without this step it would be visited again.
    if (walking_ && at <= cursor_) ++cursor_;
}

void UpdateList::Remove(uint64_t order)
{
    const auto it = Find(order);
    if (it == slots_.end() || it->order != order || !it->component) return;
    if (walking_) {
        // Erasing now would shift later slots left and make the walk skip one; Compact drops the
        // hole afterwards.
        it->component = nullptr;
        ++holes_;
    } else {
        slots_.erase(it);
    }
}

void UpdateList::Compact()
{
    if (holes_ == 0) return;
    std::erase_if(slots_, [](const Slot& slot) { return slot.component == nullptr; });
    holes_ = 0;
}

}  // namespace engine
