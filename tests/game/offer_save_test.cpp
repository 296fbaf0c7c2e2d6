// rewardedData.json: what a save keeps, what a start reads from it whatever
// it holds, and the restore one second after the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine/temp_dir.h"
#include "game/systems/offers/rewarded_save.h"
#include "game/systems/offers/rewarded_ui_control.h"
#include "game/utilities/events.h"
#include "offers_fixture.h"

namespace {

using game::RewardedSaveData;
using game::RewardedSaveFile;
using offers_test::Boost;
using offers_test::Play;

constexpr const char* kDouble = "rewarded.titleDoubleIncome";
constexpr const char* kHoverboard = "rewarded.titleHoverboard";

struct RecordCase {
    const char* name;
    std::vector<RewardedSaveData> before;
    RewardedSaveData saved;
    std::vector<RewardedSaveData> after;
};

class SaveRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(SaveRecord, KeepsOneRecordPerTitleAboveZero)
{
    RewardedSaveFile file{GetParam().before};
    file.Record(GetParam().saved.title, GetParam().saved.remainingTime);
    EXPECT_EQ(file.rewardedSave, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveRecord,
    testing::Values(RecordCase{"NewTitleAppended", {{"a", 5}}, {"b", 7}, {{"a", 5}, {"b", 7}}},
                    RecordCase{"NewTitleAtZeroAddsNothing", {{"a", 5}}, {"b", 0}, {{"a", 5}}},
                    RecordCase{"SameTitleUpdatedInPlace", {{"a", 5}, {"b", 7}}, {"a", 3}, {{"a", 3}, {"b", 7}}},
                    RecordCase{"SameTitleAtZeroRemoved", {{"a", 5}, {"b", 7}}, {"a", 0}, {{"b", 7}}},
                    RecordCase{"OtherRecordsAtZeroGo", {{"a", 0}, {"b", -1}, {"c", 2}}, {"d", 4}, {{"c", 2}, {"d", 4}}},
                    RecordCase{"UnknownTitlesStay", {{"someone.else", 9}}, {"a", 1}, {{"someone.else", 9}, {"a", 1}}}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(SaveRecord, WritesShortestSeconds)
{
    const nlohmann::json j = RewardedSaveFile{{{kHoverboard, 172.5f}, {kDouble, 0.1f}}};
    EXPECT_EQ(j.dump(), R"({"rewardedSave":[{"remainingTime":172.5,"title":"rewarded.titleHoverboard"},)"
                        R"({"remainingTime":0.1,"title":"rewarded.titleDoubleIncome"}]})");
}

struct FileCase {
    const char* name;
    const char* text;
    // Seconds restored for doubled income; negative for none.
    double restored;
    bool keptAsBad;
};

class SavedFile : public testing::TestWithParam<FileCase> {};

// Restored one second after the start, so 1.5 s in it has run half a second.
TEST_P(SavedFile, RestoresWhatItCanAndKeepsWhatItCannotRead)
{
    testing_support::TempDir dir;
    dir.WriteRaw("rewardedData.json", GetParam().text);
    double before = 0.0;
    const auto run = Play(dir.path(), "[]", 7.5, {}, [&](engine::Engine&, double since) { before = since; });
    const auto* boost = Boost(run.report, kDouble);
    if (GetParam().restored < 0.0) {
        EXPECT_EQ(boost, nullptr);
    } else {
        ASSERT_NE(boost, nullptr);
        EXPECT_NEAR((*boost)["remaining"].get<double>(), GetParam().restored - (before - 1.0), 0.05);
    }
    EXPECT_EQ(std::filesystem::exists(dir.path() / "rewardedData.json.bad"), GetParam().keptAsBad);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SavedFile,
    testing::Values(
        FileCase{"Valid", R"({"rewardedSave": [{"title": "rewarded.titleDoubleIncome", "remainingTime": 50}]})", 50, false},
        FileCase{"EmptyObject", "{}", -1, false}, FileCase{"Null", "null", -1, true},
        FileCase{"Empty", "", -1, true}, FileCase{"Torn", R"({"rewardedSave": [{"title": "rew)", -1, true},
        FileCase{"ListNotAnArray", R"({"rewardedSave": 5})", -1, true},
        FileCase{"TimeAsText", R"({"rewardedSave": [{"title": "rewarded.titleDoubleIncome", "remainingTime": "9"}]})",
                 -1, true},
        FileCase{"TimePastFloat", R"({"rewardedSave": [{"title": "rewarded.titleDoubleIncome", "remainingTime": 1e300}]})",
                 -1, false},
        FileCase{"DuplicateKeepsTheFirst",
                 R"({"rewardedSave": [{"title": "rewarded.titleDoubleIncome", "remainingTime": 40},
                                      {"title": "rewarded.titleDoubleIncome", "remainingTime": 70}]})",
                 40, false}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

struct PastClaimsCase {
    const char* name;
    const char* title;
    double stored;
    double restored;
};

class SavedTime : public testing::TestWithParam<PastClaimsCase> {};

// 3e38 s once ran a boost for good: a time past what claims can give starts
// clamped, names its record, and the file holds the clamped time.
TEST_P(SavedTime, PastWhatClaimsCanGiveIsClampedAndSavedSo)
{
    const PastClaimsCase& c = GetParam();
    testing_support::TempDir dir;
    dir.WriteRaw("rewardedData.json", R"({"rewardedSave": [{"title": ")" + std::string(c.title) +
                                          R"(", "remainingTime": )" + std::to_string(c.stored) + "}]}");
    double before = 0.0;
    testing::internal::CaptureStderr();
    const auto run = Play(dir.path(), "[]", 7.5, {}, [&](engine::Engine&, double since) { before = since; });
    const std::string told = testing::internal::GetCapturedStderr();
    const auto* boost = Boost(run.report, c.title);
    ASSERT_NE(boost, nullptr);
    // A float counting down from a day drifts a little in a few seconds.
    EXPECT_NEAR((*boost)["remaining"].get<double>(), c.restored - (before - 1.0), 0.5);
    const nlohmann::json saved = nlohmann::json::parse(dir.ReadRaw("rewardedData.json"));
    EXPECT_LE(saved["rewardedSave"][0]["remainingTime"].get<double>(), c.restored);
    const std::string key = "'rewardedSave[" + std::string(c.title) + "].remainingTime'";
    EXPECT_EQ(told.find(key) != std::string::npos, c.stored != c.restored) << told;
}

