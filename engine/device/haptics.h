#pragma once
// Short vibration pulses. Desktops have no motor, so this build only records
// what was played, for tests.
#include <vector>

#include "engine/core/service.h"

namespace engine {

class Haptics : public Service {
public:
    enum class Pulse { Light, Medium, Heavy };

    explicit Haptics(Engine& engine) : Service(engine) {}

    void Play(Pulse pulse);
    const std::vector<Pulse>& played() const { return played_; }
    void Clear();

private:
    std::vector<Pulse> played_;
};

}  // namespace engine
