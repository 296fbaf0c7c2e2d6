// The weekly quest board as its template builds it, on a pinned clock one
// hour east of UTC, driven through its own buttons and the progress event.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/data_files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "engine/clock/date_text.h"
#include "engine/temp_dir.h"
#include "game/systems/quests/weekly_quest_manager.h"
#include "game/systems/quests/weekly_quest_save.h"
#include "game/systems/quests/weekly_quest_star_ui_item.h"
#include "game/systems/quests/weekly_quest_ui_item.h"
#include "game/utilities/events.h"

namespace {

using game::Events;
using game::WeeklyQuestManager;
using game::WeeklyQuestSO;
using std::chrono::hours;
using std::chrono::minutes;

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kBoard = "Quests/Board";
constexpr const char* kFile = WeeklyQuestManager::kFileName;
// Monday 10:00 local time.
const char* const kStart = "2027-01-04T09:00:00Z";
// Local midnight of the day in kStart, written the way the save writes it: seven fraction digits
// and the one hour offset.
const char* const kStartMidnight = "2027-01-04T00:00:00.0000000+01:00";

// Tests that live within one run pass an empty data folder; those that restart or edit the file on
// disk pass a real one.
engine::EngineOptions Options(const std::filesystem::path& dataDir)
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = dataDir;
    return o;
}

// One run of the board; a test with a data folder restarts by making another.
class BoardRun {
public:
    // The clock, its offset and the reveal key are set before the template is instantiated,
    // because the board settles its week and its menu button when it starts. The one step at the
    // end lets the first frame finish before a test looks at anything.
    explicit BoardRun(const std::filesystem::path& dataDir, const char* now = kStart)
        : engine(Options(dataDir))
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        engine.Get<engine::Clock>().SetUtcNow(*engine::ParseDate(now));
        engine.Get<engine::Clock>().SetLocalOffset(minutes(60));
        engine.Get<engine::Prefs>().SetInt(WeeklyQuestManager::kShowKey, 1);
        engine.Get<engine::Content>().Instantiate({"templates/quests/quest_board.json"});
        board = engine.Find("Quests")->GetComponent<WeeklyQuestManager>();
        Steps(1);
    }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // A missing path fails the test, but the assert only leaves this method, so the caller runs
    // on. The step afterwards lets work left to the frame, such as destroying or reordering rows,
    // take effect before the next check.
    void Press(const std::string& path)
    {
        engine::Object* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Press();
        Steps(1);
    }
    // A missing object and one about to be destroyed both count as not shown. Since the whole
    // parent chain must be active, tests open the board through its menu button before asking
    // about anything inside it.
    bool Shown(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        return o && o->activeInHierarchy() && !o->destroyPending();
    }
    // The path must lead to an object with a Text. Visibility plays no part, so rows can be read
    // before the board is opened.
    std::string TextOf(const std::string& path) const { return engine.Find(path)->GetComponent<engine::Text>()->text(); }
    const WeeklyQuestSO* Definition(const std::string& name)
    {
        return engine.Get<engine::Content>().Asset<WeeklyQuestSO>(name);
    }
    // Takes the same event route as gameplay, so the board gets the report through its own
    // listener.
    void Report(const std::string& name, int amount) { Events::WeeklyQuestUpdateEvent.Raise(Definition(name), amount); }
    // Needs a save file to exist, and reads it afresh on each call, so a result kept from earlier
    // does not follow later saves.
    nlohmann::json Saved() { return nlohmann::json::parse(*engine.Get<engine::DataFiles>().Read(kFile)); }
    int LiveRows(int day) const
    {
        // Rows waiting to be destroyed are still children until the frame ends, so they are left
        // out of the count.
        int n = 0;
        for (const engine::Transform* row : engine.Find(std::string(kBoard) + "/Day" + std::to_string(day))->transform().children())
            n += row->object().destroyPending() ? 0 : 1;
        return n;
    }
    // Row(0, "CleaningQuest-0") gives "Quests/Board/Day0/RowCleaningQuest-0"; days count from 0,
    // and the id is the quest's name with a number after it.
    static std::string Row(int day, const std::string& id)
    {
        return std::string(kBoard) + "/Day" + std::to_string(day) + "/Row" + id;
    }

    // Owns everything a run creates, the board included, so pointers taken from a run end with it.
    engine::Engine engine;
    WeeklyQuestManager* board = nullptr;
};

