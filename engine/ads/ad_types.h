#pragma once
// What the game passes to and gets from the advertising service.
#include <string>

namespace engine::ads {

// Always new and empty: the game adds nothing to its requests.
struct Request {};

struct LoadError {
    int code = 0;
    std::string message;
    std::string Describe() const;
};

// The response information of a filled load; only logged.
struct LoadDetails {
    std::string adUnitId;
    std::string Describe() const;
};

// Ignored by the game: the reward identifier is the game's own.
struct EarnedReward {
    std::string kind;
    double amount = 0.0;
};

enum class AdFormat { Interstitial, Rewarded };

}  // namespace engine::ads
