#pragma once
// A mesh asset, listed by name in content/data/meshes.json. Until there are
// real models a mesh is drawn as a primitive shape of a colour and size; its
// blend-shape count bounds the weights a skinned renderer keeps for it.
#include <glm/glm.hpp>
#include <string>

#include "engine/content/field_codec.h"
#include "engine/render/primitive_shape.h"

namespace engine {

class Mesh {
public:
    static constexpr const char* kAssetFile = "data/meshes.json";

    std::string name;
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec4 color{1.0f};
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    int blendShapeCount = 0;

    const std::string& AssetName() const { return name; }
    static void DeclareFields(FieldTable<Mesh>& f);
};

}  // namespace engine
