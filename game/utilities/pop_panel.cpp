/*
 * Opens and closes a panel by tweening the scale of its window child, switching window and
 * backdrop on before the growth and off after the shrinking.
 */
#include "game/utilities/pop_panel.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tweens/transform_tweens.h"

namespace game {

namespace {
constexpr float kOpenFromScale = 0.01f;
constexpr float kOpenSeconds = 0.25f;
constexpr float kClosedScale = 0.001f;
constexpr float kCloseSeconds = 0.2f;
}  // namespace

void PopPanelOpen(engine::Transform& panel)
{
    if (panel.childCount() < 2) return;
    engine::Transform& window = *panel.GetChild(1);
    engine::KillTweensOf(&window);
    // Set before the window is activated, so it never shows at its old scale.
    window.SetLocalScale(glm::vec3(kOpenFromScale));
    panel.GetChild(0)->object().SetActive(true);
    window.object().SetActive(true);
    engine::ScaleTo(window, 1.0f, kOpenSeconds);
}

void PopPanelClose(engine::Transform& panel, std::function<void()> then)
{
    // With fewer than two children nothing happens, and `then` is not run either.
    if (panel.childCount() < 2) return;
    engine::Transform& window = *panel.GetChild(1);
    engine::KillTweensOf(&window);
    engine::Transform* backdrop = panel.GetChild(0);
    // The callback holds the children themselves, not copies, so both must still exist when the
    // tween completes.
    engine::ScaleTo(window, kClosedScale, kCloseSeconds).OnComplete([backdrop, &window, then = std::move(then)] {
        backdrop->object().SetActive(false);
        window.object().SetActive(false);
        if (then) then();
    });
}

}  // namespace game
