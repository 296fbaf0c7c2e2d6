#pragma once
// A look slot: draws its shared mesh, which can be swapped at run time, with
// blend-shape weights (0..100) by index. Weights start at 0 for each mesh.
// Its skeleton is a list of bone transforms and a root bone; an entry may be
// empty (a bone that was not found), and drawing never needs one.
#include <string>
#include <vector>

#include "engine/animation/mesh.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class SkinnedMeshRenderer : public Component {
public:
    const Mesh* sharedMesh() const { return mesh_; }
    void SetSharedMesh(const Mesh* mesh);

    int blendShapeCount() const { return static_cast<int>(weights_.size()); }
    // 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    // Clamped to 0..100; an index the mesh does not have is ignored.
    void SetBlendShapeWeight(int index, float weight);

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    static void DeclareFields(FieldTable<SkinnedMeshRenderer>& f);

protected:
    void Wake() override;

private:
    void ResetWeights();

    const Mesh* mesh_ = nullptr;
    std::vector<float> weights_;
};

}  // namespace engine
