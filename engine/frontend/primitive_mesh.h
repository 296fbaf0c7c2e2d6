#pragma once
// Vertex data of the primitive shapes the scene is drawn with, each fitting
// the unit box of engine/render/primitive_shape.h.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/primitive_shape.h"

namespace engine::frontend {

// The content's shapes; the shadow is a disc the shader fades towards its rim.
enum class MeshKind { Box, Cylinder, Sphere, Capsule, Plane, Disc, Shadow };
inline constexpr int kMeshKindCount = 7;
MeshKind MeshKindOf(PrimitiveShape shape);

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<unsigned> indices;
};

MeshData BuildMesh(MeshKind kind);

}  // namespace engine::frontend
