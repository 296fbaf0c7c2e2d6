#pragma once
// A camera shot played the first time in a run that a gameplay action with
// its trigger id happens.
#include <string>

#include "engine/content/field_codec.h"
#include "game/systems/tutorial/shot_camera.h"

namespace game {

class CameraTutorialControl : public ShotCamera {
public:
    std::string tutorialId;

    void NewPhase(const std::string& triggerId);
    // Plays the shot when there is a camera to play it with.
    void ShowCamera();

    static void DeclareFields(engine::FieldTable<CameraTutorialControl>& f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace game
