#pragma once
// The tutorial's definition: an id (naming its two saved keys) and the steps
// in the order they are played, listed in data/tutorials.json.
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/core/transform.h"
#include "engine/ui/localized_text.h"

namespace game {

struct TutorialStepData {
    // The action that completes the step; compared exactly.
    std::string triggerId;
    // The instruction; none hides the banner for this step.
    const engine::TextEntry* localizedKey = nullptr;
    // Filled when the element with the step's trigger id registers.
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<engine::VirtualCamera> cameraToUse;
    // Actions the step needs; 0 passes straight through.
    int amount = 1;
    int rewardMoney = 10;
    int rewardTicket = 0;

    static void DeclareFields(engine::FieldTable<TutorialStepData>& f);
};

struct TutorialData {
    static constexpr const char* kAssetFile = "data/tutorials.json";

    std::string tutorialId;
    std::vector<TutorialStepData> steps;

    const std::string& AssetName() const { return tutorialId; }
    static void DeclareFields(engine::FieldTable<TutorialData>& f);
};

}  // namespace game
