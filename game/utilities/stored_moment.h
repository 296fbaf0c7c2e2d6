#pragma once
// A moment kept in the preferences as UTC date text in the fixed form. A
// stored text that does not read as a date counts as no moment at all: it
// is told on stderr with its key, and the caller starts that piece afresh.
#include <chrono>
#include <optional>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

using Moment = std::chrono::system_clock::time_point;

std::optional<Moment> LoadStoredMoment(engine::Engine& engine, std::string_view key);
void StoreMoment(engine::Engine& engine, std::string_view key, Moment moment);
// Seconds from `from` to `to`, with fraction; negative when `to` comes first.
// Each side is counted from the epoch on its own: the clock's ticks cannot
// hold the difference of two moments some 292 years apart, and a stored date
// can be anything the clock can hold.
double SecondsBetween(Moment from, Moment to);
double HoursBetween(Moment from, Moment to);

}  // namespace game
