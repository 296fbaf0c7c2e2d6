// The report and screenshot paths through the real executable: what is
// already at the path, or planted beside it, is never written through.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/game_process.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadText;
using testing_support::TempDir;

enum class Occupant { Fifo, Folder, LinkToFile };

struct OutputCase {
    const char* flag;
    Occupant occupant;
};

std::string CaseName(const OutputCase& c)
{
    const std::string flag = std::string(c.flag) == "--report" ? "Report" : "Screenshot";
    switch (c.occupant) {
    case Occupant::Fifo: return flag + "AtAFifo";
    case Occupant::Folder: return flag + "AtAFolder";
    case Occupant::LinkToFile: return flag + "AtALink";
    }
    return flag;
}

void PrintTo(const OutputCase& c, std::ostream* out) { *out << CaseName(c); }

class OutputFileRefused : public ::testing::TestWithParam<OutputCase> {
protected:
    int Run(const std::vector<std::string>& extra)
    {
        std::vector<std::string> args = {"--data-dir", (dir.path() / "data").string(), "--frames", "3"};
        args.insert(args.end(), extra.begin(), extra.end());
        game_process::SpawnOptions options;
        options.errors = dir.path() / "errors.txt";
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
    case Occupant::Fifo: ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0); break;
    case Occupant::Folder: std::filesystem::create_directory(target); break;
    case Occupant::LinkToFile: std::filesystem::create_symlink(dir.path() / "victim", target); break;
    }
    const auto type = std::filesystem::symlink_status(target).type();

    EXPECT_EQ(Run({GetParam().flag, target.string()}), 2);
    EXPECT_NE(Errors().find("not a regular file"), std::string::npos) << Errors();
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), type);
    EXPECT_EQ(ReadText(dir.path() / "victim"), "precious");
}

INSTANTIATE_TEST_SUITE_P(Targets, OutputFileRefused,
                         ::testing::Values(OutputCase{"--report", Occupant::Fifo},
                                           OutputCase{"--report", Occupant::Folder},
                                           OutputCase{"--report", Occupant::LinkToFile},
                                           OutputCase{"--screenshot", Occupant::Fifo},
                                           OutputCase{"--screenshot", Occupant::LinkToFile}),
                         [](const auto& info) { return CaseName(info.param); });

// The name a plain open once wrote through, planted as a link to another file.
TEST(OutputFile, ALinkPlantedBesideTheReportIsNotFollowed)
{
    TempDir dir;
    dir.WriteRaw("victim", "precious");
    std::filesystem::create_symlink(dir.path() / "victim", dir.path() / "r.json.tmp");
    const auto report = dir.path() / "r.json";
    EXPECT_EQ(game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(
                  {"--data-dir", (dir.path() / "data").string(), "--frames", "3", "--report", report.string()}))),
              0);
    EXPECT_EQ(ReadText(dir.path() / "victim"), "precious");
    EXPECT_FALSE(game_process::ReadJson(report).is_discarded());
    EXPECT_EQ(game_process::ReadJson(report)["frames"], 3);
}

}  // namespace
