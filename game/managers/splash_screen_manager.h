#pragma once
// The loader scene: shows the version and a bobbing element, loads the game
// scene in the background and shows an eased progress bar that never runs
// ahead of the real load and never finishes in under a second.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class SplashScreenManager : public engine::Component {
public:
    static constexpr int kGameScene = 1;

    engine::Ref<engine::RectTransform> uiObject;
    float moveDistance = 50.0f;
    float duration = 1.0f;
    engine::Ref<engine::Slider> loadingSlider;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Text> bundleText;

    static void DeclareFields(engine::FieldTable<SplashScreenManager>& f);
    // The build list must hold the scene this one hands over to.
    std::string Validate() const override;

protected:
    void Start() override;

private:
    engine::Routine Begin();
    engine::Routine LoadGame();
    void StartBobbing();
};

}  // namespace game
