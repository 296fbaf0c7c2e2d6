#pragma once
// Number formatting that rounds halves away from zero, as the game's number
// displays expect, and never prints "-0".
#include <string>

namespace engine {

// std::round semantics (2.5 -> 3, -2.5 -> -3); a zero result is +0.
double RoundHalfAwayFromZero(double value);

// `value` with exactly `decimals` digits after the point (negative counts as
// 0). Rounding works on the shortest decimal form of the value, so 1.005
// rounds to "1.01" although its binary form lies just below. Non-finite
// values print as "NaN", "Infinity" or "-Infinity".
std::string FormatFixed(double value, int decimals);

// FormatFixed(value, 0).
std::string FormatF0(double value);

}  // namespace engine
