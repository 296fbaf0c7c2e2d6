#pragma once
// A developer tool: when T goes down, the target renderer takes the source's
// mesh and a skeleton of its own transforms matched to the source's bones by
// name. A bone without a match is left empty, with a warning.
#include <string>
#include <vector>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class SingleMeshSwapTest : public engine::Component {
public:
    static constexpr char kSwapKey = 't';

    engine::Ref<engine::SkinnedMeshRenderer> sourceRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> targetRenderer;

    void Swap();

    static void DeclareFields(engine::FieldTable<SingleMeshSwapTest>& f);

protected:
    void Update() override;

private:
    void Log(const std::string& line) const;
};

}  // namespace game
