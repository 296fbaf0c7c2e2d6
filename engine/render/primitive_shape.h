#pragma once
// The shapes the scene is drawn with until there are real models. Each fits
// a unit box centred on its origin (the plane is a flat unit square, the disc
// a flat unit circle, the shadow a disc that fades out towards its rim), so a
// size scales it directly.
#include <array>

#include "engine/content/field_codec.h"

namespace engine {

enum class PrimitiveShape { Box, Cylinder, Sphere, Capsule, Plane, Disc, Shadow };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array names{"Box", "Cylinder", "Sphere", "Capsule", "Plane", "Disc", "Shadow"};
};

}  // namespace engine
