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
// Hours from `from` to `to`, with fraction; negative when `to` comes first.
double HoursBetween(Moment from, Moment to);

}  // namespace game
