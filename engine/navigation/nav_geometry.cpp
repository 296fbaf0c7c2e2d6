#include "engine/navigation/nav_geometry.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Corner i of the unit cube has x, y, z from bits 0, 1, 2.
glm::vec3 UnitCubeCorner(int i)
{
    return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
}

// Each face as a quad of corner indices, two triangles per face.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{{
    {0, 1, 3, 2},  // -z
    {4, 5, 7, 6},  // +z
    {0, 2, 6, 4},  // -x
    {1, 3, 7, 5},  // +x
    {0, 1, 5, 4},  // -y
    {2, 3, 7, 6},  // +y
}};

glm::vec3 VertexAt(const std::vector<float>& vertices, int index)
{
    return {vertices[index * 3], vertices[index * 3 + 1], vertices[index * 3 + 2]};
}

}  // namespace

int NavGeometry::AddVertex(const glm::vec3& v)
{
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void NavGeometry::AddOutwardTriangle(int a, int b, int c, const glm::vec3& boxCenter, NavigationRole role)
{
    // Recast reads a triangle's slope from its winding, and a transform may
    // mirror the box, so the winding is fixed against the box centre.
    const glm::vec3 pa = VertexAt(vertices_, a);
    const glm::vec3 normal = glm::cross(VertexAt(vertices_, b) - pa, VertexAt(vertices_, c) - pa);
    if (glm::dot(normal, pa - boxCenter) < 0.0f) std::swap(b, c);
    triangles_.insert(triangles_.end(), {a, b, c});
    roles_.push_back(role);
}

void NavGeometry::AddBox(const glm::mat4& unitCubeToWorld, NavigationRole role)
{
    if (role == NavigationRole::None) return;
    const int first = vertexCount();
    for (int i = 0; i < 8; ++i) AddVertex(glm::vec3(unitCubeToWorld * glm::vec4(UnitCubeCorner(i), 1.0f)));
    const glm::vec3 center(unitCubeToWorld[3]);
    for (const auto& face : kBoxFaces) {
        AddOutwardTriangle(first + face[0], first + face[1], first + face[2], center, role);
        AddOutwardTriangle(first + face[0], first + face[2], first + face[3], center, role);
    }
}

void NavGeometry::AddBox(const glm::vec3& center, const glm::vec3& size, NavigationRole role)
{
    AddBox(glm::scale(glm::translate(glm::mat4(1.0f), center), size), role);
}

}  // namespace engine
