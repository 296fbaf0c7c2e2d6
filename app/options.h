#pragma once
// The command line of the concourse executable.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class DisplayMode { Auto, Window, Headless };

struct Options {
    DisplayMode display = DisplayMode::Auto;
    std::optional<double> seconds;
    std::optional<long long> frames;
    float dt = 1.0f / 60.0f;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    unsigned long long seed = 1;
    // The wall clock's starting moment; the clock then runs with game time.
    std::optional<std::chrono::system_clock::time_point> now;
    std::filesystem::path report;
    std::filesystem::path input;
    std::filesystem::path screenshot;
    // The device's language name; empty: the system locale's.
    std::string language;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/concourse, else ~/.local/share/concourse.
std::filesystem::path DefaultDataDir();
// --content, then $CONCOURSE_CONTENT, then content/ beside or above the executable.
std::filesystem::path FindContentDir(const std::filesystem::path& executable);

}  // namespace app
