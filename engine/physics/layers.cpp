#include "engine/physics/layers.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> kNamedLayers{{
    {"Default", 0},
    {"Ground", 6},
    {"Player", 7},
    {"Client", 8},
    {"Obstacle", 9},
}};

}  // namespace

int NameToLayer(std::string_view name)
{
    for (const auto& [layerName, layer] : kNamedLayers)
        if (layerName == name) return layer;
    return -1;
}

}  // namespace engine
