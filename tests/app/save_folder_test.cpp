// The preferences file through the real executable when something else holds
// it: another process's lock at start, a folder the game cannot write, and
// stored numbers no pile can hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "app/game_process.h"
#include "app/hub_progress.h"
#include "engine/storage/prefs_database.h"
#include "engine/temp_dir.h"

namespace {

using game_process::FolderContents;
using game_process::ReadJson;
using game_process::ReadText;
using game_process::Spawn;
using game_process::StorePref;
using game_process::Wait;
using testing_support::TempDir;

// Starts the game on a save that is locked, read-only or holds numbers out of range, and checks
// the exit code, the error text, the report and the files left behind. The fixture stores a
// balance before each test body, so prefs.db already exists when a test locks it or closes its
// folder. Play waits for the game to end; LockHolder keeps a second process on the database until
// Release or its destructor ends it.
constexpr int kBalance = 500;

// A save with a balance, as the game leaves it.
class SaveFolderTest : public ::testing::Test {
protected:
    SaveFolderTest() { StorePref(data, "MoneyBalance", "int", kBalance); }

    // Returns the exit code instead of checking it, since one test expects the start to fail.
    // Error output goes to the file that Errors reads, whatever the caller's options say.
    int Play(const std::string& seconds, const game_process::SpawnOptions& options = {},
             const game_process::Install& install = {})
    {
        game_process::SpawnOptions o = options;
        o.errors = dir.path() / "errors.txt";
        return Wait(Spawn(game_process::HeadlessArgs(
                              {"--data-dir", data.string(), "--seconds", seconds, "--report", report.string()}, install),
                          o));
    }
    std::string Errors() const { return ReadText(dir.path() / "errors.txt"); }

    TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::path report = dir.path() / "report.json";
};

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Moves on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A second process holding prefs.db in exclusive locking mode, as a tool
// writing to it does, until it is ended.
class LockHolder {
public:
    // The child reports over a pipe once it has tried for the lock, and the parent's read blocks
    // until then, so the lock is already held when the constructor returns.
    explicit LockHolder(const std::filesystem::path& file)
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        pid_ = fork();
        if (pid_ == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            // The update writes each value back as it was and is never committed, so the stored
            // balance stays the same when the process is killed.
            const bool locked = sqlite3_exec(db,
                                             "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                             "UPDATE prefs SET value = value",
                                             nullptr, nullptr, nullptr) == SQLITE_OK;
            const char signal = locked ? 'y' : 'n';
            (void)!write(ready[1], &signal, 1);
            pause();
            _exit(0);
        }
        char signal = 0;
        // With the parent's write end closed, a child that dies early ends the read with 0 bytes;
        // left open, the read would wait forever.
        close(ready[1]);
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        EXPECT_EQ(signal, 'y') << "the lock could not be taken";
    }
    ~LockHolder() { Release(); }
    void Release()
    {
        // Lets the destructor follow an explicit Release. A pid_ of -1 must not get through,
        // because kill would then signal every process this user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Waits until the process is gone, and its file locks with it, before the caller goes on
        // to open the database.
        Wait(pid_);
        pid_ = -1;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

TEST_F(SaveFolderTest, ALockThatClearsWhileTheGameWaitsLosesNothing)
{
    LockHolder lock(data / "prefs.db");
    // Spawned directly because Play would not return until the game had ended, and the lock has to
    // go while the game waits. The half second below must stay shorter than kOpenWaitMilliseconds.
    const pid_t game = Spawn(game_process::HeadlessArgs(
        {"--data-dir", data.string(), "--seconds", "8", "--report", report.string()}));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    lock.Release();
    EXPECT_EQ(Wait(game), 0);
    EXPECT_EQ(game_process::StoredPrefs(data).at("MoneyBalance"), kBalance);
    EXPECT_EQ(ReadJson(report)["wallet"]["money"], kBalance);
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.db.bad"));
}

TEST_F(SaveFolderTest, ALockThatDoesNotClearEndsTheRunLeavingEveryFileAsItWas)
{
    LockHolder lock(data / "prefs.db");
    // Taken once the lock is held, so files the holder created are in both listings.
    const auto before = FolderContents(data);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Play("1"), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(engine::PrefsDatabase::kOpenWaitMilliseconds));
    EXPECT_NE(Errors().find("locked by another process"), std::string::npos) << Errors();
    EXPECT_EQ(Errors().find("unreadable"), std::string::npos) << Errors();
    EXPECT_TRUE(FolderContents(data) == before) << "a file in the data folder changed";
    EXPECT_FALSE(std::filesystem::exists(report));
    lock.Release();
    EXPECT_EQ(game_process::StoredPrefs(data).at("MoneyBalance"), kBalance);
}

// Root writes anywhere, so as root the game runs as nobody over root's files,
// from a copy nobody can reach wherever the checkout is.
TEST_F(SaveFolderTest, AFolderTheGameCannotWriteIsLoadedAndSaysOnceThatNothingWillBeSaved)
{
    // The report needs a writable folder of its own, as the game will not be able to write in the
    // data folder.
    const std::filesystem::path out = dir.path() / "out";
    std::filesystem::create_directories(out);
    std::filesystem::permissions(out, std::filesystem::perms::all);
    report = out / "report.json";
    game_process::SpawnOptions options;
    game_process::Install install;
    if (geteuid() == 0) {
        options.user = 65534;
        install = game_process::CopyForAnyUser(dir.path() / "install");
    } else {
        // Files in the folder can still be listed and opened by name, but none can be created or
        // removed.
        std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const auto before = FolderContents(data);

    EXPECT_EQ(Play("8", options, install), 0) << Errors();
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadJson(report)["wallet"]["money"], kBalance);
    EXPECT_EQ(Occurrences(Errors(), "will not be saved this run"), 1u) << Errors();
    EXPECT_EQ(Errors().find("unreadable"), std::string::npos) << Errors();
    EXPECT_EQ(Errors().find("lock"), std::string::npos) << "the folder is locked without a word: " << Errors();
    EXPECT_TRUE(FolderContents(data) == before) << "a file in the data folder changed";
}

// A stored amount of 1e308 once made the start lay bills without end.
TEST_F(SaveFolderTest, APileAmountPastAnyRangeStartsClampedAndNamesItsKey)
{
    StorePref(data, "BuyControllerID:1-0", "int", 25);
    for (const auto& [key, value] : hub_progress::kGiftStepDone) StorePref(data, key, "int", value);
    StorePref(data, "register_MoneyAmount1", "float", 1e308);
    ASSERT_EQ(Play("8"), 0) << Errors();
    EXPECT_NE(Errors().find("'register_MoneyAmount1'"), std::string::npos) << Errors();
    const nlohmann::json played = ReadJson(report);
    for (const auto& pile : played["piles"]) {
        if (pile["id"] != "register") continue;
        // The amount is clamped to 16,777,216 while the bills laid stop at 80, so a huge amount
        // does not lead to a huge number of bills.
        EXPECT_EQ(pile["amount"], 1 << 24);
        EXPECT_EQ(pile["visibleBills"], 80);
    }
}

struct BalanceCase {
    const char* name;
    const char* key;
    double stored;
    const char* member;
    int loaded;
};

class StoredBalanceRun : public SaveFolderTest, public ::testing::WithParamInterface<BalanceCase> {};

// -5 once showed as -5, and a balance past an int's range read as no balance at all.
TEST_P(StoredBalanceRun, StartsClampedAndNamesItsKey)
{
    const BalanceCase& c = GetParam();
    // Replaces the fixture's 500 in the two money cases; the ticket case leaves that balance in
    // place.
    StorePref(data, c.key, "int", c.stored);
    ASSERT_EQ(Play("8"), 0) << Errors();
    EXPECT_EQ(ReadJson(report)["wallet"][c.member], c.loaded);
    EXPECT_NE(Errors().find(std::string("'") + c.key + "'"), std::string::npos) << Errors();
}

// A negative count loads as 0, and 1e18 as the largest int, 2,147,483,647. The first field ends up
// in the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Balances, StoredBalanceRun,
                         ::testing::Values(BalanceCase{"NegativeMoney", "MoneyBalance", -5, "money", 0},
                                           BalanceCase{"NegativeTickets", "TicketBalance", -5, "tickets", 0},
                                           BalanceCase{"MoneyPastTheLargestCount", "MoneyBalance", 1e18, "money",
                                                       std::numeric_limits<int>::max()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
