#pragma once
// A rating prompt asked for before any prompt of the engine woke, as a
// bought buy zone asks during its own wake: the first prompt to wake opens
// then. Kept per engine, so no run hands an ask to another.
#include "engine/core/service.h"

namespace game {

class RateUsRequest : public engine::Service {
public:
    using Service::Service;

    void Ask() { asked_ = true; }
    // Whether a prompt was asked for; asking is forgotten once told.
    bool Take()
    {
        const bool asked = asked_;
        asked_ = false;
        return asked;
    }

private:
    bool asked_ = false;
};

}  // namespace game
