#pragma once
// Listener lists of UI widgets, keyed by owner so an owner can take its own out.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    void Add(const void* owner, std::function<void(Args...)> listener) { list_.emplace_back(owner, std::move(listener)); }
    void RemoveAllOf(const void* owner)
    {
        std::erase_if(list_, [owner](const auto& l) { return l.first == owner; });
    }
    void Clear() { list_.clear(); }
    // Over a copy, so a listener may add or remove listeners.
    void Notify(Args... args) const
    {
        const auto copy = list_;
        for (const auto& [owner, listener] : copy) listener(args...);
    }
    size_t size() const { return list_.size(); }

private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> list_;
};

}  // namespace engine
