/*
 * Moves the main camera to the winning placement at the end of each frame. Virtual cameras join
 * the director's list when enabled and leave it when disabled; the winner is picked afresh from
 * that list on each request, so a changed priority needs no notice.
 */
#include "engine/cameras/virtual_camera.h"

#include <algorithm>

#include "engine/cameras/camera.h"
#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::DeclareFields(FieldTable<VirtualCamera>& f)
{
    f("priority", &VirtualCamera::priority);
    f("follow", &VirtualCamera::follow);
    f("followOffset", &VirtualCamera::followOffset);
}

VirtualCamera* VirtualCamera::Active()
{
    return Engine::HasCurrent() ? Engine::Current().Get<CameraDirector>().Active() : nullptr;
}

void VirtualCamera::OnEnabled() { engine().Get<CameraDirector>().Add(*this); }
void VirtualCamera::OnDisabled() { engine().Get<CameraDirector>().Remove(*this); }

void CameraDirector::Add(VirtualCamera& camera)
{
    // Keeps a camera in the list once and puts it last, where it wins ties.
    Remove(camera);
    live_.emplace_back(&camera);
}

void CameraDirector::Remove(VirtualCamera& camera)
{
    std::erase_if(live_, [&camera](const Ref<VirtualCamera>& c) { return !c || c.get() == &camera; });
}

VirtualCamera* CameraDirector::Active() const
{
    VirtualCamera* best = nullptr;
    // The >= lets the later of equals win: priorities 10, 20, 20 pick the third.
    for (const Ref<VirtualCamera>& c : live_)
        if (c && (!best || c->priority >= best->priority)) best = c.get();
    return best;
}

void CameraDirector::OnPhase(Phase phase)
{
    if (phase != Phase::EndOfFrame) return;
    VirtualCamera* active = Active();
    Camera* main = Camera::main();
    if (!active || !main) return;
    Transform& placement = active->transform();
    // The placement itself is moved first, so the copy below shows this frame's target position.
    // Following leaves the rotation alone.
    if (active->follow) placement.SetPosition(active->follow->position() + active->followOffset);
    main->transform().SetPosition(placement.position());
    main->transform().SetRotation(placement.rotation());
}

}  // namespace engine
