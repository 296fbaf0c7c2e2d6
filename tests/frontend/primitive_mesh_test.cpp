/*
 * Builds the mesh of each MeshKind value from 0 up to kMeshKindCount and checks its geometry, then
 * checks FrameInterval against a table of settings. The two tests share no state.
 */
#include "engine/frontend/primitive_mesh.h"

#include <gtest/gtest.h>

#include "engine/frontend/frame_pacer.h"

namespace {

using engine::frontend::MeshKind;

TEST(PrimitiveMesh, EveryShapeFitsTheUnitBoxWithUnitNormalsAndValidTriangles)
{
    for (int k = 0; k < engine::frontend::kMeshKindCount; ++k) {
        const auto mesh = engine::frontend::BuildMesh(static_cast<MeshKind>(k));
        SCOPED_TRACE(k);
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        // Width and depth must fill the unit box, while height is merely capped at half a unit
        // either way, so a flat shape passes.
        EXPECT_NEAR(hi.x - lo.x, 1.0f, 1e-4f);
        EXPECT_NEAR(hi.z - lo.z, 1.0f, 1e-4f);
        EXPECT_LE(hi.y, 0.5f + 1e-4f);
        EXPECT_GE(lo.y, -0.5f - 1e-4f);
        for (unsigned i : mesh.indices) EXPECT_LT(i, mesh.vertices.size());
    }
}

TEST(FrameInterval, FollowsVSyncThenTheTargetRateThenTheScreen)
{
    struct Case {
        int vSync, target, refresh;
        double seconds;
    };
    // A vSync of 2 at 60 Hz waits two refreshes, 2/60 s; an unknown refresh of 0 falls back to
    // 1/60 s.
    const Case cases[] = {
        {1, 30, 60, 1.0 / 60}, {2, -1, 60, 2.0 / 60}, {0, 30, 60, 1.0 / 30},
        {0, -1, 144, 1.0 / 144}, {0, -1, 0, 1.0 / 60},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(engine::frontend::FrameInterval(c.vSync, c.target, c.refresh), c.seconds)
            << c.vSync << " " << c.target << " " << c.refresh;
}

}  // namespace
