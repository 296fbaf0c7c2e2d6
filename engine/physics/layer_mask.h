#pragma once
// A set of layers as content writes it: a list of layer names
// (["Ground", "Obstacle"]) or the mask as a whole number.
#include <cstdint>

#include "engine/content/field_codec.h"
#include "engine/physics/layers.h"

namespace engine {

struct LayerMask {
    uint32_t bits = kAllLayers;

    bool Contains(int layer) const { return (bits & LayerBit(layer)) != 0; }
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(const Json& j, LayerMask& out, LoadContext& ctx);
    static Json Write(const LayerMask& mask) { return mask.bits; }
};

}  // namespace engine
