#pragma once
// daily_login.json: the week's anchor as culture-free UTC text and the claim
// flags of both tracks, seven each.
#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "game/systems/daily_login/login_week.h"

namespace game {

struct DailyLoginData {
    std::string firstLoginDate;
    std::array<bool, kDaysInWeek> claimedNormal{};
    std::array<bool, kDaysInWeek> claimedPremium{};

    // A fresh week anchored at `now`.
    static DailyLoginData StartingAt(UtcTime now);
};

// A claim list of another length is cut or padded with false to seven, and
// one that is not a list reads as nothing claimed.
void from_json(const nlohmann::json& j, DailyLoginData& data);
void to_json(nlohmann::ordered_json& j, const DailyLoginData& data);

}  // namespace game
