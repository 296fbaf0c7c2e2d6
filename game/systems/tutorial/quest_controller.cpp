/*
 * Composes the step's text, scales the banner in and out, and runs the tick as a routine that
 * hands control back through a callback. The count line is kept inside the displayed text itself,
 * so progress updates cut it off and append a new one.
 */
#include "game/systems/tutorial/quest_controller.h"

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/ui/localization.h"

namespace game {

REGISTER_COMPONENT(QuestController);

namespace {

// The leading line break is what UpdateProgress searches for: 2 of 5 gives a break followed by
// "2/5".
std::string CountLine(int current, int total) { return "\n" + std::to_string(current) + "/" + std::to_string(total); }

}  // namespace

void QuestController::DeclareFields(engine::FieldTable<QuestController>& f)
{
    f("questObject", &QuestController::questObject);
    f("questText", &QuestController::questText);
    f("correctIcon", &QuestController::correctIcon);
}

void QuestController::Wake() { instance.Reset(this); }

void QuestController::ShowStep(const engine::TextEntry* key, int amount, int current)
{
    if (!key) {
        if (questText) questText->SetText("");
        Hide();
        return;
    }
    ScaleBannerTo(1.0f);
    shown_ = true;
    stepText_.assign(engine().Get<engine::Localization>().Lookup(*key));
    if (amount > 1) stepText_ += CountLine(current, amount);
    if (questText) questText->SetText(stepText_);
}

void QuestController::UpdateProgress(int current, int total)
{
    if (!questText) return;
    const std::string& text = questText->text();
    // Everything from the last break on is replaced, so "Clean" with "1/3" below it becomes
    // "Clean" with "2/3". The text must therefore end in a count line, as it does for steps with
    // an amount above 1.
    const size_t lastBreak = text.rfind('\n');
    if (lastBreak == std::string::npos) return;
    stepText_.assign(text, 0, lastBreak);
    stepText_ += CountLine(current, total);
    questText->SetText(stepText_);
}

void QuestController::ShowCorrectAndContinue(engine::SmallFunction<void()> onComplete)
{
    StartRoutine(Tick(std::move(onComplete)));
}

engine::Routine QuestController::Tick(engine::SmallFunction<void()> onComplete)
{
    // A local reference, tested again after the waits because the icon can disappear meanwhile.
    engine::Ref<engine::Transform> icon = correctIcon;
    if (icon) {
        icon->SetLocalScale(glm::vec3(0.0f));
        icon->object().SetActive(true);
        engine::Tween up = engine::ScaleTo(*icon, 1.0f, kTickUpTime);
        co_await engine::WaitForTween(up);
    } else {
        // Without an icon the same time passes, so the callback keeps its timing.
        co_await engine::WaitSeconds(kTickUpTime);
    }
    co_await engine::WaitUnscaled(kTickHoldRealSeconds);
    // Called before the shrink, so the next step's text can appear while the tick is still going
    // away.
    if (onComplete) onComplete();
    if (icon)
        engine::ScaleTo(*icon, 0.0f, kTickDownTime).OnComplete([icon] {
            if (icon) icon->object().SetActive(false);
        });
}

void QuestController::Hide()
{
    shown_ = false;
    ScaleBannerTo(0.0f);
}

std::string QuestController::shownText() const { return shown_ && questText ? questText->text() : std::string(); }

void QuestController::ScaleBannerTo(float scale)
{
    if (!questObject) return;
    // Ends a pop still running; otherwise a hide soon after a show would leave two tweens driving
    // the same scale.
    engine::KillTweensOf(questObject.get());
    engine::ScaleTo(*questObject, scale, kPopTime);
}

}  // namespace game
