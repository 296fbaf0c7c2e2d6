/*
 * Generates the unit shapes that draw items scale and place, with the solid ones filling a box
 * from -0.5 to 0.5. Flat faces are built as quads; round shapes are profiles of rings swept around
 * y by AddLathe, with caps as flat two-ring profiles. Corner and ring order decide the triangle
 * winding, which matches the outward normal throughout.
 */
#include "engine/frontend/primitive_mesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::frontend {

namespace {

constexpr int kSegments = 24;
constexpr int kRings = 12;

// Corners must run around the face in order, as the two triangles share the diagonal from a to c.
// Every quad has its own four vertices, which keeps the normals flat: a box has 24 vertices and 36
// indices.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal)
{
    const auto base = static_cast<unsigned>(m.vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) m.vertices.push_back({p, normal});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box()
{
    MeshData m;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            // Cross product u by v points along the positive axis; swapping them for the negative
            // side turns the winding to face outwards there too.
            if (sign < 0) std::swap(u, v);
            const glm::vec3 c = n * 0.5f;
            AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return m;
}

// A surface of revolution around y: radius and height per ring, from bottom to top.
struct Profile {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
};

void AddLathe(MeshData& m, const std::vector<Profile>& rings)
{
    const auto base = static_cast<unsigned>(m.vertices.size());
    for (const Profile& ring : rings) {
        // The last column repeats the first position, giving 25 vertices a ring, so the indices
        // below can use s + 1 without wrapping.
        for (int s = 0; s <= kSegments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
            m.vertices.push_back({dir * ring.radius + glm::vec3(0, ring.y, 0),
                                  glm::normalize(dir * ring.normal.x + glm::vec3(0, ring.normal.y, 0))});
        }
    }
    const unsigned stride = kSegments + 1;
    // Written as r + 1 < size because size - 1 would wrap around for an empty profile.
    for (unsigned r = 0; r + 1 < rings.size(); ++r) {
        for (unsigned s = 0; s < kSegments; ++s) {
            const unsigned a = base + r * stride + s, b = a + stride;
            // From base 0, the first cell has a = 0 and b = 25, giving triangles 0, 25, 1 and 1,
            // 25, 26. Where a ring has radius 0, one of the two has no area.
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

void AddCap(MeshData& m, float y, float up)
{
    // An upper cap runs from rim to centre and a lower one from centre to rim. That reversal flips
    // the winding, so each faces the way its normal points.
    AddLathe(m, {{up > 0 ? 0.5f : 0.0f, y, {0.0f, up}}, {up > 0 ? 0.0f : 0.5f, y, {0.0f, up}}});
}

// Half a sphere of the given radius whose equator sits at centreY.
void AddHemisphere(std::vector<Profile>& rings, float radius, float centreY, bool top)
{
    // Seven rings from pole to equator, or equator to pole for the top half, so rings always climb
    // as AddLathe expects.
    for (int r = 0; r <= kRings / 2; ++r) {
        const float t = static_cast<float>(r) / (kRings / 2);
        const float angle = top ? t * glm::half_pi<float>() : -glm::half_pi<float>() + t * glm::half_pi<float>();
        rings.push_back({radius * std::cos(angle), centreY + radius * std::sin(angle),
                         {std::cos(angle), std::sin(angle)}});
    }
}

// The equator ring appears twice at the same height, which adds a band without area but doesn't
// change the shape.
MeshData Sphere()
{
    MeshData m;
    std::vector<Profile> rings;
    AddHemisphere(rings, 0.5f, 0.0f, false);
    AddHemisphere(rings, 0.5f, 0.0f, true);
    AddLathe(m, rings);
    return m;
}

MeshData Capsule()
{
    // A sphere stretched by a middle band, then squeezed back into the unit box.
    MeshData m;
    std::vector<Profile> rings;
    // The two equators lie at -0.25 and 0.25, and AddLathe joins them into the straight middle
    // band.
    AddHemisphere(rings, 0.5f, -0.25f, false);
    AddHemisphere(rings, 0.5f, 0.25f, true);
    // The stretched shape reaches 0.25 + 0.5 = 0.75 each way; two thirds of that is 0.5 again.
    for (Profile& p : rings) p.y *= 0.5f / 0.75f;
    AddLathe(m, rings);
    return m;
}

MeshData Cylinder()
{
    MeshData m;
    // The side and the caps don't share rim vertices, so the normals change abruptly there and the
    // edge looks sharp.
    AddLathe(m, {{0.5f, -0.5f, {1.0f, 0.0f}}, {0.5f, 0.5f, {1.0f, 0.0f}}});
    AddCap(m, 0.5f, 1.0f);
    AddCap(m, -0.5f, -1.0f);
    return m;
}

MeshData Plane()
{
    MeshData m;
    AddQuad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
    return m;
}

MeshData Disc()
{
    MeshData m;
    AddCap(m, 0.0f, 1.0f);
    return m;
}

}  // namespace

MeshKind MeshKindOf(PrimitiveShape shape)
{
    switch (shape) {
    case PrimitiveShape::Box: return MeshKind::Box;
    case PrimitiveShape::Cylinder: return MeshKind::Cylinder;
    case PrimitiveShape::Sphere: return MeshKind::Sphere;
    case PrimitiveShape::Capsule: return MeshKind::Capsule;
    case PrimitiveShape::Plane: return MeshKind::Plane;
    case PrimitiveShape::Disc: return MeshKind::Disc;
    case PrimitiveShape::Shadow: return MeshKind::Shadow;
    }
    // Reached only for a value without a case above; a box keeps such a shape visible.
    return MeshKind::Box;
}

MeshData BuildMesh(MeshKind kind)
{
    switch (kind) {
    case MeshKind::Box: return Box();
    case MeshKind::Cylinder: return Cylinder();
    case MeshKind::Sphere: return Sphere();
    case MeshKind::Capsule: return Capsule();
    case MeshKind::Plane: return Plane();
    // A shadow has the disc's geometry but stays a separate kind, so drawing code can tell them
    // apart.
    case MeshKind::Disc:
    case MeshKind::Shadow: return Disc();
    }
    return Box();
}

}  // namespace engine::frontend
