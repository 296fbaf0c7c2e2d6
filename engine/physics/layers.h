#pragma once
// Object layers, 0..31, and the named ones the game's content uses:
//   "Default" 0, "Ground" 6, "Player" 7, "Client" 8, "Obstacle" 9.
#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

// The mask bit of a layer; 0 for a layer outside 0..31.
constexpr uint32_t LayerBit(int layer)
{
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

// The layer with that name, or -1 for a name not in the table.
int NameToLayer(std::string_view name);

}  // namespace engine
