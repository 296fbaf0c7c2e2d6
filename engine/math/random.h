#pragma once
// Deterministic random numbers: the same seed gives the same sequence on
// every platform and standard library, so no std distributions are used.
#include <cstdint>

#include "engine/core/service.h"

namespace engine {

// PCG32 (XSH-RR), seeded through splitmix64.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

// The engine's shared generator, seeded from the engine options.
class Random : public Service {
public:
    explicit Random(Engine& engine);

    void Seed(uint64_t seed) { rng_.Seed(seed); }
    float Value() { return rng_.Value(); }
    float Range(float min, float max) { return rng_.Range(min, max); }
    int Range(int min, int max) { return rng_.Range(min, max); }
    Rng& rng() { return rng_; }

private:
    Rng rng_;
};

}  // namespace engine
