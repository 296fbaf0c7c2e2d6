#pragma once
// Triangle soup the navigation mesh is baked from. Each triangle is either
// floor (walkable where its slope allows) or part of an obstacle (never
// walkable, and it blocks the floor under it once taller than the climb).
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class NavGeometry {
public:
    // A box given by the matrix that maps the unit cube [-0.5, 0.5]^3 to the
    // world. A role of None adds nothing.
    void AddBox(const glm::mat4& unitCubeToWorld, NavigationRole role);
    // An axis-aligned box in world space.
    void AddBox(const glm::vec3& center, const glm::vec3& size, NavigationRole role);

    // x, y, z per vertex.
    const std::vector<float>& vertices() const { return vertices_; }
    // Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    // One role per triangle.
    const std::vector<NavigationRole>& roles() const { return roles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(roles_.size()); }
    bool empty() const { return roles_.empty(); }

private:
    int AddVertex(const glm::vec3& v);
    void AddOutwardTriangle(int a, int b, int c, const glm::vec3& boxCenter, NavigationRole role);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<NavigationRole> roles_;
};

}  // namespace engine
