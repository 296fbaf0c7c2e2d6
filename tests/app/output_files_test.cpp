// The report and screenshot paths through the real executable: what is
// already at the path, or planted beside it, is never written through.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadText;
using testing_support::TempDir;

// What already stands at the output path when the game starts.
enum class Occupant { Fifo, Folder, LinkToFile };

struct OutputCase {
    const char* flag;
    Occupant occupant;
};

// Builds the test's name from both fields, so "--report" with a Fifo reads "ReportAtAFifo". Two
// equal pairs in the table would clash.
std::string CaseName(const OutputCase& c)
{
    const std::string flag = std::string(c.flag) == "--report" ? "Report" : "Screenshot";
    switch (c.occupant) {
    case Occupant::Fifo: return flag + "AtAFifo";
    case Occupant::Folder: return flag + "AtAFolder";
    case Occupant::LinkToFile: return flag + "AtALink";
    }
    // Not reached for the listed occupants; without a default in the switch, compilers can warn
    // when one is added.
    return flag;
}

// GoogleTest finds this by argument-dependent lookup; otherwise it would print the struct's raw
// bytes, a pointer among them, in place of a readable case.
void PrintTo(const OutputCase& c, std::ostream* out) { *out << CaseName(c); }

// Runs the executable for three frames with its error output kept in a file. GoogleTest builds a
// new fixture for each case, so no case sees another's folder.
class OutputFileRefused : public ::testing::TestWithParam<OutputCase> {
protected:
    int Run(const std::vector<std::string>& extra)
    {
        std::vector<std::string> args = {"--data-dir", (dir.path() / "data").string(), "--frames", "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        game_process::SpawnOptions options;
        options.errors = dir.path() / "errors.txt";
        // Errors() is read after this has waited for the process to end, so the text is complete.
        return game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(args), options));
    }
    std::string Errors() const { return ReadText(dir.path() / "errors.txt"); }

    TempDir dir;
};

TEST_P(OutputFileRefused, WithExitTwoLeavingWhatIsThere)
{
    const auto target = dir.path() / "out";
    dir.WriteRaw("victim", "precious");
    switch (GetParam().occupant) {
    // Opening a FIFO for writing normally blocks until a reader comes, so a game that simply
    // opened it would hang rather than exit.
    case Occupant::Fifo: ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); break;
    case Occupant::Folder: std::filesystem::create_directory(target); break;
    case Occupant::LinkToFile: std::filesystem::create_symlink(dir.path() / "victim", target); break;
    }
    // symlink_status looks at the link itself. status would follow it and report a regular file,
    // hiding a link that had been replaced by one.
    const auto type = std::filesystem::symlink_status(target).type();

    EXPECT_EQ(Run({GetParam().flag, target.string()}), 2);
    EXPECT_NE(Errors().find("not a regular file"), std::string::npos) << Errors();
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), type);
    // Catches a write that went through the link while leaving the link in place.
    EXPECT_EQ(ReadText(dir.path() / "victim"), "precious");
}

INSTANTIATE_TEST_SUITE_P(Targets, OutputFileRefused,
                         ::testing::Values(OutputCase{"--report", Occupant::Fifo},
                                           OutputCase{"--report", Occupant::Folder},
                                           OutputCase{"--report", Occupant::LinkToFile},
                                           OutputCase{"--screenshot", Occupant::Fifo},
                                           OutputCase{"--screenshot", Occupant::LinkToFile}),
                         [](const auto& info) { return CaseName(info.param); });

// Each refused at once, before a frame is played: no data folder is made, and
// one line says why.
struct StartPathCase {
    const char* name;
    // A leading "@" stands for the temporary folder, which does not exist yet when this table is
    // built.
    std::vector<std::string> args;
    const char* message;
};

class RefusedAtStart : public ::testing::TestWithParam<StartPathCase> {};

TEST_P(RefusedAtStart, WithExitTwoBeforeAnythingPlays)
{
    TempDir dir;
    dir.WriteRaw("file", "kept");
    std::vector<std::string> args = {"--seconds", "600"};
    // "@missing/r.json" becomes "missing/r.json" inside the temporary folder; other arguments pass
    // unchanged.
    for (const std::string& arg : GetParam().args)
        args.push_back(arg.starts_with("@") ? (dir.path() / arg.substr(1)).string() : arg);
    // The default data folder is added only when the case brings none, so the flag is not given
    // twice.
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
        args.insert(args.end(), {"--data-dir", (dir.path() / "data").string()});
    game_process::SpawnOptions options;
    options.errors = dir.path() / "errors.txt";

    EXPECT_EQ(game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(args), options)), 2);
    const std::string errors = ReadText(dir.path() / "errors.txt");
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
    // Exactly one line break: a second message, or one without its line end, fails.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
    // Matters most where this file is itself given as the data folder.
    EXPECT_EQ(ReadText(dir.path() / "file"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedAtStart,
    ::testing::Values(StartPathCase{"AReportInAMissingFolder", {"--report", "@missing/r.json"}, "does not exist"},
                      StartPathCase{"AScreenshotInAMissingFolder", {"--screenshot", "@missing/s.png"}, "does not exist"},
                      StartPathCase{"ADataFolderThatIsAFile", {"--data-dir", "@file"}, "as the data folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name a plain open once wrote through, planted as a link to another file.
TEST(OutputFile, ALinkPlantedBesideTheReportIsNotFollowed)
{
    TempDir dir;
    dir.WriteRaw("victim", "precious");
    // The link's name is the report's own path with ".tmp" added.
    std::filesystem::create_symlink(dir.path() / "victim", dir.path() / "r.json.tmp");
    const auto report = dir.path() / "r.json";
    // The planted link must not stop the run either: it exits 0 and the report is written.
    EXPECT_EQ(game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(
                  {"--data-dir", (dir.path() / "data").string(), "--frames", "3", "--report", report.string()}))),
              0);
    EXPECT_EQ(ReadText(dir.path() / "victim"), "precious");
    EXPECT_FALSE(game_process::ReadJson(report).is_discarded());
    // Matches the "--frames 3" asked for, so the report describes this run.
    EXPECT_EQ(game_process::ReadJson(report)["frames"], 3);
}

}  // namespace
