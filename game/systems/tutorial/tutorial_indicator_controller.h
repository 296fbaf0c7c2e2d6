#pragma once
// The tutorial's marker (this component's own object) and the arrow above
// the player: the marker lands on the current step's target a second after
// it is announced, and the arrow turns toward the marker and shows only while
// the player is farther from it than visibilityDistance.
#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

class TutorialIndicatorController : public engine::Component {
public:
    static constexpr double kPlaceDelay = 1.0;

    float visibilityDistance = 5.0f;
    float checkInterval = 0.05f;
    double nextCheckTime = 0.0;
    bool isArrowVisible = false;
    engine::Ref<engine::Transform> playerTransform;
    // The arrow shown and hidden: the first child of the player's arrow holder.
    engine::Ref<engine::Transform> arrowTransform;
    engine::Ref<engine::Transform> currentTarget;
    // The marker's visible part, shown once it has reached a target.
    engine::Ref<engine::Transform> openObject;

    void CheckTutorialID(engine::Transform* target);

    static void DeclareFields(engine::FieldTable<TutorialIndicatorController>& f);

protected:
    void OnEnabled() override;
    void Start() override;
    void Update() override;
    void OnDisabled() override;

private:
    engine::Routine ActivateArrow(engine::Ref<engine::Transform> target);
    void ApplyVisibility();
    void TurnHolder() const;
    void ShowArrow(bool shown);
};

}  // namespace game
