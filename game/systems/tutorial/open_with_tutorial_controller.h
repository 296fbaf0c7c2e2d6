#pragma once
// Objects that stay hidden until a tutorial step is done, in this run or an
// earlier one: they are shown, and the reveal actions run, at start when the
// step is already behind the saved one, and when the step completes.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/content/scene_actions.h"
#include "engine/core/component.h"

namespace game {

class OpenWithTutorialController : public engine::Component {
public:
    std::string tutorialId;
    std::vector<engine::Ref<engine::Object>> targetObjects;
    engine::SceneActions revealActions;

    void CheckTutorial(const std::string& triggerId);
    void Reveal();

    static void DeclareFields(engine::FieldTable<OpenWithTutorialController>& f);

protected:
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
};

}  // namespace game