class WeeklyQuestTest : public ::testing::Test {
protected:
    // Belongs to the fixture, not to a run, so the folder outlasts each BoardRun in a test and a
    // second run finds the first one's save.
    testing_support::TempDir dir;
};

TEST_F(WeeklyQuestTest, AFirstStartBeginsTheWeekAtLocalMidnightWithOnlyDayOneOpen)
{
    BoardRun run(dir.path());
    const nlohmann::json saved = run.Saved();
    EXPECT_EQ(saved["startDate"], kStartMidnight);
    EXPECT_EQ(saved["totalStars"], 0);
    EXPECT_EQ(saved["claimedRewards"], nlohmann::json::array({false, false, false, false, false}));
    // Seven days with three quests each are saved from the start, although only the first day has
    // rows on the board.
    EXPECT_EQ(saved["activeQuests"].size(), 21u);
    EXPECT_EQ(saved["activeQuests"][0]["questId"], "CheckInQuest-0");
    // The order of the keys is checked in the raw text, because nlohmann::json sorts object keys
    // when it parses and the order in the file would be lost.
    const std::string text = dir.ReadRaw(kFile);
    EXPECT_LT(text.find("\"startDate\""), text.find("\"totalStars\""));
    EXPECT_LT(text.find("\"claimedRewards\""), text.find("\"activeQuests\""));

    EXPECT_EQ(run.LiveRows(0), 3);
    for (int day = 1; day < 7; ++day) EXPECT_EQ(run.LiveRows(day), 0) << day;
    EXPECT_FALSE(run.Shown("Quests/MenuButton/RedDot"));
    run.Press("Quests/MenuButton");
    EXPECT_EQ(run.TextOf(std::string(kBoard) + "/StarText"), "0/300");
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "/Tab0/Locked"));
    for (int day = 1; day < 7; ++day) EXPECT_TRUE(run.Shown(std::string(kBoard) + "/Tab" + std::to_string(day) + "/Locked"));
    EXPECT_TRUE(run.Shown(std::string(kBoard) + "/Tab0/Selected"));
    // The week runs from Monday 00:00 to the next Monday 00:00 local time. At Monday 10:00 that
    // leaves 6 days and 14 hours, shown as "06:14:00:00".
    EXPECT_EQ(run.TextOf(std::string(kBoard) + "/Window/Countdown"), "06:14:00:00");
}

// The amount is reported on top of a first report of 1, so the shown text starts from "1/3".
struct ProgressCase {
    const char* name;
    int amount;
    const char* shown;
    bool claimable;
};

class WeeklyQuestProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(WeeklyQuestProgress, AReportCountsOnTheRowAndAlwaysSaves)
{
    const ProgressCase& c = GetParam();
    BoardRun run({});
    auto& files = run.engine.Get<engine::DataFiles>();
    run.Report("CleaningQuest", 1);
    // Removing the file after the first report means that finding it again proves the second
    // report saved, even when its amount was 0 or negative.
    files.Remove(kFile);
    run.Report("CleaningQuest", c.amount);
    run.Steps(1);
    const std::string row = BoardRun::Row(0, "CleaningQuest-0");
    // A report of 0 or -1 leaves the count at 1, and progress is not capped at the target: 1 + 6
    // reads "7/3".
    EXPECT_EQ(run.TextOf(row + "/Amount"), c.shown);
    EXPECT_TRUE(files.Exists(kFile)) << "every report on an open day saves";
    run.Press("Quests/MenuButton");
    EXPECT_EQ(run.Shown(row + "/Claim"), c.claimable);
    EXPECT_EQ(run.Shown(row + "/Progress"), !c.claimable);
    // A row that can be claimed moves to the top of its day; in the other cases it must not be
    // first.
    EXPECT_EQ(run.engine.Find(row)->transform().siblingIndex() == 0, c.claimable);
    EXPECT_EQ(run.Shown("Quests/MenuButton/RedDot"), c.claimable);
}

