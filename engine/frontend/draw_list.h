#pragma once
// What the scene looks like this frame, as a flat list of shapes to draw:
// renderers, look slots (their current mesh), blend-shape patches and
// particle bursts. Built without graphics, into storage kept between frames.
#include <glm/glm.hpp>
#include <vector>

#include "engine/frontend/primitive_mesh.h"

namespace engine {
class Engine;
class ParticleEffect;
class SkinnedMeshRenderer;
}  // namespace engine

namespace engine::frontend {

struct DrawItem {
    MeshKind mesh = MeshKind::Box;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

class DrawList {
public:
    void Build(const Engine& engine);
    // Opaque shapes first; see-through ones (alpha below 1) after them.
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& translucent() const { return translucent_; }

private:
    void Add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color);
    void AddBlendShapePatches(const SkinnedMeshRenderer& slot, const glm::mat4& meshModel);
    void AddBurst(const ParticleEffect& effect);

    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> translucent_;
};

}  // namespace engine::frontend
