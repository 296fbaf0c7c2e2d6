#pragma once
// The instruction banner of the tutorial: the current step's text, with an
// "n/N" count line for steps that need several actions, and the tick that
// plays when a step is done.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/component.h"
#include "engine/core/small_function.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace game {

class QuestController : public engine::Component {
public:
    static constexpr float kPopTime = 0.3f;
    static constexpr float kTickUpTime = 0.3f;
    static constexpr double kTickHoldRealSeconds = 1.0;
    static constexpr float kTickDownTime = 0.2f;

    // The last banner to wake.
    static inline engine::Ref<QuestController> instance;

    // Scaled between 0 (hidden) and 1 (shown).
    engine::Ref<engine::Transform> questObject;
    engine::Ref<engine::Text> questText;
    engine::Ref<engine::Transform> correctIcon;

    // No key hides the banner. A count line "current/amount" follows the
    // text when the step needs more than one action.
    void ShowStep(const engine::TextEntry* key, int amount, int current = 0);
    // Rewrites the count line (the text's last line); a one-line text stays.
    void UpdateProgress(int current, int total);
    // The tick: pops up, holds a second of real time, calls onComplete, shrinks away.
    void ShowCorrectAndContinue(engine::SmallFunction<void()> onComplete);
    void Hide();

    // What the player reads now: "" while the banner is hidden.
    std::string shownText() const;

    static void DeclareFields(engine::FieldTable<QuestController>& f);

protected:
    void Wake() override;

private:
    engine::Routine Tick(engine::SmallFunction<void()> onComplete);
    void ScaleBannerTo(float scale);

    bool shown_ = false;
    // The step's text is built here, in room kept from step to step.
    std::string stepText_;
};

}  // namespace game
