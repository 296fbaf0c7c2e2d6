/*
 * Turns UTC time points into text and back. Parsing runs one Cursor over the input: each helper
 * consumes its own part and yields nullopt at the first mismatch, and ParseDate chains date, time
 * and zone, then insists that nothing is left over. ToTimePoint applies the zone and refuses dates
 * the clock cannot hold. Both formatters share FormatCalendar, which rounds down to whole seconds.
 */
#include "engine/clock/date_text.h"

#include <cstdio>

namespace engine {

namespace {

using namespace std::chrono;

// Reads fixed-width fields left to right; any mismatch makes the parse fail.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool done() const { return text_.empty(); }

    // Consumes the character only on a match, so callers can try alternatives in turn, as
    // ParseZone does with '+' and '-'.
    bool Eat(char c)
    {
        if (text_.empty() || text_.front() != c) return false;
        text_.remove_prefix(1);
        return true;
    }

    // Takes exactly count digits, so "7" fails where "07" gives 7. The text is shortened only
    // after every digit has passed, so a failure consumes nothing.
    std::optional<int> Digits(int count)
    {
        if (text_.size() < static_cast<size_t>(count)) return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!IsDigit(text_[i])) return std::nullopt;
            value = value * 10 + (text_[i] - '0');
        }
        text_.remove_prefix(static_cast<size_t>(count));
        return value;
    }

    // Digits after the decimal point; those beyond nanoseconds are dropped.
    std::optional<nanoseconds> Fraction()
    {
        if (text_.empty() || !IsDigit(text_.front())) return std::nullopt;
        long long nanos = 0;
        // Weight of the first digit in nanoseconds: ".25" gives 2 * 100,000,000 + 5 * 10,000,000 =
        // 250,000,000. After nine digits the weight is 0, so further digits are consumed but add
        // nothing.
        long long scale = 100'000'000;
        while (!text_.empty() && IsDigit(text_.front())) {
            nanos += (text_.front() - '0') * scale;
            scale /= 10;
            text_.remove_prefix(1);
        }
        return nanoseconds(nanos);
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    std::string_view text_;
};

std::optional<int> Field(Cursor& c, int max)
{
    const auto value = c.Digits(2);
    return value && *value <= max ? value : std::nullopt;
}

std::optional<sys_days> ParseCalendarDate(Cursor& c)
{
    const auto y = c.Digits(4);
    if (!y || !c.Eat('-')) return std::nullopt;
    const auto m = c.Digits(2);
    if (!m || !c.Eat('-')) return std::nullopt;
    const auto d = c.Digits(2);
    if (!d) return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    // The digits alone do not make a date: 2023-02-29 and month 13 get this far and are rejected
    // by ok().
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

std::optional<nanoseconds> ParseTimeOfDay(Cursor& c)
{
    const auto h = Field(c, 23);
    if (!h || !c.Eat(':')) return std::nullopt;
    const auto m = Field(c, 59);
    if (!m || !c.Eat(':')) return std::nullopt;
    // The limit of 59 also turns away a leap second written as 60.
    const auto s = Field(c, 59);
    if (!s) return std::nullopt;
    nanoseconds time = hours(*h) + minutes(*m) + seconds(*s);
    // Either decimal mark works, but it must be followed by at least one digit, so "12:00:00."
    // fails.
    if (c.Eat('.') || c.Eat(',')) {
        const auto fraction = c.Fraction();
        if (!fraction) return std::nullopt;
        time += *fraction;
    }
    return time;
}

// "Z", "+HH:MM", "+HHMM" or "+HH"; an empty zone means UTC.
std::optional<minutes> ParseZone(Cursor& c)
{
    if (c.done() || c.Eat('Z')) return minutes(0);
    const int sign = c.Eat('+') ? 1 : c.Eat('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const auto h = Field(c, 23);
    if (!h) return std::nullopt;
    const bool colon = c.Eat(':');
    // "+05" ends here and gets 0 minutes, while "+05:" still has to supply them and fails. "+0530"
    // goes through Field without a colon.
    std::optional<int> m = c.done() && !colon ? 0 : Field(c, 59);
    if (!m) return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" is -(5 * 60 + 30) = -330.
    return minutes(sign * (*h * 60 + *m));
}

// The zone is subtracted to reach UTC: 12:00 at +02:00 becomes 10:00.
std::optional<system_clock::time_point> ToTimePoint(sys_days date, nanoseconds timeOfDay, minutes zone)
{
    // Checked in seconds first: a far year must not overflow the clock's ticks.
    const seconds sinceEpoch = duration_cast<seconds>(date.time_since_epoch()) - zone;
    // The spare day leaves room for the time of day, which is added after this check.
    const seconds limit = duration_cast<seconds>(system_clock::duration::max()) - days(1);
    if (sinceEpoch > limit || sinceEpoch < -limit) return std::nullopt;
    return system_clock::time_point(duration_cast<system_clock::duration>(sinceEpoch + timeOfDay));
}

std::string FormatCalendar(system_clock::time_point at, char separator)
{
    // floor, not truncation, keeps times before 1970 on their own day: one second before the epoch
    // prints as 1969-12-31 23:59:59.
    const auto dayStart = floor<days>(at);
    const year_month_day date{dayStart};
    const hh_mm_ss time{floor<seconds>(at - dayStart)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u%c%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), separator,
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace

std::string FormatDate(system_clock::time_point utc) { return FormatCalendar(utc, ' '); }

std::string FormatIso8601(system_clock::time_point utc, minutes offset)
{
    // The sign is printed separately, so division works on a positive count: -90 gives '-', 90 /
    // 60 = 1 and 90 % 60 = 30, or "-01:30".
    const long long total = offset.count() < 0 ? -offset.count() : offset.count();
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", offset.count() < 0 ? '-' : '+', total / 60, total % 60);
    return FormatCalendar(utc + offset, 'T') + zone;
}

std::optional<system_clock::time_point> ParseDate(std::string_view text)
{
    Cursor c(text);
    const auto date = ParseCalendarDate(c);
    if (!date) return std::nullopt;
    if (c.done()) return ToTimePoint(*date, nanoseconds(0), minutes(0));
    if (!c.Eat('T') && !c.Eat(' ')) return std::nullopt;
    const auto time = ParseTimeOfDay(c);
    if (!time) return std::nullopt;
    const auto zone = ParseZone(c);
    if (!zone || !c.done()) return std::nullopt;
    return ToTimePoint(*date, *time, *zone);
}

}  // namespace engine
