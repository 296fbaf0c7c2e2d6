// Offline earnings, the special offer, the rating prompt and the language
// choice through the real executable, its wall clock set with --now.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "engine/temp_dir.h"

namespace {

using game_process::ReadJson;
using game_process::ReadText;
using nlohmann::json;

// Runs the headless game several times on one data folder, moving the wall clock between starts.
// Play writes the input script, waits for the process and returns its report; Money then reads the
// balance that run saved. What one run stores the next one loads, so the order of the Play calls
// within a test matters, while each test starts with a new folder.
constexpr const char* kMorning = "2027-01-04T09:00:00Z";
// Two hours after the first run stored its moment, less the second that
// storing in whole seconds may drop: the hours away come to just under 2.
constexpr const char* kTwoHoursLater = "2027-01-04T10:59:59Z";
constexpr const char* kStoreUrl = "https://play.google.com/store/apps/details?id=game.concourse.hub";

class ReturnRun : public ::testing::Test {
protected:
    // A headless run on the shared data folder; `steps` is its input script.
    json Play(const std::string& now, const std::string& seconds, const json& steps = json::array(),
              std::vector<std::string> extra = {})
    {
        const auto script = dir.path() / "script.json";
        // The unnamed stream closes at the end of this statement, so the whole script is on disk
        // before the game starts.
        std::ofstream(script) << steps.dump();
        // Drops the previous run's report, so a run that writes none cannot be judged by old
        // results.
        std::filesystem::remove(report);
        std::vector<std::string> args = {"--data-dir", data.string(), "--seconds", seconds, "--now", now,
                                         "--input",    script.string(), "--report", report.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        game_process::SpawnOptions options;
        options.errors = dir.path() / "errors.txt";
        const int code = game_process::Wait(game_process::Spawn(game_process::HeadlessArgs(args), options));
        EXPECT_EQ(code, 0) << ReadText(dir.path() / "errors.txt");
        return ReadJson(report);
    }
    static json Press(double at, const std::string& path) { return json::array({{{"at", at}, {"press", path}}}); }
    double Money() const { return game_process::StoredOr(game_process::StoredPrefs(data), "MoneyBalance"); }

    testing_support::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path report = dir.path() / "report.json";
};

// At 20 an hour, 1 h 59 min 59 s comes to 39.99, rounded up to 40. The claim falls shortly after
// 11:00, so the third run is about twenty minutes away from it; counted from the first start it
// would be 2 h 20 min, worth 47.
TEST_F(ReturnRun, TwoHoursAwayOffersFortyOnceAndTheClaimRestartsTheCount)
{
    const json first = Play(kMorning, "12");
    EXPECT_EQ(first["offline"], json({{"shown", false}, {"amount", 0}}));
    const double before = Money();
    // The offer comes 1.5 s into the game scene, its claim button 2.5 s later.
    const json back = Play(kTwoHoursLater, "14", Press(13.5, "HUD/Offline/Claim"));
    EXPECT_EQ(back["offline"], json({{"shown", true}, {"amount", 40}}));
    EXPECT_EQ(Money(), before + 40);
    const json again = Play("2027-01-04T11:20:00Z", "14", Press(13.5, "HUD/Offline/Claim"));
    EXPECT_EQ(again["offline"]["shown"], false) << "twenty minutes since the claim";
    EXPECT_EQ(Money(), before + 40);
}

// Nothing is stored when a run ends: an hour of play, then a restart half a
// minute later, is an hour and half a minute away from the first start (20
// money an hour, rounded up).
TEST_F(ReturnRun, TimeAwayCountsFromTheLastClaimNotFromTheEndOfTheLastRun)
{
    // Steps of 0.1 s play the hour in 36,000 steps. The next start comes 3630 s after this one,
    // and 20 * 3630 / 3600 = 20.17 rounds up to 21; counted from this run's end it would be just
    // 30 s.
    EXPECT_EQ(Play(kMorning, "3600", json::array(), {"--dt", "0.1"})["offline"]["shown"], false);
    const json back = Play("2027-01-04T10:00:30Z", "14");
    EXPECT_EQ(back["offline"], json({{"shown", true}, {"amount", 21}}));
}

// Both buttons are pressed in the same run, the ad first. The offer of 40 becomes 80, and the
// claim that follows must not add a second payment on top.
TEST_F(ReturnRun, TheAdDoublesTheOfferAndPaysOnlyOnce)
{
    Play(kMorning, "12");
    const double before = Money();
    json steps = Press(10.0, "HUD/Offline/Double");
    steps.push_back({{"at", 13.5}, {"press", "HUD/Offline/Claim"}});
    const json back = Play(kTwoHoursLater, "14", steps);
    EXPECT_EQ(back["offline"], json({{"shown", true}, {"amount", 80}}));
    EXPECT_EQ(Money(), before + 80);
}

// The second start is three hours before the first, so the time away is negative. The claim is
// pressed all the same, to show that it pays nothing.
TEST_F(ReturnRun, AClockMovedBackPaysNothing)
{
    Play(kMorning, "12");
    const double before = Money();
    const json back = Play("2027-01-04T06:00:00Z", "14", Press(13.5, "HUD/Offline/Claim"));
    EXPECT_EQ(back["offline"], json({{"shown", false}, {"amount", 0}}));
    EXPECT_EQ(Money(), before);
}

// The first run shows nothing and so does not use up the day's panel: the second, on the same
// date, still gets it. The last starts more than 24 hours after the second.
TEST_F(ReturnRun, TheSpecialOfferShowsTenMinutesInAndItsPanelOncePerDay)
{
    const std::vector<std::string> fast = {"--dt", "0.1"};
    EXPECT_EQ(Play(kMorning, "600", json::array(), fast)["specialOffer"],
              json({{"buttonShown", false}, {"panelShown", false}}))
        << "the game scene starts a few seconds into a run";
    EXPECT_EQ(Play(kMorning, "620", json::array(), fast)["specialOffer"],
              json({{"buttonShown", true}, {"panelShown", true}}));
    EXPECT_EQ(Play("2027-01-04T20:00:00Z", "620", json::array(), fast)["specialOffer"],
              json({{"buttonShown", true}, {"panelShown", false}}));
    EXPECT_EQ(Play("2027-01-05T09:20:00Z", "620", json::array(), fast)["specialOffer"],
              json({{"buttonShown", true}, {"panelShown", true}}));
}

TEST_F(ReturnRun, TheVehiclesBuyZoneAsksForARatingAndFiveStarsOpenTheStorePage)
{
    // Keeps the opening script up to 290 s, by when the vehicle's zone is bought, and puts the two
    // rating presses in place of the rest.
    json steps = ReadJson(std::filesystem::path(CONCOURSE_CONTENT_DIR) / "scripts" / "first-minutes.json");
    json kept = json::array();
    for (const json& step : steps)
        if (step["at"].get<double>() < 290) kept.push_back(step);
    kept.push_back({{"at", 290}, {"press", "HUD/RateUs/Star5"}});
    kept.push_back({{"at", 291}, {"press", "HUD/RateUs/Rate"}});
    const json r = Play(kMorning, "295", kept);
    EXPECT_EQ(r["rating"], json({{"shown", true}, {"stars", 5}, {"opened", kStoreUrl}}));
    const json next = Play("2027-01-04T10:00:00Z", "12");
    EXPECT_EQ(next["rating"]["shown"], false) << "answered for good";
}

// The first run stores German, so the French device of the second changes nothing. Spanish, picked
// in the settings, then holds in a run given neither a script nor a language.
TEST_F(ReturnRun, TheDevicesLanguageIsChosenOnAFreshStartAndTheChoiceStays)
{
    EXPECT_EQ(Play(kMorning, "8", json::array(), {"--language", "German"})["language"], "German");
    EXPECT_EQ(Play(kMorning, "8", json::array(), {"--language", "French"})["language"], "German");
    const json spanish = json::array({{{"at", 7.0}, {"press", "HUD/SettingsButton"}},
                                      {{"at", 7.5}, {"press", "HUD/Settings/Language/Spanish"}}});
    EXPECT_EQ(Play(kMorning, "8", spanish)["language"], "Spanish");
    EXPECT_EQ(Play(kMorning, "8")["language"], "Spanish");
}

TEST(LanguageOption, AnythingButALanguageNameIsRefused)
{
    // The last case ends in a valid name, which shows that the whole text has to match.
    for (const char* bad : {"", "de_DE", "../German"}) {
        const int code = game_process::Wait(game_process::Spawn(game_process::HeadlessArgs({"--language", bad})));
        EXPECT_EQ(code, 2) << bad;
    }
}

}  // namespace
