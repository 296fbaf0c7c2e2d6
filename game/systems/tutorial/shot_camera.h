#pragma once
// A camera shot of the tutorial: the virtual camera on the same object takes
// over the view for a moment, hands it back, and a few seconds later the
// component disables itself, so each plays at most one triggered shot a run.
// Disabling it (at the end of a shot or at any time) hands the view back.
#include "engine/cameras/virtual_camera.h"
#include "engine/core/component.h"

namespace game {

class ShotCamera : public engine::Component {
public:
    static constexpr int kShotPriority = 15;
    static constexpr int kRestPriority = 0;
    static constexpr double kShotSeconds = 1.8;
    static constexpr double kAfterShotSeconds = 3.0;

    engine::Ref<engine::VirtualCamera> _camera;

protected:
    void Wake() override;
    void OnDisabled() override;
    void PlayShot();

private:
    engine::Routine ShowCam();
};

}  // namespace game
