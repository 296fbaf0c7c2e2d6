/*
 * Walks the engine's live components once a frame and flattens them into two lists of unit shapes
 * with a model matrix and a colour. Renderers and skinned slots give one shape each, slots add
 * patches for their blend weights, and playing effects add sparks. Each item goes through Add,
 * which picks the list by alpha.
 */
#include "engine/frontend/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/particle_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace engine::frontend {

namespace {

// Blend shapes have no geometry yet: each weight shows as a patch on the
// mesh's front that grows opaque with the weight.
constexpr glm::vec4 kPatchColor{0.35f, 0.55f, 0.2f, 1.0f};
constexpr float kMaxBlendWeight = 100.0f;
// Particles have no systems yet: a playing effect throws a ring of sparks up
// and out, fading as its run (or each loop of it) goes by.
constexpr int kSparks = 10;
constexpr float kSparkSize = 0.12f;
constexpr float kSparkReach = 1.2f;
constexpr float kSparkHeight = 1.5f;
constexpr glm::vec3 kSparkColor{1.0f, 0.85f, 0.3f};

// Reads right to left: the unit shape is scaled to size, moved to its centre in local space, then
// taken to the world by the transform.
glm::mat4 ShapeModel(const Transform& t, const glm::vec3& center, const glm::vec3& size)
{
    return glm::scale(glm::translate(t.localToWorld(), center), size);
}

}  // namespace

void DrawList::Build(const Engine& engine)
{
    // Clearing drops last frame's items but keeps the vectors' capacity, so a steady scene needs
    // no new allocations.
    opaque_.clear();
    translucent_.clear();
    for (Component* c : engine.components()) {
        if (!c->isLive()) continue;
        if (const auto* r = dynamic_cast<const Renderer*>(c)) {
            Add(MeshKindOf(r->shape), ShapeModel(r->transform(), r->center, r->size), r->color);
        } else if (const auto* slot = dynamic_cast<const SkinnedMeshRenderer*>(c); slot && slot->sharedMesh()) {
            const Mesh& mesh = *slot->sharedMesh();
            const glm::mat4 model = ShapeModel(slot->transform(), mesh.center, mesh.size);
            Add(MeshKindOf(mesh.shape), model, mesh.color);
            AddBlendShapePatches(*slot, model);
        } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(c); effect && effect->isPlaying()) {
            AddBurst(*effect);
        }
    }
}

void DrawList::Add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color)
{
    // Invisible shapes are dropped here, so callers need not check alpha. Exactly 1 counts as
    // opaque.
    if (color.w <= 0.0f) return;
    (color.w < 1.0f ? translucent_ : opaque_).push_back({mesh, model, color});
}

void DrawList::AddBlendShapePatches(const SkinnedMeshRenderer& slot, const glm::mat4& meshModel)
{
    const int count = slot.blendShapeCount();
    for (int i = 0; i < count; ++i) {
        // A weight of 50 becomes alpha 0.5 and a translucent patch; 100 or more lands in the
        // opaque list.
        const float weight = slot.GetBlendShapeWeight(i) / kMaxBlendWeight;
        if (weight <= 0.0f) continue;
        // Side by side across the front face of the mesh's box, standing up.
        const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        // Offsets are in the mesh's unit box: with four shapes the first sits at 0.125 - 0.5 =
        // -0.375. The front face is at z 0.5, so 0.51 keeps the patch just clear of it.
        glm::mat4 patch = glm::translate(meshModel, {across, 0.1f, 0.51f});
        // The disc lies flat facing +y; a quarter turn about x makes it face +z, away from the
        // box.
        patch = glm::rotate(patch, glm::radians(90.0f), {1.0f, 0.0f, 0.0f});
        patch = glm::scale(patch, glm::vec3(0.6f / static_cast<float>(count) + 0.2f));
        Add(MeshKind::Disc, patch, {kPatchColor.x, kPatchColor.y, kPatchColor.z, weight});
    }
}

void DrawList::AddBurst(const ParticleEffect& effect)
{
    // The floor keeps a zero duration from turning fmod and the division into NaN.
    const float duration = std::max(effect.duration, 1e-3f);
    // Progress through the current loop: 2.5 seconds into a 2 second effect gives 0.25.
    const float t = std::clamp(std::fmod(effect.elapsed(), duration) / duration, 0.0f, 1.0f);
    const glm::vec3 origin = effect.transform().position();
    for (int i = 0; i < kSparks; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSparks;
        // The ring widens evenly while the height follows a parabola: 4t(1 - t) is 1 at t = 0.5,
        // so sparks peak at kSparkHeight and are back at the origin's height when t reaches 1.
        const glm::vec3 offset{std::cos(angle) * kSparkReach * t, kSparkHeight * 4.0f * t * (1.0f - t),
                               std::sin(angle) * kSparkReach * t};
        const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), origin + offset), glm::vec3(kSparkSize));
        Add(MeshKind::Box, model, {kSparkColor, 1.0f - t});
    }
}

}  // namespace engine::frontend
