#include "game/systems/daily_login/daily_login_data.h"

#include <algorithm>

#include "engine/clock/date_text.h"
#include "engine/storage/json_file.h"

namespace game {

namespace {

std::array<bool, kDaysInWeek> ReadClaims(const nlohmann::json& j, const char* name)
{
    std::array<bool, kDaysInWeek> claims{};
    const auto list = j.find(name);
    if (list == j.end() || !list->is_array()) return claims;
    const size_t kept = std::min(list->size(), claims.size());
    for (size_t day = 0; day < kept; ++day) claims[day] = (*list)[day].is_boolean() && (*list)[day].get<bool>();
    return claims;
}

}  // namespace

DailyLoginData DailyLoginData::StartingAt(UtcTime now)
{
    DailyLoginData data;
    data.firstLoginDate = engine::FormatDate(now);
    return data;
}

void from_json(const nlohmann::json& j, DailyLoginData& data)
{
    engine::ReadMember(j, "firstLoginDate", data.firstLoginDate);
    data.claimedNormal = ReadClaims(j, "claimedNormal");
    data.claimedPremium = ReadClaims(j, "claimedPremium");
}

void to_json(nlohmann::ordered_json& j, const DailyLoginData& data)
{
    j = nlohmann::ordered_json::object();
    j["firstLoginDate"] = data.firstLoginDate;
    j["claimedNormal"] = data.claimedNormal;
    j["claimedPremium"] = data.claimedPremium;
}

}  // namespace game
