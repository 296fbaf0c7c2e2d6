/*
 * Keeps one weight per blend shape of the current mesh. Waking and swapping the mesh both rebuild
 * the list, and reads and writes are checked against its size rather than the mesh.
 */
#include "engine/animation/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/content/content.h"

namespace engine {

REGISTER_COMPONENT(SkinnedMeshRenderer);

namespace {
constexpr float kMaxWeight = 100.0f;
}

void SkinnedMeshRenderer::DeclareFields(FieldTable<SkinnedMeshRenderer>& f)
{
    f("mesh", &SkinnedMeshRenderer::mesh_);
    f("bones", &SkinnedMeshRenderer::bones);
    f("rootBone", &SkinnedMeshRenderer::rootBone);
}

// A mesh read from content gets its weights here.
void SkinnedMeshRenderer::Wake() { ResetWeights(); }

void SkinnedMeshRenderer::SetSharedMesh(const Mesh* mesh)
{
    mesh_ = mesh;
    // Setting the same mesh again also zeroes its weights.
    ResetWeights();
}

void SkinnedMeshRenderer::ResetWeights()
{
    // No mesh or a negative count gives an empty list, so the cast below cannot wrap.
    const int count = mesh_ ? std::max(mesh_->blendShapeCount, 0) : 0;
    weights_.assign(static_cast<size_t>(count), 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    return index >= 0 && index < blendShapeCount() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    // NaN is refused here because the clamp would let it through.
    if (index < 0 || index >= blendShapeCount() || std::isnan(weight)) return;
    weights_[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, kMaxWeight);
}

}  // namespace engine
