#pragma once
// The language texts are shown in, and who wants to hear when it changes.
// Listeners are called in the order they were added, on the main thread,
// inside SetLanguage; one added or removed during that call counts from the
// next change.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class TextEntry;

class Localization : public Service {
public:
    using Service::Service;

    const std::string& language() const { return language_; }
    // Tells every listener when the language really changes.
    void SetLanguage(std::string language);
    // The entry's text in the current language (its first text when it has none in it).
    const std::string& Lookup(const TextEntry& entry) const;

    void Listen(const void* owner, std::function<void()> onChanged);
    void Unlisten(const void* owner);
    size_t listenerCount() const { return listeners_.size(); }

private:
    struct Listener {
        const void* owner;
        std::function<void()> onChanged;
    };
    std::string language_ = "English";
    std::vector<Listener> listeners_;
};

}  // namespace engine
