/*
 * Chains two routines: Start launches Begin, which shows the version, sets the element bobbing and
 * waits a second before starting LoadGame. LoadGame requests the game scene with activation held
 * back, then moves a displayed progress value frame by frame towards the smaller of real progress
 * and elapsed time. Once that value is full it holds for a second, stops the bobbing and lets the
 * scene activate.
 */
#include "game/managers/splash_screen_manager.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/math/format.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/math/vector_math.h"
#include "engine/scenes/scenes.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/value_tween.h"

namespace game {

REGISTER_COMPONENT(SplashScreenManager);

namespace {
constexpr float kMinimumLoadTime = 1.0f;
constexpr float kPauseChance = 0.02f;
constexpr float kPauseMin = 0.3f;
constexpr float kPauseMax = 0.8f;
constexpr float kHoldAtFull = 1.0f;
}  // namespace

void SplashScreenManager::DeclareFields(engine::FieldTable<SplashScreenManager>& f)
{
    f("uiObject", &SplashScreenManager::uiObject);
    f("moveDistance", &SplashScreenManager::moveDistance);
    f("duration", &SplashScreenManager::duration);
    f("loadingSlider", &SplashScreenManager::loadingSlider);
    f("loadingText", &SplashScreenManager::loadingText);
    f("bundleText", &SplashScreenManager::bundleText);
}

std::string SplashScreenManager::Validate() const
{
    // Build indices count from zero, so index 1 exists only with at least two scenes.
    if (engine::Engine::Current().Get<engine::Scenes>().sceneCount() > kGameScene) return {};
    return "the build list scenes/build.json has no game scene (build index " + std::to_string(kGameScene) + ")";
}

void SplashScreenManager::Start() { StartRoutine(Begin()); }

void SplashScreenManager::StartBobbing()
{
    engine::RectTransform* element = uiObject.get();
    if (!element) return;
    // The resting position is read once; with the default fields the element swings between it and
    // a point 50 units higher, one second each way.
    const glm::vec2 top = element->anchoredPosition + glm::vec2(0.0f, moveDistance);
    engine::Vec2To([element] { return element->anchoredPosition; },
                   [element](glm::vec2 p) { element->anchoredPosition = p; }, top, duration, element)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine SplashScreenManager::Begin()
{
    if (bundleText) bundleText->SetText("v" + engine().Get<engine::Device>().appVersion());
    StartBobbing();
    co_await engine::WaitSeconds(1.0);
    StartRoutine(LoadGame());
}

engine::Routine SplashScreenManager::LoadGame()
{
    auto operation = engine().Get<engine::Scenes>().LoadInBackground(kGameScene);
    operation->allowActivation = false;
    auto& random = engine().Get<engine::Random>();
    float fakeProgress = 0.0f;
    float elapsedTime = 0.0f;
    float pauseTimer = 0.0f;
    while (!operation->isDone()) {
        const float dt = engine::DeltaTime();
        elapsedTime += dt;
        if (pauseTimer > 0.0f) {
            pauseTimer -= dt;
        } else {
            // A real progress of 0.9 counts as full. Reached after 0.4 seconds, it gives min(1,
            // 0.4) = 0.4, so time still holds the bar back.
            const float target = std::min(engine::Clamp01(operation->progress() / 0.9f), elapsedTime / kMinimumLoadTime);
            // Noise varies the speed between 0.1 and 1 bar per second: noise 0.5 in a 0.02 second
            // frame gives 0.02 * 0.55 = 0.011.
            const float step = dt * (0.1f + 0.9f * engine::Clamp01(engine::PerlinNoise(elapsedTime * 0.5f, 0.0f)));
            fakeProgress = engine::MoveTowards(fakeProgress, target, step);
            // Rolled once per unpaused frame; elapsedTime keeps counting during a pause, so the
            // target can move on while the bar stands still.
            if (random.Value() < kPauseChance) pauseTimer = random.Range(kPauseMin, kPauseMax);
        }
        if (loadingSlider) loadingSlider->SetValue(fakeProgress);
        if (loadingText) loadingText->SetText(engine::FormatF0(fakeProgress * 100.0f) + "%");
        if (fakeProgress >= 1.0f && elapsedTime >= kMinimumLoadTime) {
            co_await engine::WaitSeconds(kHoldAtFull);
            // The bobbing loops endlessly through a raw pointer to the element, so it is ended
            // before the scene may switch.
            if (uiObject) engine::KillTweensOf(static_cast<const engine::Tracked*>(uiObject.get()));
            operation->allowActivation = true;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
