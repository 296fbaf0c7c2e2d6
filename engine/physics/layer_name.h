#pragma once
// One named layer, as data/layers.json lists it.
#include <string>

#include "engine/content/field_codec.h"

namespace engine {

struct LayerName {
    static constexpr const char* kAssetFile = "data/layers.json";

    std::string name;
    int layer = -1;

    const std::string& AssetName() const { return name; }
    static void DeclareFields(FieldTable<LayerName>& f);
};

}  // namespace engine
