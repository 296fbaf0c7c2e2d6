#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(v)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

}  // namespace

std::string Usage()
{
    return "usage: concourse [options]\n"
           "  --window              open a window (the default when a display exists)\n"
           "  --headless            run without a window\n"
           "  --seconds S           run S seconds of game time, then exit\n"
           "  --frames N            run N frames, then exit\n"
           "  --dt SECONDS          fixed frame time of a headless run (default 1/60)\n"
           "  --data-dir DIR        where saves live (default $XDG_DATA_HOME/concourse)\n"
           "  --content DIR         the game's content folder\n"
           "  --seed N              random seed (default 1)\n"
           "  --input FILE          play an input script (JSON; exit 2 if malformed,\n"
           "                        1 if a step's object is missing when it comes due)\n"
           "  --report FILE         write a JSON report of the run at exit\n"
           "  --screenshot FILE     write a PNG of the last frame (window mode)\n"
           "  --help                show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--window") {
            o.display = DisplayMode::Window;
        } else if (flag == "--headless") {
            o.display = DisplayMode::Headless;
        } else if (flag == "--seconds") {
            double s = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, s) || s < 0) return {o, "--seconds needs a number of seconds >= 0, not \"" + v + "\""};
            o.seconds = s;
        } else if (flag == "--frames") {
            long long n = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, n) || n < 0) return {o, "--frames needs a whole number >= 0, not \"" + v + "\""};
            o.frames = n;
        } else if (flag == "--dt") {
            float dt = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, dt) || dt <= 0 || dt > 1) return {o, "--dt needs seconds in (0, 1], not \"" + v + "\""};
            o.dt = dt;
        } else if (flag == "--seed") {
            unsigned long long seed = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, seed)) return {o, "--seed needs a whole number >= 0, not \"" + v + "\""};
            o.seed = seed;
        } else if (flag == "--data-dir") {
            if (!value(v)) return result;
            o.dataDir = v;
        } else if (flag == "--content") {
            if (!value(v)) return result;
            o.contentDir = v;
        } else if (flag == "--report") {
            if (!value(v)) return result;
            o.report = v;
        } else if (flag == "--input") {
            if (!value(v)) return result;
            o.input = v;
        } else if (flag == "--screenshot") {
            if (!value(v)) return result;
            o.screenshot = v;
        } else {
            result.error = "unknown option \"" + flag + "\"";
            return result;
        }
    }
    return result;
}

std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "concourse";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "concourse";
    return std::filesystem::current_path() / "concourse-data";
}

std::filesystem::path FindContentDir(const std::filesystem::path& executable)
{
    if (const char* env = std::getenv("CONCOURSE_CONTENT"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exeDir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    for (const auto& candidate : {exeDir / "content", exeDir.parent_path() / "content"})
        if (std::filesystem::is_regular_file(candidate / "scenes" / "build.json", ec)) return candidate;
    return "content";
}

}  // namespace app
