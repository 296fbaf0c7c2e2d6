#include "game/systems/tutorial/shot_camera.h"

#include "game/utilities/events.h"

namespace game {

void ShotCamera::Wake() { _camera.Reset(GetComponent<engine::VirtualCamera>()); }

void ShotCamera::OnDisabled()
{
    // The shot's routine stops here: a view left at the shot's priority would
    // never come back.
    if (_camera) _camera->priority = kRestPriority;
}

void ShotCamera::PlayShot() { StartRoutine(ShowCam()); }

engine::Routine ShotCamera::ShowCam()
{
    Events::TutorialStartedClientEvent.Raise();
    if (_camera) _camera->priority = kShotPriority;
    co_await engine::WaitSeconds(kShotSeconds);
    if (_camera) _camera->priority = kRestPriority;
    co_await engine::WaitSeconds(kAfterShotSeconds);
    SetEnabled(false);
}

}  // namespace game