INSTANTIATE_TEST_SUITE_P(
    Times, SavedTime,
    testing::Values(PastClaimsCase{"DoubledIncomePastOneExtendedDuration", kDouble, 3e38, 150.0},
                    PastClaimsCase{"DoubledIncomeAtOneExtendedDuration", kDouble, 150.0, 150.0},
                    PastClaimsCase{"ARidePastADay", kHoverboard, 3e38, 86400.0},
                    PastClaimsCase{"StackedRidesStay", kHoverboard, 5000.0, 5000.0}),
    [](const testing::TestParamInfo<PastClaimsCase>& info) { return std::string(info.param.name); });

struct EarlyClaimCase {
    const char* name;
    const char* title;
    // Seconds after the game scene's start.
    double claimAt;
    // The seconds the claimed boost has after the claim and the restore, as
    // if it had not run meanwhile.
    double total;
    // What the file holds for it just after the claim.
    double savedAtClaim;
};

class ClaimAroundTheRestore : public testing::TestWithParam<EarlyClaimCase> {};

// The restore comes one second after the start. A ride claimed before or
// after it is the saved ride and one duration more; doubled income ignores a
// claim while it runs either way. The other boost's record stays, and no
// boost counts down twice.
TEST_P(ClaimAroundTheRestore, AddsUpInEitherOrder)
{
    const EarlyClaimCase& c = GetParam();
    testing_support::TempDir dir;
    dir.WriteRaw("rewardedData.json", R"({"rewardedSave": [
        {"title": "rewarded.titleDoubleIncome", "remainingTime": 50},
        {"title": "rewarded.titleHoverboard", "remainingTime": 100}]})");
    double claimedAt = -1.0;
    nlohmann::json savedAtClaim;
    double last = 0.0;
    const auto run = Play(dir.path(), "[]", 18.0, {}, [&](engine::Engine&, double since) {
        last = since;
        // The claim's frame lands its save as it ends: the file is read a frame on.
        if (claimedAt >= 0.0 && savedAtClaim.is_null())
            savedAtClaim = nlohmann::json::parse(dir.ReadRaw("rewardedData.json"));
        if (since < c.claimAt || claimedAt >= 0.0) return;
        claimedAt = since;
        game::Events::RewardClaimedEvent.Raise(c.title);
    });
    const double restoredAt = 1.0;
    const double runningSince = std::min(claimedAt, restoredAt);
    const std::string other = std::string(c.title) == kHoverboard ? kDouble : kHoverboard;
    const double otherSaved = other == kHoverboard ? 100.0 : 50.0;
    EXPECT_NEAR((*Boost(run.report, c.title))["remaining"].get<double>(), c.total - (last - runningSince), 0.05);
    EXPECT_NEAR((*Boost(run.report, other))["remaining"].get<double>(), otherSaved - (last - restoredAt), 0.05);
    ASSERT_EQ(savedAtClaim["rewardedSave"].size(), 2u) << savedAtClaim;
    for (const nlohmann::json& record : savedAtClaim["rewardedSave"])
        EXPECT_NEAR(record["remainingTime"].get<double>(), record["title"] == other ? otherSaved : c.savedAtClaim, 0.05)
            << record;
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimAroundTheRestore,
    testing::Values(EarlyClaimCase{"RideBeforeTheRestore", kHoverboard, 0.5, 280.0, 280.0},
                    EarlyClaimCase{"RideAfterTheRestore", kHoverboard, 1.5, 280.0, 279.5},
                    EarlyClaimCase{"DoubleIncomeBeforeTheRestore", kDouble, 0.5, 50.0, 50.0},
                    EarlyClaimCase{"DoubleIncomeAfterTheRestore", kDouble, 1.5, 50.0, 50.0}),
    [](const testing::TestParamInfo<EarlyClaimCase>& info) { return std::string(info.param.name); });

