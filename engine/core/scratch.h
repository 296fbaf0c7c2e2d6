#pragma once
// A vector borrowed for the length of one call or routine and given back
// with its storage, for work lists built and dropped within it (objects to
// wake, starts to run, a tree to tear down, bills flying off a pile). Calls
// may nest and routines overlap: each borrower gets a list of its own. Single-threaded, like the rest of the engine.
#include <utility>
#include <vector>

namespace engine {

template <class T>
class Scratch {
public:
    Scratch()
    {
        auto& spare = Spare();
        if (spare.empty()) return;
        items_ = std::move(spare.back());
        spare.pop_back();
    }
    ~Scratch()
    {
        items_.clear();
        try {
            Spare().push_back(std::move(items_));
        } catch (...) {
            // Out of memory: the list's storage is simply freed.
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static std::vector<std::vector<T>>& Spare()
    {
        // Never destroyed: a borrower may give its list back during static destruction.
        static auto* spare = new std::vector<std::vector<T>>();
        return *spare;
    }

    std::vector<T> items_;
};

}  // namespace engine
