/*
 * Copies a mesh from one skinned renderer to another and rebinds it to the target's own hierarchy.
 * Update watches the key and calls Swap, which gathers all transforms under the target's root,
 * looks up each source bone there by name, and then replaces the bone list and root bone. Progress
 * and missing bones go to the device log.
 */
#include "game/inputs/single_mesh_swap_test.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/input/keyboard.h"

namespace game {

REGISTER_COMPONENT(SingleMeshSwapTest);

namespace {

// Every transform under `root`, itself first, inactive ones included.
void Collect(engine::Transform& root, std::vector<engine::Transform*>& out)
{
    out.push_back(&root);
    for (engine::Transform* child : root.children()) Collect(*child, out);
}

// Returns the first match in Collect's order, parents before children and siblings in child order,
// so with duplicate names the earliest one wins.
engine::Transform* Named(const std::vector<engine::Transform*>& all, const std::string& name)
{
    for (engine::Transform* t : all)
        if (t->object().name() == name) return t;
    return nullptr;
}

// The target may have no mesh yet, since Swap insists only on the source's; its name then reads as
// empty.
std::string MeshName(const engine::SkinnedMeshRenderer& r) { return r.sharedMesh() ? r.sharedMesh()->name : ""; }

}  // namespace

void SingleMeshSwapTest::DeclareFields(engine::FieldTable<SingleMeshSwapTest>& f)
{
    f("sourceRenderer", &SingleMeshSwapTest::sourceRenderer);
    f("targetRenderer", &SingleMeshSwapTest::targetRenderer);
}

void SingleMeshSwapTest::Update()
{
    if (engine().Get<engine::Keyboard>().GetKeyDown(kSwapKey)) Swap();
}

void SingleMeshSwapTest::Swap()
{
    if (!sourceRenderer || !targetRenderer || !sourceRenderer->sharedMesh()) {
        Log("Source veya target eksik!");
        return;
    }
    Log("Source mesh: " + MeshName(*sourceRenderer));
    Log("Target mesh (önceki): " + MeshName(*targetRenderer));
    targetRenderer->SetSharedMesh(sourceRenderer->sharedMesh());

    std::vector<engine::Transform*> all;
    // The search starts at the topmost ancestor, because bones usually sit beside the renderer and
    // not beneath it.
    Collect(*targetRenderer->transform().root(), all);
    std::vector<engine::Ref<engine::Transform>> bones;
    for (const auto& bone : sourceRenderer->bones) {
        // An empty source entry is a bone that cannot be found either.
        engine::Transform* match = bone ? Named(all, bone->object().name()) : nullptr;
        if (!match) Log("Kemik bulunamadı: " + (bone ? bone->object().name() : std::string()));
        // A null is added for a missing bone to keep positions aligned: skin weights refer to
        // bones by index, so skipping entry 2 would shift every later bone by one.
        bones.emplace_back(match);
    }
    targetRenderer->bones = std::move(bones);
    const auto& sourceRoot = sourceRenderer->rootBone;
    // Without a source root bone, or a match for it, the target's root bone is cleared and not
    // left pointing at the old one.
    targetRenderer->rootBone.Reset(sourceRoot ? Named(all, sourceRoot->object().name()) : nullptr);
    Log("Target mesh (yeni): " + MeshName(*targetRenderer));
    Log("Mesh ve bones başarıyla güncellendi.");
}

void SingleMeshSwapTest::Log(const std::string& line) const { engine().Get<engine::Device>().Log(line); }

}  // namespace game
