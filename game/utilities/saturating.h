#pragma once
// Counts that stop at the int range's edge instead of wrapping.
#include <algorithm>
#include <limits>

namespace game {

inline int SaturatingAdd(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
