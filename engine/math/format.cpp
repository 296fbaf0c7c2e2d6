#include "engine/math/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Adds one to a string of decimal digits, growing it on a carry out.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string NonFinite(double value)
{
    if (std::isnan(value)) return "NaN";
    return value < 0.0 ? "-Infinity" : "Infinity";
}

// The shortest decimal text that reads back as |value|, without exponent.
std::string ShortestMagnitude(double value)
{
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

double RoundHalfAwayFromZero(double value) { return std::round(value) + 0.0; }

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::max(decimals, 0);

    const std::string text = ShortestMagnitude(value);
    const size_t point = text.find('.');
    const std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(static_cast<size_t>(decimals) + 1, '0');

    const bool roundUp = fraction.back() >= '5';
    std::string digits = integer + fraction.substr(0, static_cast<size_t>(decimals));
    if (roundUp) IncrementDigits(digits);

    const bool isZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    const size_t integerLength = digits.size() - static_cast<size_t>(decimals);
    std::string out = (value < 0.0 && !isZero) ? "-" : "";
    out += digits.substr(0, integerLength);
    if (decimals > 0) out += "." + digits.substr(integerLength);
    return out;
}

std::string FormatF0(double value) { return FormatFixed(value, 0); }

}  // namespace engine
