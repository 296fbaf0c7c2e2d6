#pragma once
// Texts the staff panels show by key, in the language on screen.
#include <string>

namespace game::WorkerTexts {

// The text of `key` in data/texts.json; the key itself when there is none.
std::string Lookup(const std::string& key);
// "mm:ss" of a countdown, floored, never below 00:00: 240 s is 04:00 and
// 6000 s is 100:00.
std::string Countdown(float seconds);
// A price as shown on a button: whole, without decimals.
std::string Price(int amount);

}  // namespace game::WorkerTexts
