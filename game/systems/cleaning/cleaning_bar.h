#pragma once
// The cleaning rule shared by every mess the player can clean (vehicle dirt,
// toilets, maintenance jobs): a bar that runs ahead of the time spent and a
// pay-out of coins that fly to the character.
//
//   co_await Cleaning::FillBar(bar, duration, onStep, keepGoing);
//   if (Cleaning::IsFull(bar, duration)) co_await Cleaning::PayCoins(this, coin, at, Cleaning::CoinCount(3));
#include <glm/glm.hpp>

#include "engine/content/content.h"
#include "engine/core/component.h"
#include "engine/core/small_function.h"
#include "engine/routines/routine.h"
#include "engine/ui/slider.h"

namespace game::Cleaning {

constexpr float kCoinSpacingSeconds = 0.15f;

// The clean share after `elapsed` of `duration`: clamp01(elapsed / duration).
float Progress(float elapsed, float duration);
// What the bar shows: elapsed + (duration - elapsed) * Progress, so one
// second of two reads 1.5 and the bar is full exactly when the time is.
float BarValue(float elapsed, float duration);
bool IsFull(const engine::Slider& bar, float duration);

// Sets the bar's maximum to `duration`, then once a frame, from the value the
// bar shows, adds the frame time, shows the new value and calls onStep with
// the clean share. Ends when the bar is full or, after a step, when
// keepGoing answers false; the bar keeps its value for a later fill.
engine::Routine FillBar(engine::Slider* bar, float duration, engine::SmallFunction<void(float)> onStep,
                        engine::SmallFunction<bool()> keepGoing);

// Empties the bar from its value over `seconds`: value = start * (1 - clamp01(t / seconds)).
engine::Routine DrainBar(engine::Slider* bar, float seconds);

// Coins for one cleaning: moneyAmount times one plus the income multiplier.
int CoinCount(int moneyAmount);
// `count` coins from `at`, one every kCoinSpacingSeconds: each flies to the
// player on `runner` and raises Events::MoneyGainingEvent with 1. The coin is
// a template of the runner's own, read while the runner lives.
engine::Routine PayCoins(engine::Component* runner, const engine::Template& coin, glm::vec3 at, int count);

}  // namespace game::Cleaning
