/*
 * Drives small engine parts through a real Engine: joystick axes, animator parameters, blend shape
 * weights, particle effects, the main camera and layer masks. Component tests create an object,
 * add the component and call it directly; the particle test also steps the engine, because its
 * result depends on elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/cameras/camera.h"
#include "engine/core/engine.h"
#include "engine/input/joystick.h"
#include "engine/physics/layer_mask.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(Joystick, AxesAreClampedToTheUnitCircleAndReleaseZeroesThem)
{
    engine::Engine e;
    auto& stick = e.Get<engine::Joystick>();
    // The vector (3, 4) has length 5, so it is scaled to (3/5, 4/5): the direction survives and
    // only the length is cut to 1.
    stick.Set({3.0f, 4.0f});
    EXPECT_NEAR(stick.Horizontal(), 0.6f, 1e-6f);
    EXPECT_NEAR(stick.Vertical(), 0.8f, 1e-6f);
    // Length is about 0.36, inside the circle, so the values must come back exactly, without
    // rescaling.
    stick.Set({0.2f, -0.3f});
    EXPECT_EQ(stick.axes(), glm::vec2(0.2f, -0.3f));
    EXPECT_TRUE(stick.isHeld());
    stick.Release();
    EXPECT_EQ(stick.axes(), glm::vec2(0.0f));
    EXPECT_FALSE(stick.isHeld());
}

TEST(Animator, ParametersByNameOrIdKeepTheirKind)
{
    engine::Engine e;
    auto* anim = e.CreateObject("A")->AddComponent<engine::Animator>();
    // Written by hash and read back by name, so both forms must reach the same parameter.
    anim->SetFloat(engine::Animator::StringToHash("Blend"), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Blend"), 0.5f);
    anim->SetBool("Blend", true);  // wrong kind: ignored
    EXPECT_FALSE(anim->GetBool("Blend"));
    anim->SetBool("Sit", true);
    EXPECT_TRUE(anim->GetBool("Sit"));
    // Setting a trigger twice leaves one raised flag but counts two calls; the reset then lowers
    // the flag.
    anim->SetTrigger("Angry");
    anim->SetTrigger("Angry");
    EXPECT_TRUE(anim->GetTrigger("Angry"));
    EXPECT_EQ(anim->triggerCount("Angry"), 2);
    anim->ResetTrigger("Angry");
    EXPECT_FALSE(anim->GetTrigger("Angry"));
    EXPECT_FALSE(anim->HasParameter("Nope"));
    EXPECT_NE(engine::Animator::StringToHash("Blend"), engine::Animator::StringToHash("Carrying"));
}

TEST(SkinnedMeshRenderer, WeightsFollowTheMeshAndStayInRange)
{
    engine::Engine e;
    auto* slot = e.CreateObject("Chest")->AddComponent<engine::SkinnedMeshRenderer>();
    engine::Mesh twoShapes;
    twoShapes.blendShapeCount = 2;
    slot->SetSharedMesh(&twoShapes);
    // Weights run from 0 to 100: 150 becomes 100 and -3 becomes 0. Index 2 is past the two shapes,
    // so that write is dropped and reading it gives 0.
    slot->SetBlendShapeWeight(1, 150.0f);
    slot->SetBlendShapeWeight(0, -3.0f);
    slot->SetBlendShapeWeight(2, 50.0f);
    EXPECT_EQ(slot->GetBlendShapeWeight(1), 100.0f);
    EXPECT_EQ(slot->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(slot->GetBlendShapeWeight(2), 0.0f);
    engine::Mesh none;
    // Swapping the mesh must also replace the shape count, here with none.
    slot->SetSharedMesh(&none);
    EXPECT_EQ(slot->blendShapeCount(), 0);
    EXPECT_EQ(slot->sharedMesh(), &none);
}

TEST(ParticleEffect, StopsAfterItsDurationUnlessLooping)
{
    engine::Engine e;
    auto* once = e.CreateObject("Once")->AddComponent<engine::ParticleEffect>();
    auto* loop = e.CreateObject("Loop")->AddComponent<engine::ParticleEffect>();
    once->duration = loop->duration = 0.5f;
    loop->looping = true;
    once->Play();
    loop->Play();
    // 40 steps of 1/60 s make about 0.67 s, past the 0.5 s duration, so only the looping effect is
    // still playing.
    for (int i = 0; i < 40; ++i) e.Step(kDt);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(once->playCount(), 1);
}

TEST(Camera, TheMainCameraIsTheTaggedOneElseTheFirstLive)
{
    engine::Engine e;
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto* first = e.CreateObject("First")->AddComponent<engine::Camera>();
    engine::Object* tagged = e.CreateObject("Tagged");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), main);
    // An inactive object's camera is passed over even though it has the tag, so the untagged live
    // one takes its place.
    tagged->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), first);
    // A quarter turn about y carries forward from +z to +x and right from +x to -z, which fixes
    // the sign of the rotation.
    first->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(first->forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(first->right().z, -1.0f, 1e-5f);
}

TEST(LayerMask, ReadsNamesOrANumber)
{
    engine::EngineOptions options;
    options.contentDir = CONCOURSE_CONTENT_DIR;
    engine::Engine engine(options);
    struct Case {
        const char* json;
        uint32_t bits;
        bool ok;
    };
    // Layers 6 and 9 give 64 + 512 = 576, the same mask as the plain number in the next row. A
    // bare string is refused even when it is a known layer name: names must come in a list.
    const Case cases[] = {{R"(["Ground", "Obstacle"])", (1u << 6) | (1u << 9), true},
                          {"576", 576u, true},
                          {R"(["Lava"])", 0u, false},
                          {R"("Ground")", 0u, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LoadContext ctx;
        engine::LayerMask mask;
        engine::FieldCodec<engine::LayerMask>::Read(engine::Json::parse(c.json), mask, ctx);
        EXPECT_EQ(ctx.errors.empty(), c.ok);
        if (c.ok) {
            EXPECT_EQ(mask.bits, c.bits);
        }
    }
}

}  // namespace
