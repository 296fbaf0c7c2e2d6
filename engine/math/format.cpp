#include "engine/math/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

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

// The shortest decimal text that reads back as |value|, without exponent,
// written into `buffer` (long enough for any double).
std::string_view ShortestMagnitude(double value, char (&buffer)[512])
{
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}

}  // namespace

double RoundHalfAwayFromZero(double value) { return std::round(value) + 0.0; }

// Worked on views of the shortest text, so a number of a few digits (a
// counter shown every frame) needs no heap.
std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::max(decimals, 0);

    char buffer[512];
    const std::string_view text = ShortestMagnitude(value, buffer);
    const size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto fractionDigit = [&fraction](size_t i) { return i < fraction.size() ? fraction[i] : '0'; };

    std::string digits(integer);
    for (size_t i = 0; i < static_cast<size_t>(decimals); ++i) digits += fractionDigit(i);
    if (fractionDigit(static_cast<size_t>(decimals)) >= '5') IncrementDigits(digits);

    const bool isZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    const size_t integerLength = digits.size() - static_cast<size_t>(decimals);
    std::string out = (value < 0.0 && !isZero) ? "-" : "";
    out.append(digits, 0, integerLength);
    if (decimals > 0) {
        out += '.';
        out.append(digits, integerLength);
    }
    return out;
}

std::string FormatF0(double value) { return FormatFixed(value, 0); }

}  // namespace engine
