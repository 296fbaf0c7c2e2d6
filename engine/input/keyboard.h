#pragma once
// Keys that went down in this frame, by their character ('t' for T). The
// window's event handling presses them before the frame; they are let go at
// the end of it.
#include <set>

#include "engine/core/service.h"

namespace engine {

class Keyboard : public Service {
public:
    explicit Keyboard(Engine& engine) : Service(engine) {}

    void Press(char key) { down_.insert(key); }
    bool GetKeyDown(char key) const { return down_.contains(key); }

    void OnPhase(Phase phase) override
    {
        if (phase == Phase::EndOfFrame) down_.clear();
    }

private:
    std::set<char> down_;
};

}  // namespace engine
