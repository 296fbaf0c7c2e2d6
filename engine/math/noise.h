#pragma once
// Smooth, deterministic 2D gradient noise.

namespace engine {

// Classic Perlin noise remapped to roughly [0, 1]; 0.5 at every integer
// lattice point. Values may stray slightly outside, so callers clamp.
float PerlinNoise(float x, float y);

}  // namespace engine
