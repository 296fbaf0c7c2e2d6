#pragma once
// Counts and balances never wrap: a sum past the 32-bit range stops at its edge.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

constexpr int SaturatingAdd(int a, int b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
