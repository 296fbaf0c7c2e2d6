/*
 * Checks how the scene's renderers, skinned slots and particle effects become draw items. Tests
 * set up components, call Build and inspect the opaque and translucent lists. Build reads the
 * scene as it stands, so it must be called again after a change or step, and it replaces the
 * earlier items.
 */
#include "engine/frontend/draw_list.h"

#include <gtest/gtest.h>

#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace {

using engine::frontend::DrawList;
using engine::frontend::MeshKind;

class DrawListTest : public ::testing::Test {
protected:
    engine::Renderer* AddRenderer(const char* name, glm::vec4 color)
    {
        auto* r = engine.CreateObject(name)->AddComponent<engine::Renderer>();
        r->color = color;
        return r;
    }

    engine::Engine engine;
    DrawList list;
};

TEST_F(DrawListTest, ARendererIsItsShapeSizedAndPlacedByItsTransform)
{
    engine::Renderer* r = AddRenderer("Pile", {1.0f, 0.8f, 0.1f, 1.0f});
    r->shape = engine::PrimitiveShape::Cylinder;
    r->size = {2.0f, 0.5f, 2.0f};
    r->center = {0.0f, 0.25f, 0.0f};
    r->transform().SetPosition({3.0f, 0.0f, -4.0f});
    list.Build(engine);
    ASSERT_EQ(list.opaque().size(), 1u);
    const auto& item = list.opaque()[0];
    EXPECT_EQ(item.mesh, MeshKind::Cylinder);
    EXPECT_EQ(item.color, r->color);
    // A point on the unit cylinder's top rim: x is 3 + 0.5 * 2 = 4, and y is 0.25 + 0.5 * 0.5 =
    // 0.5. Both size and center must therefore be applied before the object's position.
    const glm::vec4 top = item.model * glm::vec4(0.5f, 0.5f, 0.0f, 1.0f);
    EXPECT_NEAR(top.x, 4.0f, 1e-5f);
    EXPECT_NEAR(top.y, 0.5f, 1e-5f);
    EXPECT_NEAR(top.z, -4.0f, 1e-5f);
}

TEST_F(DrawListTest, HiddenAndSeeThroughRenderersGoWhereTheyBelong)
{
    // Alpha picks the list: 1.0 is opaque, 0.4 translucent, and 0.0 goes in neither. A disabled
    // renderer or an inactive object is left out despite full alpha.
    AddRenderer("Solid", {1.0f, 1.0f, 1.0f, 1.0f});
    AddRenderer("Glass", {1.0f, 1.0f, 1.0f, 0.4f});
    AddRenderer("Invisible", {1.0f, 1.0f, 1.0f, 0.0f});
    AddRenderer("Off", {1.0f, 1.0f, 1.0f, 1.0f})->SetEnabled(false);
    AddRenderer("Inactive", {1.0f, 1.0f, 1.0f, 1.0f})->object().SetActive(false);
    list.Build(engine);
    EXPECT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.translucent().size(), 1u);
}

TEST_F(DrawListTest, ALookSlotDrawsItsCurrentMeshAndItsBlendShapesAsFadingPatches)
{
    engine::Mesh plain{.name = "HeadPlain", .shape = engine::PrimitiveShape::Sphere, .color = {1, 0, 0, 1}};
    engine::Mesh bearded{.name = "HeadBeard", .shape = engine::PrimitiveShape::Box, .color = {0, 0, 1, 1},
                         .blendShapeCount = 2};
    auto* slot = engine.CreateObject("Head")->AddComponent<engine::SkinnedMeshRenderer>();
    slot->SetSharedMesh(&plain);
    list.Build(engine);
    ASSERT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.opaque()[0].mesh, MeshKind::Sphere);

    slot->SetSharedMesh(&bearded);
    // Weights are percentages, so 25 becomes a patch alpha of 0.25. Shape 0 keeps no weight and
    // adds no patch, which is why just one is expected.
    slot->SetBlendShapeWeight(1, 25.0f);
    list.Build(engine);
    ASSERT_EQ(list.opaque().size(), 1u);
    EXPECT_EQ(list.opaque()[0].color, bearded.color);
    ASSERT_EQ(list.translucent().size(), 1u);
    EXPECT_EQ(list.translucent()[0].mesh, MeshKind::Disc);
    EXPECT_FLOAT_EQ(list.translucent()[0].color.w, 0.25f);
}

TEST_F(DrawListTest, APlayingEffectThrowsSparksThatFadeAndAStoppedOneNone)
{
    auto* effect = engine.CreateObject("Angry")->AddComponent<engine::ParticleEffect>();
    effect->duration = 1.0f;
    // Adding the component does not start it; sparks need Play.
    list.Build(engine);
    EXPECT_TRUE(list.opaque().empty() && list.translucent().empty());

    effect->Play();
    // Half of the one second duration has passed, so the first spark has faded to alpha 0.5.
    engine.Step(0.25f);
    engine.Step(0.25f);
    list.Build(engine);
    ASSERT_FALSE(list.translucent().empty());
    EXPECT_NEAR(list.translucent()[0].color.w, 0.5f, 1e-4f);

    // The total reaches 1.1 seconds, past the duration, so the effect ends without being told to
    // stop.
    engine.Step(0.3f);
    engine.Step(0.3f);
    list.Build(engine);
    EXPECT_TRUE(list.translucent().empty());
}

}  // namespace