INSTANTIATE_TEST_SUITE_P(Amounts, WeeklyQuestProgress,
                         ::testing::Values(ProgressCase{"Zero", 0, "1/3", false},
                                           ProgressCase{"Negative", -1, "1/3", false},
                                           ProgressCase{"Short", 1, "2/3", false},
                                           ProgressCase{"PastTheTarget", 6, "7/3", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A null definition must be ignored before anything is saved, unlike a report of 0 for a known
// quest, which does save.
TEST_F(WeeklyQuestTest, AReportWithoutADefinitionChangesNothing)
{
    BoardRun run({});
    auto& files = run.engine.Get<engine::DataFiles>();
    files.Remove(kFile);
    Events::WeeklyQuestUpdateEvent.Raise(nullptr, 5);
    EXPECT_FALSE(files.Exists(kFile));
    EXPECT_EQ(run.TextOf(BoardRun::Row(0, "CheckInQuest-0") + "/Amount"), "0/10");
}

TEST_F(WeeklyQuestTest, ARowAndAChestEachPayOnceAndTheStarIconEndsAtItsOwnSize)
{
    BoardRun run({});
    std::vector<std::string> granted;
    // Both listeners hold granted by reference and use its address as their key. They are removed
    // with that same key at the end, before the vector goes away.
    Events::AddItemAndUseEvent.Add(&granted, 1, [&](const game::ItemData* item) { granted.push_back(item->Name); });
    Events::AddItemEvent.Add(&granted, 1, [&](const game::ItemData* item, int n) {
        granted.push_back(item->Name + " x" + std::to_string(n));
    });
    run.Report("CheckInQuest", 10);
    run.Report("CleaningQuest", 3);
    run.Press("Quests/MenuButton");
    // Measured before any claim, so it is the icon's resting size.
    const glm::vec3 base = run.engine.Find(std::string(kBoard) + "/StarIcon")->transform().localScale();

    const std::string checkIn = BoardRun::Row(0, "CheckInQuest-0");
    const std::string cleaning = BoardRun::Row(0, "CleaningQuest-0");
    run.Press(checkIn + "/Claim");
    // The two claims come only five frames apart, and the icon must still end at the size measured
    // before either of them.
    run.Steps(5);
    run.Press(cleaning + "/Claim");
    // Claims the first row again directly, without its button. The total of 40 and the list of
    // grants below show that the repeat paid nothing.
    run.engine.Find(checkIn)->GetComponent<game::WeeklyQuestUiItem>()->Claim();
    EXPECT_EQ(run.board->totalStars, 40);
    EXPECT_EQ(run.TextOf(std::string(kBoard) + "/StarText"), "40/300");
    EXPECT_TRUE(run.Shown(checkIn + "/Claimed"));
    EXPECT_EQ(run.engine.Find(cleaning)->transform().siblingIndex(), run.LiveRows(0) - 1)
        << "a claimed row goes to the bottom";

    const std::string chest = std::string(kBoard) + "/Chest0/Claim";
    ASSERT_TRUE(run.Shown(chest));
    EXPECT_TRUE(run.Shown("Quests/MenuButton/RedDot"));
    run.Press(chest);
    // The same repeat for the chest: one more item in granted would mean it had paid twice.
    run.engine.Find(std::string(kBoard) + "/Chest0")->GetComponent<game::WeeklyQuestStarUiItem>()->Claim();
    EXPECT_FALSE(run.Shown(chest));
    EXPECT_TRUE(run.Shown(std::string(kBoard) + "/Chest0/Check"));
    // The dot was still lit for the open chest after both rows were claimed; with the chest taken
    // nothing is left to collect.
    EXPECT_FALSE(run.Shown("Quests/MenuButton/RedDot"));
    // Ticket packs are kept by the count of their Value; money is used at once.
    EXPECT_EQ(granted, (std::vector<std::string>{"item.moneyBag", "item.ticketPack x5", "item.moneyBag"}));
    EXPECT_EQ(run.Saved()["claimedRewards"][0], true);

    // 120 frames are two seconds at kDt, time for the icon to come to rest before its scale is
    // compared exactly.
    run.Steps(120);
    EXPECT_EQ(run.engine.Find(std::string(kBoard) + "/StarIcon")->transform().localScale(), base);
    Events::AddItemAndUseEvent.Remove(&granted, 1);
    Events::AddItemEvent.Remove(&granted, 1);
}

// The object holding a reward's amount is hidden when there is no count to show, while the reward
// itself stays visible: chest 2 reads 100, chest 3 shows no number.
TEST_F(WeeklyQuestTest, AChestShowsWhatItsRewardIsWorthAndNoCountForARide)
{
    BoardRun run({});
    run.Press("Quests/MenuButton");
    const std::string chests = std::string(kBoard) + "/Chest";
    EXPECT_EQ(run.TextOf(chests + "2/Reward/Amount"), "100");
    EXPECT_TRUE(run.Shown(chests + "2/Reward/Amount"));
    EXPECT_TRUE(run.Shown(chests + "3/Reward"));
    EXPECT_FALSE(run.Shown(chests + "3/Reward/Amount"));
}

// 350 stars are more than the bar holds, so the text stops at "300/300", and all five chests can
// be claimed at once without any having been opened on the way.
TEST_F(WeeklyQuestTest, StarsPastTheBarReadItsMaximumAndOpenEveryChestTheyReach)
{
    BoardRun run({});
    run.board->AddStars(350);
    run.Press("Quests/MenuButton");
    EXPECT_EQ(run.TextOf(std::string(kBoard) + "/StarText"), "300/300");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(run.Shown(std::string(kBoard) + "/Chest" + std::to_string(i) + "/Claim")) << i;
}

TEST_F(WeeklyQuestTest, ARestartKeepsTheWeeksProgressAndOpensTheDaysThatPassed)
{
    {
        // The first run sits in its own block so that its engine is gone before the second one
        // opens the same folder.
        BoardRun run(dir.path());
        run.Report("CleaningQuest", 2);
        run.board->AddStars(25);
    }
    BoardRun later(dir.path(), "2027-01-06T08:00:00Z");
    // Wednesday 09:00 local time is the third day, index 2. Days 0 to 2 have rows and day 3 has
    // none yet, while the start date stays on Monday.
    EXPECT_EQ(later.board->CurrentDayIndex(), 2);
    EXPECT_EQ(later.LiveRows(2), 3);
    EXPECT_EQ(later.LiveRows(3), 0);
    EXPECT_EQ(later.TextOf(BoardRun::Row(0, "CleaningQuest-0") + "/Amount"), "2/3");
    EXPECT_EQ(later.board->totalStars, 25);
    EXPECT_EQ(later.Saved()["startDate"], kStartMidnight);
}

// One change to a saved week and what the restart must make of it: whether a new week begins, the
// five chest flags, and the count on the cleaning row.
struct LoadCase {
    const char* name;
    // Applied to a saved week before the restart.
    std::function<void(nlohmann::json&)> edit;
    bool freshWeek;
    std::vector<bool> chests;
    // -1: the row is gone.
    int cleaningCount;
};

class WeeklyQuestLoad : public ::testing::TestWithParam<LoadCase> {
protected:
    testing_support::TempDir dir;
};

TEST_P(WeeklyQuestLoad, ASavedWeekIsKeptUnlessItCannotBeRead)
{
    const LoadCase& c = GetParam();
    {
        BoardRun run(dir.path());
        run.Report("CleaningQuest", 2);
        run.board->AddStars(70);
        // 70 stars reach the first two chests. They are claimed directly on the components, so the
        // board need not be opened.
        run.board->starUiItems[0]->Claim();
        run.board->starUiItems[1]->Claim();
    }
    nlohmann::json saved = nlohmann::json::parse(dir.ReadRaw(kFile));
    c.edit(saved);
    dir.WriteRaw(kFile, saved.dump());

    // The restart falls on the week's second day, so a week that can be read is still running and
    // any fresh start is due to the edit alone.
    BoardRun run(dir.path(), "2027-01-05T09:00:00Z");
    std::vector<bool> chests;
    for (const auto& chest : run.board->starUiItems) chests.push_back(chest->isRewardClaimed);
    EXPECT_EQ(chests, c.chests);
    EXPECT_EQ(run.board->totalStars, c.freshWeek ? 0 : 70);
    const std::string row = BoardRun::Row(0, "CleaningQuest-0");
    if (c.cleaningCount < 0) EXPECT_EQ(run.engine.Find(row), nullptr);
    else EXPECT_EQ(run.TextOf(row + "/Amount"), std::to_string(c.cleaningCount) + "/3");
    // A report of 0 changes no count but still saves. That brings the file back to one flag per
    // chest, even when it was loaded with none, one or seven.
    run.Report("CleaningQuest", 0);
    run.Steps(1);
    EXPECT_EQ(run.Saved()["claimedRewards"].size(), 5u) << "one flag per chest at the save when the frame ends";
}

const std::vector<bool> kTwoClaimed{true, true, false, false, false};
// The parentheses matter: they ask for five false flags, while braces would be read as a list of
// elements.
const std::vector<bool> kNoneClaimed(5, false);

// Missing or surplus chest flags and an unknown quest cost only themselves; the stars and the rest
// of the week stay. A wrong type, a date that cannot be parsed or a week that has run out starts
// over. 27 December to 5 January is nine days, past the seven of a week. From 1700 to 2027 is 327
// years, more than a signed 64-bit count of nanoseconds can hold, yet it must still come out as
// old.
INSTANTIATE_TEST_SUITE_P(
    Files, WeeklyQuestLoad,
    ::testing::Values(
        LoadCase{"AsSaved", [](nlohmann::json&) {}, false, kTwoClaimed, 2},
        LoadCase{"NoChestFlags", [](nlohmann::json& j) { j.erase("claimedRewards"); }, false, kNoneClaimed, 2},
        LoadCase{"FewerChestFlags", [](nlohmann::json& j) { j["claimedRewards"] = {true}; }, false,
                 {true, false, false, false, false}, 2},
        LoadCase{"MoreChestFlags",
                 [](nlohmann::json& j) { j["claimedRewards"] = {true, true, false, false, false, true, true}; }, false,
                 kTwoClaimed, 2},
        LoadCase{"UnknownQuest", [](nlohmann::json& j) { j["activeQuests"][1]["questName"] = "Retired"; }, false,
                 kTwoClaimed, -1},
        LoadCase{"NineDaysOld", [](nlohmann::json& j) { j["startDate"] = "2026-12-27T00:00:00.0000000+01:00"; }, true,
                 kNoneClaimed, 0},
        LoadCase{"ThreeCenturiesOld", [](nlohmann::json& j) { j["startDate"] = "1700-01-04T00:00:00.0000000+01:00"; },
                 true, kNoneClaimed, 0},
        LoadCase{"StarsAsText", [](nlohmann::json& j) { j["totalStars"] = "70"; }, true, kNoneClaimed, 0},
        LoadCase{"DateNotADate", [](nlohmann::json& j) { j["startDate"] = "last Monday"; }, true, kNoneClaimed, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One input is JSON cut off in the middle, the other is not JSON at all. The original bytes must
// survive unchanged beside the new save. Each gets its own folder, so the second check cannot be
// met by the first one's .bad file.
TEST_F(WeeklyQuestTest, AnUnreadableFileIsKeptAsBadAndTheWeekStartsAfresh)
{
    for (const std::string& bytes : {std::string("{\"startDate\": \"2027-01-04T00:00"), std::string("\x01garbage\xff")}) {
        testing_support::TempDir folder;
        folder.WriteRaw(kFile, bytes);
        BoardRun run(folder.path());
        EXPECT_EQ(folder.ReadRaw(std::string(kFile) + ".bad"), bytes);
        EXPECT_EQ(run.Saved()["startDate"], kStartMidnight);
        EXPECT_EQ(run.LiveRows(0), 3);
    }
}

TEST_F(WeeklyQuestTest, TheWeekEndingWhileTheBoardIsOpenBeginsANewOne)
{
    BoardRun run(dir.path());
    run.Report("CheckInQuest", 10);
    run.board->AddStars(70);
    run.board->starUiItems[0]->Claim();
    run.Press("Quests/MenuButton");
    // Moves the clock exactly seven days on while the board is open, so the week has to turn over
    // during play and not at a start.
    run.engine.Get<engine::Clock>().SetUtcNow(*engine::ParseDate("2027-01-11T09:00:00Z"));
    // 70 frames are a little over one second of play, and the board must notice the change within
    // that time.
    run.Steps(70);
    EXPECT_EQ(run.Saved()["startDate"], "2027-01-11T00:00:00.0000000+01:00");
    EXPECT_EQ(run.board->totalStars, 0);
    EXPECT_EQ(run.TextOf(std::string(kBoard) + "/StarText"), "0/300");
    EXPECT_EQ(run.TextOf(BoardRun::Row(0, "CheckInQuest-0") + "/Amount"), "0/10");
    EXPECT_EQ(run.LiveRows(0), 3);
    // Claimed chests belong to the old week: with the stars back at 0, the first chest is locked
    // again, not merely unclaimed.
    EXPECT_FALSE(run.board->starUiItems[0]->isRewardClaimed);
    EXPECT_TRUE(run.Shown(std::string(kBoard) + "/Chest0/Lock"));
    EXPECT_FALSE(run.Shown(std::string(kBoard) + "/Chest0/Claim"));
    // Only days and hours are compared. Ten hours into the new Monday they again read 6 days and
    // 14 hours.
    EXPECT_EQ(run.TextOf(std::string(kBoard) + "/Window/Countdown").substr(0, 6), "06:14:");
}

// The same instant is written with two offsets. Midnight at +01:00 is 23:00 UTC the day before,
// and 330 minutes less gives 17:30 on 13 March with "-05:30"; the quarter second is padded to
// seven digits in both.
TEST(WeeklyQuestSave, TheStartDateKeepsSevenFractionDigitsAndItsOffset)
{
    const auto at = *engine::ParseDate("2024-03-14T00:00:00.25+01:00");
    EXPECT_EQ(game::FormatStartDate(at, minutes(60)), "2024-03-14T00:00:00.2500000+01:00");
    EXPECT_EQ(game::FormatStartDate(at, minutes(-330)), "2024-03-13T17:30:00.2500000-05:30");
}

// Builds its own engine because BoardRun stores the reveal key up front. The button must stay
// hidden for another feature's name, then appear for "Weekly" without a further frame, and the key
// is stored so that the reveal lasts.
TEST(WeeklyQuestReveal, AMenuIconAppearsOnlyOnceTheFeatureIsRevealed)
{
    engine::Engine engine(Options({}));
    engine.Get<engine::Device>().SetLogEnabled(false);
    engine.Get<engine::Content>().Instantiate({"templates/quests/quest_board.json"});
    engine.Step(kDt);
    EXPECT_FALSE(engine.Find("Quests/MenuButton")->activeSelf());
    Events::ShowMechanicEvent.Raise("Inventory");
    EXPECT_FALSE(engine.Find("Quests/MenuButton")->activeSelf());
    Events::ShowMechanicEvent.Raise("Weekly");
    EXPECT_TRUE(engine.Find("Quests/MenuButton")->activeSelf());
    EXPECT_EQ(engine.Get<engine::Prefs>().GetInt(WeeklyQuestManager::kShowKey), 1);
}

}  // namespace

namespace {

// The definitions the content's components of `type` count, from every template.
std::set<std::string> CountedBy(const std::string& type)
{
    std::set<std::string> found;
    // A std::function so that the lambda can call itself by name. It goes on into the children of
    // a matching object too, so components nested at any depth are found.
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == type && node.contains("weeklyQuestSo")) found.insert(node["weeklyQuestSo"].get<std::string>());
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const nlohmann::json& value : node) walk(value);
        }
    };
    const std::filesystem::path templates = std::filesystem::path(CONCOURSE_CONTENT_DIR) / "templates";
    for (const auto& file : std::filesystem::recursive_directory_iterator(templates))
        if (file.path().extension() == ".json") walk(nlohmann::json::parse(std::ifstream(file.path())));
    return found;
}

// A zone is bought once for good, and hiring ends once every spot is hired
// for good: a player may have done both before a week starts, so a row
// counting either could never be met. Every row counts play that goes on.
TEST(WeeklyQuestContent, NoDayAsksForPurchasesThatRunOut)
{
    std::set<std::string> runOut = CountedBy("BuyController");
    // Moves over the names that are not in the set yet, so a quest counted by both types would
    // appear once.
    runOut.merge(CountedBy("WorkerManager"));
    // Pins the exact names first. If the scan found nothing, the loop below would pass without
    // having checked anything.
    ASSERT_EQ(runOut, (std::set<std::string>{"BuyZoneQuest", "HireQuest"}));
    testing_support::TempDir dir;
    BoardRun run(dir.path());
    for (size_t day = 0; day < run.board->weeklyQuests.size(); ++day)
        for (const game::WeeklyQuestData& row : run.board->weeklyQuests[day].quests)
            EXPECT_EQ(runOut.count(row.quest->assetName), 0u) << "day " << day + 1 << ": " << row.quest->assetName;
}

// A quest's title is the name of a TextEntry, not the wording itself, so each must resolve to one.
// No board is needed, as the definitions are read straight from the content.
TEST(WeeklyQuestContent, EveryQuestTitleIsAText)
{
    engine::Engine engine(Options({}));
    auto& content = engine.Get<engine::Content>();
    for (const auto& quest : content.Assets<WeeklyQuestSO>()) {
        EXPECT_NE(content.Asset<engine::TextEntry>(quest->title), nullptr) << quest->title;
        EXPECT_NE(quest->reward, nullptr) << quest->assetName;
    }
}

}  // namespace
