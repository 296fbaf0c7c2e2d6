// A disk that fills during play (every write fails from a given game time,
// CONCOURSE_DISK_FULL): the game says so once, on screen and in the log,
// keeps the last good saves, keeps trying, and says once more when saving
// works again. A hire with money is made while the disk is full.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/game_process.h"
#include "app/hub_progress.h"
#include "app/save_folder_checks.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::ReadText;
using nlohmann::json;
using testing_support::TempDir;

// The money button is pressed at 13, a second after writes begin to fail in both cases, so the
// hire is made while nothing can be saved.
constexpr const char* kHire = R"([{"at": 8, "walkTo": "Game/Stations/Register/HiringSpot", "within": 0.3},
                                  {"at": 13, "press": "HUD/Hire/Register/Money"}])";
constexpr const char* kFailing = "Cannot save: disk full? Last save kept";
constexpr const char* kWorking = "Saving works again";

struct FullDiskCase {
    const char* name;
    // When writes fail, in game time, and how long the run plays.
    const char* full;
    double seconds;
    // Whether writes work again before the run ends, which decides if the hire is still there at
    // the next start.
    bool freedInTime;
};

// Lets a failing test show the case by its name; GoogleTest would otherwise print the struct's raw
// bytes.
void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {
protected:
    FullDisk()
    {
        // Planted before the first run, so the game starts with 1000; the hire costs 150 and
        // leaves 850.
        for (const auto& [key, value] : {std::pair{"BuyControllerID:1-0", 25}, {"MoneyBalance", 1000}, {"Gift", 0}})
            game_process::StorePref(data, key, "int", value);
        for (const auto& [key, value] : hub_progress::kTutorialEnded) game_process::StorePref(data, key, "int", value);
    }
    json Play(const std::string& script, double seconds, const std::string& full = "")
    {
        const auto scriptFile = dir.path() / "script.json";
        std::ofstream(scriptFile) << script;
        // Has to be set before Spawn, since the game inherits this process's environment when it
        // is started.
        const save_folder_checks::ScopedVariable disk("CONCOURSE_DISK_FULL", full);
        game_process::SpawnOptions options;
        options.errors = dir.path() / "errors.txt";
        // Removes the last run's report, so a run that writes none is not judged by the old one.
        std::filesystem::remove(report);
        EXPECT_EQ(game_process::Wait(game_process::Spawn(
                      game_process::HeadlessArgs({"--data-dir", data.string(), "--seconds", std::to_string(seconds),
                                                  "--input", scriptFile.string(), "--report", report.string()}),
                      options)),
                  0);
        return ReadJson(report);
    }
    std::string Errors() const { return ReadText(dir.path() / "errors.txt"); }

    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path report = dir.path() / "report.json";
};

TEST_P(FullDisk, KeepsTheLastGoodSavesAndSaysSoOnce)
{
    const FullDiskCase& c = GetParam();
    const json played = Play(kHire, c.seconds, c.full);
    // Read before the second Play, because Spawn empties the error file each time.
    const std::string log = Errors();
    EXPECT_EQ(played["staff"][0]["permanent"], true) << "play goes on while saving fails";
    EXPECT_EQ(played["wallet"]["money"], 850);
    EXPECT_EQ(Occurrences(log, "cannot save the game"), 1u) << log;
    // The line counted above contains this word too, so a count of 1 here means that no other line
    // has it.
    EXPECT_EQ(Occurrences(log, "cannot"), 1u) << "no line for each failed write\n" << log;
    EXPECT_EQ(Occurrences(log, "saved again"), c.freedInTime ? 1u : 0u) << log;
    const json shown = c.freedInTime ? json::array({kFailing, kWorking}) : json::array({kFailing});
    EXPECT_EQ(played["saving"]["shown"], shown);
    EXPECT_EQ(played["saving"]["failing"], !c.freedInTime);

    // A new process with nothing to do, so it shows what reached the disk. If the disk stayed
    // full, that is the state before the hire: no permanent staff and 1000. If it was freed, both
    // the hire and the 850 are there.
    const json next = Play("[]", 8);
    EXPECT_EQ(next["staff"][0]["permanent"], c.freedInTime);
    EXPECT_EQ(next["wallet"]["money"], c.freedInTime ? 850 : 1000) << "the hire and its price land together";
    // The messages belong to one run: a start on a working disk mentions no earlier trouble.
    EXPECT_EQ(next["saving"]["shown"], json::array());
    EXPECT_EQ(save_folder_checks::LeftOvers(data), std::vector<std::string>{});
}

// The range gives the game seconds between which writes fail. 12-1000 outlasts the 30 second run,
// while 12-20 leaves ten seconds for a save to succeed.
INSTANTIATE_TEST_SUITE_P(Saves, FullDisk,
                         ::testing::Values(FullDiskCase{"UntilTheEnd", "12-1000", 30, false},
                                           FullDiskCase{"FreedAgain", "12-20", 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