// With 25 s left the row offers its extension; the ad adds one duration,
// saved at once, and hides the button.
TEST(SavedFile, TheRowsExtensionAddsOneDurationAndSavesIt)
{
    testing_support::TempDir dir;
    dir.WriteRaw("rewardedData.json", R"({"rewardedSave": [{"title": "rewarded.titleDoubleIncome", "remainingTime": 25}]})");
    bool shownBefore = false;
    bool shownAfter = true;
    const auto run = Play(dir.path(), R"([{"at": 9, "press": "HUD/Boosts/Row/Extend"}])", 10.0, {},
                          [&](engine::Engine& engine, double) {
                              const engine::Object* button = engine.Find("HUD/Boosts/Row/Extend");
                              if (!button) return;
                              if (engine.time().time < 9.0) shownBefore = button->activeSelf();
                              else shownAfter = button->activeSelf();
                          });
    EXPECT_TRUE(shownBefore);
    EXPECT_FALSE(shownAfter);
    const double remaining = (*Boost(run.report, kDouble))["remaining"].get<double>();
    EXPECT_GT(remaining, 120.0);
    const nlohmann::json saved = nlohmann::json::parse(dir.ReadRaw("rewardedData.json"));
    EXPECT_NEAR(saved["rewardedSave"][0]["remainingTime"].get<double>(), remaining + 1.0, 0.05);
}

struct CountdownCase {
    const char* name;
    float seconds;
    const char* text;
};

class RowCountdown : public testing::TestWithParam<CountdownCase> {};

TEST_P(RowCountdown, ReadsMinutesAndSeconds)
{
    EXPECT_EQ(game::RewardedUIControl::Countdown(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, RowCountdown,
                         testing::Values(CountdownCase{"UnderTwoMinutes", 75.9f, "01:15"},
                                         CountdownCase{"AnHour", 3600.0f, "60:00"},
                                         CountdownCase{"Zero", 0.0f, "00:00"},
                                         CountdownCase{"JustBelowZero", -0.016f, "00:00"}),
                         [](const testing::TestParamInfo<CountdownCase>& info) { return std::string(info.param.name); });

}  // namespace
