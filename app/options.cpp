/*
 * Turns the argument list into an Options value or an error message, and works out the data and
 * content folders when the command line names none. ParseOptions checks each value as it meets it,
 * and the run's length once all are known, because that depends on several options together. It
 * prints nothing and does not exit: the caller looks at the error first, then at the help flag.
 * The two folder functions read the environment, and are meant for paths that parsing left empty.
 */
#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/clock/date_text.h"

namespace app {

namespace {

// Succeeds only when the whole text is a number, so "12x" is refused. In the integer branch `out`
// may already hold 12 by then, so callers must not use it after a false.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // The empty test is needed because strtod stops at once on "", where *end is already the
        // terminator and would look like a full match. The finite test refuses "inf", "nan" and
        // values too large for a double.
        if (text.empty() || *end != '\0' || !std::isfinite(v)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // from_chars takes no leading space or plus sign, and no minus for an unsigned type, so
        // "--seed -1" is refused instead of wrapping to a huge seed.
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

// Frame counts past 2^53 no longer count one by one in game time (a double);
// no run comes near.
constexpr long long kMaxFrames = 1LL << 53;
// Shorter frames than this make no sense to any system of the game, and a
// denormal dt turns every speed computed from it into infinity.
constexpr float kMinDt = 1e-6f;

std::string FormatNumber(double v)
{
    char text[32];
    // %g keeps six significant digits, so a dt of 1/60 is shown as 0.0166667 and kMinDt as 1e-06.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A run the frame counter cannot count is refused before it starts.
std::string RunLengthProblem(const Options& o)
{
    if (o.frames && *o.frames > kMaxFrames)
        return "--frames " + std::to_string(*o.frames) + " is more frames than the game can count (at most " +
               std::to_string(kMaxFrames) + ")";
    // With a frame count the seconds do not matter. With neither, the headless default of 60 s is
    // at most about 60 million frames even at the smallest dt, far below the limit.
    if (o.frames || !o.seconds) return {};
    // The count stays a double until it has passed the limit, since a huge one would not fit the
    // integer RunHeadless converts it to. A length of 1e12 s at a dt of 1e-6 is about 1e18 frames
    // and is refused; the limit is about 9e15.
    const double frames = std::ceil(*o.seconds / o.dt);
    if (frames <= static_cast<double>(kMaxFrames)) return {};
    return "--seconds " + FormatNumber(*o.seconds) + " at --dt " + FormatNumber(o.dt) + " is " +
           FormatNumber(frames) + " frames, more than the game can count (at most " + std::to_string(kMaxFrames) + ")";
}

// A platform language name: letters only ("German", "Tagalog").
bool IsLanguageName(const std::string& name)
{
    // The character is taken as unsigned because isalpha is undefined for negative values, which
    // bytes beyond ASCII can have where char is signed.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

std::string Usage()
{
    // The defaults quoted here are plain text; a change to those in Options has to be repeated by
    // hand.
    return "usage: concourse [options]\n"
           "  --window              open a window (the default when a display exists)\n"
           "  --headless            run without a window\n"
           "  --seconds S           run S seconds of game time, then exit\n"
           "  --frames N            run N frames, then exit\n"
           "  --dt SECONDS          fixed frame time of a headless run (default 1/60)\n"
           "  --data-dir DIR        where saves live (default $XDG_DATA_HOME/concourse)\n"
           "  --content DIR         the game's content folder\n"
           "  --seed N              random seed (default 1)\n"
           "  --now UTC-TIME        start the wall clock at that moment (ISO 8601, e.g.\n"
           "                        2027-01-04T09:00:00Z); it then runs with game time\n"
           "  --input FILE          play an input script (JSON; exit 2 if malformed,\n"
           "                        1 if a step's object is missing when it comes due)\n"
           "  --report FILE         write a JSON report of the run at exit\n"
           "  --screenshot FILE     write a PNG of the last frame (window mode)\n"
           "  --language NAME       the device's language, e.g. German (default: the system locale's)\n"
           "  --help                show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument whatever it looks like, so "--report --headless" names a file
        // called --headless. Moving `i` on keeps the loop from reading the value as a flag. On
        // failure the error is already set, and the caller only has to return.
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
            // Parsing goes on after this flag, so a bad option later in the line is still reported
            // instead of the help.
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
            // Both sides are floats, so "0.000001" rounds to kMinDt itself and is accepted.
            if (!ParseNumber(v, dt) || !(dt >= kMinDt) || dt > 1)
                return {o, "--dt needs seconds in [" + FormatNumber(kMinDt) + ", 1], not \"" + v + "\""};
            o.dt = dt;
        } else if (flag == "--seed") {
            unsigned long long seed = 0;
            if (!value(v)) return result;
            if (!ParseNumber(v, seed)) return {o, "--seed needs a whole number >= 0, not \"" + v + "\""};
            o.seed = seed;
        } else if (flag == "--now") {
            if (!value(v)) return result;
            const auto now = engine::ParseDate(v);
            if (!now) return {o, "--now needs a date and time in ISO 8601, e.g. 2027-01-04T09:00:00Z, not \"" + v + "\""};
            o.now = now;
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
        } else if (flag == "--language") {
            if (!value(v)) return result;
            if (!IsLanguageName(v)) return {o, "--language needs a language name such as German, not \"" + v + "\""};
            o.language = v;
        } else {
            result.error = "unknown option \"" + flag + "\"";
            return result;
        }
    }
    // Checked last because --dt may follow --seconds on the line. A repeated option has simply
    // overwritten its earlier value by now.
    result.error = RunLengthProblem(o);
    return result;
}

std::filesystem::path DefaultDataDir()
{
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "concourse";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "concourse";
    return std::filesystem::current_path() / "concourse-data";
}

std::filesystem::path FindContentDir(const std::filesystem::path& executable)
{
    // The variable is taken as it stands, without the check for build.json made below.
    if (const char* env = std::getenv("CONCOURSE_CONTENT"); env && *env) return env;
    std::error_code ec;
    // Resolving links first lets a game started through a symlink find the content beside the real
    // executable.
    const std::filesystem::path exeDir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    // For /opt/game/bin/concourse this tries /opt/game/bin/content, then /opt/game/content. A
    // folder counts only if it holds scenes/build.json, so an unrelated "content" folder is passed
    // over.
    for (const auto& candidate : {exeDir / "content", exeDir.parent_path() / "content"})
        if (std::filesystem::is_regular_file(candidate / "scenes" / "build.json", ec)) return candidate;
    // The last resort is relative to the working folder and is returned unchecked.
    return "content";
}

}  // namespace app
