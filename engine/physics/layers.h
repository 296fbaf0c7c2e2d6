#pragma once
// Object layers, 0..31. The engine knows them by number; the game's content
// names them in data/layers.json, and content fields may name a layer
// instead of giving its number.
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

// The layer the running engine's content gives that name, or -1 for a name
// it does not list (or lists with a number outside 0..31).
int NameToLayer(std::string_view name);

}  // namespace engine
