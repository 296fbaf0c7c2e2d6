/*
 * Reads a layer mask from JSON, either as a number or as a list of names; on an error the target
 * keeps its old value.
 */
#include "engine/physics/layer_mask.h"

namespace engine {

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& out, LoadContext& ctx)
{
    // Compared before narrowing: 4294967296 would otherwise become an empty mask.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > kAllLayers) ctx.Error("layer mask out of range");
        else out.bits = j.get<uint32_t>();
        return;
    }
    if (!j.is_array()) {
        ctx.Error("expected a list of layer names or a mask");
        return;
    }
    uint32_t bits = 0;
    for (const Json& name : j) {
        const int layer = name.is_string() ? NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) {
            ctx.Error("unknown layer " + name.dump());
            return;
        }
        bits |= LayerBit(layer);
    }
    out.bits = bits;
}

}  // namespace engine
