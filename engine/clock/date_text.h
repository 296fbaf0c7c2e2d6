#pragma once
// Dates as text, independent of the user's culture.
//
// The stored form is "YYYY-MM-DD HH:MM:SS" in UTC, whole seconds. Parsing
// also takes ISO 8601: a 'T' between date and time, optional fractional
// seconds, and 'Z' or an offset (+HH:MM, +HHMM, +HH); a date alone means
// midnight UTC, and text without an offset is UTC. Anything else, including
// dates outside what a time_point can hold, gives nullopt.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FormatDate(std::chrono::system_clock::time_point utc);
std::optional<std::chrono::system_clock::time_point> ParseDate(std::string_view text);
// "YYYY-MM-DDTHH:MM:SS+HH:MM": the local time at offset, then the offset.
std::string FormatIso8601(std::chrono::system_clock::time_point utc, std::chrono::minutes offset);

}  // namespace engine
