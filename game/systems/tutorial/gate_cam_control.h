#pragma once
// The camera shot played when the tutorial step that opens the check-in
// ("build_ticketStand") completes; none in a run whose store holds the
// "TutorialStarted" marker.
#include <string>

#include "engine/content/field_codec.h"
#include "game/systems/tutorial/shot_camera.h"

namespace game {

class GateCamControl : public ShotCamera {
public:
    static constexpr const char* kTriggerId = "build_ticketStand";
    static constexpr const char* kStartedKey = "TutorialStarted";

    void NewPhase(const std::string& triggerId);

    static void DeclareFields(engine::FieldTable<GateCamControl>& f);

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
};

}  // namespace game
