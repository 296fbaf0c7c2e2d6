/*
 * Checks how preferences and save files reach the data folder and what a later start reads back.
 * Most tests run an Engine on a temporary folder, change values through Prefs or DataFiles, end
 * the frame with Step(), which commits both, and then look at the disk or start a second Engine.
 * Others plant damaged databases, the leftovers of a kill or another process's edits. The JSON
 * tests cover the text writer, trees reused between saves, and records whose bad files give
 * defaults and are set aside under a .bad name.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/data_files.h"
#include "engine/storage/json_file.h"
#include "engine/storage/json_text_writer.h"
#include "engine/storage/prefs.h"
#include "temp_dir.h"

namespace {

using testing_support::TempDir;

constexpr float kFrame = 1.0f / 60;

// Engines made from the same TempDir share a folder, which is how the tests play a restart or a
// second reader.
engine::EngineOptions OptionsFor(const TempDir& dir)
{
    engine::EngineOptions o;
    o.dataDir = dir.path();
    return o;
}

class PrefsTest : public ::testing::Test {
protected:
    // Engines are locals of the test bodies, so they are destroyed before the folder they write
    // to.
    TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveAnEngineRestart)
{
    {
        // The inner scope ends this engine before the next one opens the folder, so what is read
        // below comes from the disk.
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        prefs.SetInt("coins", 1250);
        prefs.SetFloat("volume", 0.35f);
        // Ends in a three-byte UTF-8 character, so text beyond ASCII has to come back too.
        prefs.SetString("name", "Gate 7 \xE2\x9C\x88");
        // A key holds one value of one kind: the text set next replaces this number.
        prefs.SetInt("overwritten", 1);
        prefs.SetString("overwritten", "now text");
        e.Step(kFrame);
    }
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    EXPECT_EQ(prefs.GetInt("coins"), 1250);
    // Compared exactly, since a float widened to a double and narrowed again is unchanged.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.35f);
    EXPECT_EQ(prefs.GetString("name"), "Gate 7 \xE2\x9C\x88");
    EXPECT_EQ(prefs.GetString("overwritten"), "now text");
    EXPECT_FALSE(prefs.HasKey("never set"));
    EXPECT_EQ(prefs.GetInt("never set", -4), -4);
}

// Another connection sees the database on disk, so a set it can read would
// survive a crash of the first engine.
TEST_F(PrefsTest, SetIsOnDiskByTheEndOfItsFrameOrOnSave)
{
    engine::Engine writer(OptionsFor(dir));
    auto& prefs = writer.Get<engine::Prefs>();
    prefs.SetInt("stepped", 3);
    writer.Step(kFrame);
    // Set after the frame's end, so it reaches the disk through Save() without another Step().
    prefs.SetInt("saved", 4);
    prefs.Save();

    // The writer is still alive, so nothing read here can be owed to its destructor.
    engine::Engine reader(OptionsFor(dir));
    auto& seen = reader.Get<engine::Prefs>();
    EXPECT_EQ(seen.GetInt("stepped"), 3);
    EXPECT_EQ(seen.GetInt("saved"), 4);
}

TEST_F(PrefsTest, GetOfAnotherKindGivesTheDefault)
{
    // The first round stores the values and asks at once; the second opens the same folder with a
    // new engine and asks for the stored kinds.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after restart" : "same run");
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        if (!reopened) {
            prefs.SetInt("i", 7);
            prefs.SetFloat("f", 1.5f);
            // Text that looks like a number, yet GetInt and GetFloat must not convert it.
            prefs.SetString("s", "12");
        }
        EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(prefs.GetString("i", "def"), "def");
        EXPECT_EQ(prefs.GetInt("f", -1), -1);
        EXPECT_EQ(prefs.GetString("f", "def"), "def");
        EXPECT_EQ(prefs.GetInt("s", -1), -1);
        EXPECT_EQ(prefs.GetFloat("s", -1.0f), -1.0f);
        EXPECT_TRUE(prefs.HasKey("s"));
        e.Step(kFrame);
    }
}

TEST_F(PrefsTest, KeysWithQuotesAndSqlAreStoredLiterally)
{
    // The third key would end the statement and drop the table if keys were pasted into the SQL,
    // and the fourth holds LIKE and GLOB wildcards that would match other keys in a pattern
    // lookup.
    const std::vector<std::string> keys = {"it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "%_*?", ""};
    {
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        // Shows that the table and its other rows came through the odd keys untouched.
        prefs.SetInt("plain", 1);
        for (size_t i = 0; i < keys.size(); ++i) prefs.SetString(keys[i], "value " + std::to_string(i));
        e.Step(kFrame);
    }
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    EXPECT_EQ(prefs.GetInt("plain"), 1);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(prefs.GetString(keys[i]), "value " + std::to_string(i)) << i;
}

TEST_F(PrefsTest, DeletionsAreDurable)
{
    {
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        e.Step(kFrame);
        // The key is gone for this engine at once; the Step() below takes the deletion to the
        // disk.
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
        e.Step(kFrame);
    }
    {
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        // DeleteAll covers what was there before it, so "c", set later in the same frame, stays
        // while "b" goes.
        prefs.DeleteAll();
        prefs.SetInt("c", 3);
        e.Step(kFrame);
    }
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetInt("c"), 3);
}

TEST_F(PrefsTest, CorruptDatabaseStartsFreshAndIsKeptAsBad)
{
    // Lacks the header that a SQLite file begins with, so it cannot be opened as a database.
    const std::string garbage = "this is not a database, just bytes \x01\x02\x03";
    dir.WriteRaw("prefs.db", garbage);
    {
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        // Starting on the damaged file must not fail: the caller gets its default, and values set
        // from here on are stored in a new database.
        EXPECT_EQ(prefs.GetInt("coins", 5), 5);
        prefs.SetInt("coins", 9);
        e.Step(kFrame);
    }
    // The old bytes are kept unchanged under the new name.
    EXPECT_EQ(dir.ReadRaw("prefs.db.bad"), garbage);
    engine::Engine e(OptionsFor(dir));
    EXPECT_EQ(e.Get<engine::Prefs>().GetInt("coins"), 9);
}

// A later bad file never replaces an earlier one.
TEST_F(PrefsTest, EveryCorruptCopyIsKeptUnderItsOwnName)
{
    const std::vector<std::string> garbage = {"first bad file", "second bad file"};
    for (const std::string& bytes : garbage) {
        // In the second round this overwrites the good database that the first round's engine
        // left, so a second bad copy needs a name while prefs.db.bad is taken.
        dir.WriteRaw("prefs.db", bytes);
        engine::Engine e(OptionsFor(dir));
        e.Get<engine::Prefs>().SetInt("coins", 1);
        e.Step(kFrame);
    }
    EXPECT_EQ(dir.ReadRaw("prefs.db.bad"), garbage[0]);
    EXPECT_EQ(dir.ReadRaw("prefs.db.bad.2"), garbage[1]);
    engine::Engine e(OptionsFor(dir));
    // The value was written after the last bad file had been moved away, so the fresh database is
    // the one in use.
    EXPECT_EQ(e.Get<engine::Prefs>().GetInt("coins"), 1);
}

// A database SQLite can read but the store cannot use is not damaged: it is
// left exactly as it is and this run's values stay in memory.
TEST_F(PrefsTest, AReadableDatabaseOfAnotherShapeIsLeftAlone)
{
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &db), SQLITE_OK);
        // A valid SQLite file whose prefs table has a single column of another name, so it opens
        // normally but the store's statements do not fit it.
        sqlite3_exec(db, "CREATE TABLE prefs(other); INSERT INTO prefs VALUES(42)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string before = dir.ReadRaw("prefs.db");
    {
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        prefs.SetInt("coins", 3);
        e.Step(kFrame);
        EXPECT_EQ(prefs.GetInt("coins"), 3);
    }
    // Comparing inside EXPECT_TRUE keeps the database's bytes out of the failure message.
    EXPECT_TRUE(dir.ReadRaw("prefs.db") == before) << "the file was changed";
    // Neither a .bad copy nor another file may appear beside it.
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST_F(PrefsTest, UnchangedSetsQueueNothingAndQuietFramesCommitNothing)
{
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    prefs.SetInt("coins", 5);
    prefs.SetFloat("pile", 2.5f);
    prefs.SetString("name", "Ada");
    e.Step(kFrame);
    // Three sets in one frame share one commit. The counts below build on this one, hence the
    // ASSERT.
    ASSERT_EQ(prefs.commits(), 1);

    for (int frame = 0; frame < 30; ++frame) {
        // The same values again, and below them a deletion of a key that was never stored: none of
        // it may cause a commit in 30 frames.
        prefs.SetInt("coins", 5);
        prefs.SetFloat("pile", 2.5f);
        prefs.SetString("name", "Ada");
        prefs.DeleteKey("never stored");
        e.Step(kFrame);
    }
    EXPECT_EQ(prefs.commits(), 1);

    // One real change among stored values must still be noticed, and costs one more commit.
    prefs.SetFloat("pile", 3.0f);
    e.Step(kFrame);
    EXPECT_EQ(prefs.commits(), 2);
    engine::Engine reader(OptionsFor(dir));
    EXPECT_EQ(reader.Get<engine::Prefs>().GetFloat("pile"), 3.0f);
}

// Sets and deletions of the same key within one frame: the last word is what
// the next start reads.
struct SameFrameCase {
    const char* name;
    // Called between two Step() calls, so its changes fall into a single frame. A plain function
    // pointer suffices because the lambdas capture nothing.
    void (*frame)(engine::Prefs&);
    // What the next start must find under "key"; nullopt means the key is absent.
    std::optional<int> stored;
};

// Uses WithParamInterface because PrefsTest already brings in ::testing::Test; TestWithParam would
// add a second one.
class PrefsSameFrameTest : public PrefsTest, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(PrefsSameFrameTest, TheLastChangeOfTheFrameIsTheOneStored)
{
    {
        engine::Engine e(OptionsFor(dir));
        auto& prefs = e.Get<engine::Prefs>();
        // Committed before the case runs, so a deletion has a stored row to remove and cannot pass
        // merely because the key never reached the disk.
        prefs.SetInt("key", 1);
        prefs.SetInt("other", 7);
        e.Step(kFrame);
        GetParam().frame(prefs);
        e.Step(kFrame);
    }
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    EXPECT_EQ(prefs.HasKey("key"), GetParam().stored.has_value());
    EXPECT_EQ(prefs.GetInt("key", -1), GetParam().stored.value_or(-1));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PrefsSameFrameTest,
    ::testing::Values(
        SameFrameCase{"SetThenDeleted",
                      [](engine::Prefs& p) {
                          p.SetInt("key", 2);
                          p.DeleteKey("key");
                      },
                      std::nullopt},
        SameFrameCase{"DeletedThenSet",
                      [](engine::Prefs& p) {
                          p.DeleteKey("key");
                          p.SetInt("key", 3);
                      },
                      3},
        SameFrameCase{"SetDeletedAndSetAgain",
                      [](engine::Prefs& p) {
                          p.SetInt("key", 2);
                          p.DeleteKey("key");
                          p.SetInt("key", 4);
                      },
                      4},
        SameFrameCase{"SetThenEverythingDeleted",
                      [](engine::Prefs& p) {
                          p.SetInt("key", 2);
                          p.DeleteAll();
                      },
                      std::nullopt},
        SameFrameCase{"EverythingDeletedThenSet",
                      [](engine::Prefs& p) {
                          p.DeleteAll();
                          p.SetInt("key", 5);
                      },
                      5}),
    [](const ::testing::TestParamInfo<SameFrameCase>& info) { return std::string(info.param.name); });

// Numbers past a float's range read as infinities for the reader to refuse,
// never as an undefined conversion.
TEST_F(PrefsTest, StoredNumbersPastTheFloatRangeReadAsInfinite)
{
    {
        engine::Engine e(OptionsFor(dir));
        // Makes the engine create the database and its table, which the INSERT below needs.
        e.Get<engine::Prefs>().SetInt("made", 1);
        e.Step(kFrame);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &db), SQLITE_OK);
        // The columns are key, kind and value. Both numbers fit a double, but the largest float is
        // only about 3.4e38.
        sqlite3_exec(db, "INSERT INTO prefs VALUES('high', 'float', 1e308), ('low', 'float', -1e300)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
    }
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    EXPECT_EQ(prefs.GetFloat("high"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("low"), -std::numeric_limits<float>::infinity());
}

// A balance of 2^63 - 1 once read as no value at all, and so as a fresh start.
TEST_F(PrefsTest, StoredIntsPastTheIntRangeReadAsTheNearestIntAndNameTheirKey)
{
    {
        engine::Engine e(OptionsFor(dir));
        e.Get<engine::Prefs>().SetInt("made", 1);
        e.Step(kFrame);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &db), SQLITE_OK);
        // 'low' is one below the smallest 32-bit int and 'edge' is exactly the largest, so the
        // limits are tried from both sides.
        sqlite3_exec(db,
                     "INSERT INTO prefs VALUES('high', 'int', 9223372036854775807), ('low', 'int', -2147483649),"
                     "('edge', 'int', 2147483647)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    engine::Engine e(OptionsFor(dir));
    auto& prefs = e.Get<engine::Prefs>();
    ::testing::internal::CaptureStderr();
    // Reads the rows again while stderr is captured, so that the messages about them end up in
    // `told`.
    prefs.Load();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetInt("edge"), std::numeric_limits<int>::max());
    EXPECT_NE(told.find("'high' (9223372036854775807)"), std::string::npos) << told;
    EXPECT_NE(told.find("'low' (-2147483649)"), std::string::npos) << told;
    // 2147483647 fits and is not changed, so its key must not be reported, though 'high' reads as
    // the same number.
    EXPECT_EQ(told.find("'edge'"), std::string::npos) << told;
}

TEST_F(PrefsTest, NoDataFolderKeepsValuesInMemory)
{
    // Without options there is no data folder, and the frame's end, with nowhere to write, must
    // not lose the value.
    engine::Engine e;
    auto& prefs = e.Get<engine::Prefs>();
    prefs.SetString("k", "v");
    e.Step(kFrame);
    EXPECT_EQ(prefs.GetString("k"), "v");
}

class DataFilesTest : public ::testing::Test {
protected:
    void EndFrame() { e.Step(kFrame); }
    // What the folder holds besides the preferences' files.
    std::vector<std::string> SaveEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // The prefix also covers files SQLite may keep beside the database, such as
            // prefs.db-journal, and the .bad copies.
            if (!name.starts_with("prefs.db")) names.push_back(name);
        }
        // directory_iterator gives no particular order; sorting lets tests compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    bool OnDisk(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }

    TempDir dir;
    // Members are built in this order and destroyed in reverse: the engine needs the folder's
    // path, `files` needs the engine, and the engine is gone before the folder is.
    engine::Engine e{OptionsFor(dir)};
    engine::DataFiles& files = e.Get<engine::DataFiles>();
};

using Names = std::vector<std::string>;

TEST_F(DataFilesTest, AWriteIsReadAtOnceAndReachesTheDiskAtTheEndOfItsFrame)
{
    EXPECT_FALSE(files.Exists("save.json"));
    EXPECT_EQ(files.Read("save.json"), std::nullopt);
    ASSERT_TRUE(files.Write("save.json", "first \xC3\xA9"));
    EXPECT_EQ(files.Read("save.json"), "first \xC3\xA9");
    EXPECT_TRUE(files.Exists("save.json"));
    // Until the frame ends the new text is known to this DataFiles alone; Read and Exists answer
    // from the pending write.
    EXPECT_FALSE(OnDisk("save.json"));
    EndFrame();
    EXPECT_EQ(dir.ReadRaw("save.json"), "first \xC3\xA9");

    // Two writes in one frame: the later one counts, and meanwhile the disk keeps the text of the
    // last frame.
    ASSERT_TRUE(files.Write("save.json", "second"));
    ASSERT_TRUE(files.Write("save.json", "third"));
    EXPECT_EQ(files.Read("save.json"), "third");
    EXPECT_EQ(dir.ReadRaw("save.json"), "first \xC3\xA9");
    EndFrame();
    EXPECT_EQ(dir.ReadRaw("save.json"), "third");
    EXPECT_EQ(SaveEntries(), Names{"save.json"}) << "no temporary file is left behind";

    // A removal waits in the same way: the file reads as gone at once but stays on the disk until
    // EndFrame().
    EXPECT_TRUE(files.Remove("save.json"));
    EXPECT_FALSE(files.Exists("save.json"));
    EXPECT_EQ(files.Read("save.json"), std::nullopt);
    EXPECT_TRUE(OnDisk("save.json"));
    EndFrame();
    EXPECT_EQ(SaveEntries(), Names{});
    // Nothing is left to remove, which the result reports.
    EXPECT_FALSE(files.Remove("save.json"));
}

// A file replaced by a write is a new file (a new inode); one left alone is not.
TEST_F(DataFilesTest, WritingTheTextAlreadyStoredLeavesTheFileAlone)
{
    const auto inode = [&] {
        struct stat info {};
        EXPECT_EQ(::stat((dir.path() / "save.json").c_str(), &info), 0);
        return info.st_ino;
    };
    ASSERT_TRUE(files.Write("save.json", "same"));
    EndFrame();
    const auto first = inode();
    ASSERT_TRUE(files.Write("save.json", "same"));
    EndFrame();
    // An equal inode number means that no new file was renamed over the old one.
    EXPECT_EQ(inode(), first);
    ASSERT_TRUE(files.Write("save.json", "changed"));
    EndFrame();
    // The replacement is written while the old file still exists, so the two cannot share an inode
    // number.
    EXPECT_NE(inode(), first);
    EXPECT_EQ(files.Read("save.json"), "changed");
}

TEST_F(DataFilesTest, ATemporaryAKillLeftIsRemovedAtTheNextStart)
{
    ASSERT_TRUE(files.Write("save.json", "old"));
    EndFrame();
    // What a kill between writing the temporary file and the commit leaves.
    dir.WriteRaw(".save.json.4242-17.tmp", "new but cut of");
    // This one has no finished file beside it; it must not turn into other.json.
    dir.WriteRaw(".other.json.4242-18.tmp", "never committed");

    // The fixture's engine keeps running; this second one plays the next start and does the
    // sweeping before the checks.
    engine::Engine restarted(OptionsFor(dir));
    auto& again = restarted.Get<engine::DataFiles>();
    EXPECT_EQ(again.Read("save.json"), "old");
    EXPECT_EQ(SaveEntries(), Names{"save.json"});
}

// The value as another connection reads it from the disk, -1 when absent.
long long StoredInt(const TempDir& dir, const char* key)
{
    sqlite3* db = nullptr;
    long long value = -1;
    sqlite3_stmt* query = nullptr;
    // Opening read-only does not create a missing database. If the open or the prepare fails, the
    // result stays -1.
    if (sqlite3_open_v2((dir.path() / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
        // SQLITE_STATIC means that SQLite does not copy the key, so it has to stay valid until the
        // statement is finalized.
        sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int64(query, 0);
    }
    // Both calls accept null, so they also fit the paths where opening or preparing failed. The
    // statement goes first, because sqlite3_close refuses while one is still open.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

// Writes of a frame are taken along by the preferences' commit at its end:
// another reader sees all of them or none.
TEST_F(DataFilesTest, AFramesFilesAndValuesLandTogether)
{
    auto& prefs = e.Get<engine::Prefs>();
    prefs.SetInt("coins", 1);
    ASSERT_TRUE(files.Write("a.json", "a1"));
    ASSERT_TRUE(files.Write("b.json", "b1"));
    EndFrame();
    prefs.SetInt("coins", 2);
    ASSERT_TRUE(files.Write("a.json", "a2"));
    ASSERT_TRUE(files.Remove("b.json"));
    // In mid-frame an outside reader still sees the whole previous frame: the value 1, a1 and the
    // file b.json.
    EXPECT_EQ(StoredInt(dir, "coins"), 1);
    EXPECT_EQ(dir.ReadRaw("a.json"), "a1");
    EXPECT_TRUE(OnDisk("b.json"));
    EndFrame();
    EXPECT_EQ(StoredInt(dir, "coins"), 2);
    EXPECT_EQ(dir.ReadRaw("a.json"), "a2");
    EXPECT_FALSE(OnDisk("b.json"));
    // The removed file is gone and no temporary has stayed behind.
    EXPECT_EQ(SaveEntries(), Names{"a.json"});
}

// A data folder as a kill leaves it: files, temporaries and the record of
// renames the last commit listed (target, temporary; no temporary for a removal).
struct KilledFolderCase {
    const char* name;
    // Written as they are, name to text, once the database exists.
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, std::string>> record;
    // The complete set of saves after the next start; a file not named here must be gone.
    std::map<std::string, std::string> atStart;
};

class KilledFolder : public ::testing::TestWithParam<KilledFolderCase> {
protected:
    // Lets a real engine create the database, so its tables are the store's own, then plants the
    // case's files and replaces the rename record. The engine has to be closed before that, so it
    // cannot tidy up what is planted.
    void Plant() const
    {
        {
            engine::Engine e(OptionsFor(dir));
            e.Get<engine::Prefs>().SetInt("made", 1);
            e.Step(kFrame);
        }
        for (const auto& [name, text] : GetParam().files) dir.WriteRaw(name, text);
        // Leaves the case's own rows as the whole record.
        Sql("DELETE FROM pending_renames");
        for (const auto& [target, temporary] : GetParam().record)
            Sql("INSERT INTO pending_renames VALUES('" + target + "', " +
                (temporary.empty() ? std::string("NULL") : "'" + temporary + "'") + ")");
    }
    void Sql(const std::string& statement) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(db);
    }
    std::map<std::string, std::string> Saves() const
    {
        std::map<std::string, std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // Leaves out the database and its companions but not the temporaries, so a leftover
            // shows up in the comparison.
            if (!name.starts_with("prefs.db")) out[name] = dir.ReadRaw(name);
        }
        return out;
    }

    TempDir dir;
};

TEST_P(KilledFolder, TheNextStartFinishesWhatWasCommittedAndDropsTheRest)
{
    Plant();
    engine::Engine e(OptionsFor(dir));
    auto& files = e.Get<engine::DataFiles>();
    for (const auto& [name, text] : GetParam().atStart) EXPECT_EQ(files.Read(name), text) << name;
    // The loop above asks the store; this compares the folder itself, where one file too many
    // fails as well.
    EXPECT_EQ(Saves(), GetParam().atStart);
    // The value from before the kill is still there, so recovery did not start the database
    // afresh.
    EXPECT_EQ(StoredInt(dir, "made"), 1);

    // The next commit with renames lists only its own.
    ASSERT_TRUE(files.Write("next.json", "later"));
    e.Step(kFrame);
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    // Reads the table while the engine is running, to see what its last commit left there.
    ASSERT_EQ(sqlite3_open((dir.path() / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT target FROM pending_renames", -1, &rows, nullptr), SQLITE_OK);
    std::vector<std::string> targets;
    while (sqlite3_step(rows) == SQLITE_ROW) targets.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    sqlite3_finalize(rows);
    sqlite3_close(db);
    // Rows of the earlier commit must be gone, or a later start could act again on renames long
    // finished.
    EXPECT_EQ(targets, std::vector<std::string>{"next.json"});
}

// The record decides. BeforeTheRename and BeforeTheCommit both hold "old" and a temporary with
// "new": with a row save.json becomes "new", without one it stays "old" and the temporary is
// dropped. AfterTheRename has a row whose temporary is already gone, so "new" must stay. In the
// last case neither target matches the file the temporary was made for, so both rows are passed
// over.
INSTANTIATE_TEST_SUITE_P(
    Kills, KilledFolder,
    ::testing::Values(
        KilledFolderCase{"BeforeTheRename",
                         {{"save.json", "old"}, {".save.json.7-1.tmp", "new"}},
                         {{"save.json", ".save.json.7-1.tmp"}},
                         {{"save.json", "new"}}},
        KilledFolderCase{"AfterTheRename", {{"save.json", "new"}}, {{"save.json", ".save.json.7-1.tmp"}},
                         {{"save.json", "new"}}},
        KilledFolderCase{"BeforeARemoval", {{"save.json", "old"}, {"other.json", "kept"}}, {{"save.json", ""}},
                         {{"other.json", "kept"}}},
        KilledFolderCase{"BeforeTheCommit", {{"save.json", "old"}, {".save.json.7-2.tmp", "new"}}, {},
                         {{"save.json", "old"}}},
        KilledFolderCase{"BeforeTheNextFramesCommit",
                         {{"save.json", "old"}, {".save.json.7-1.tmp", "committed"}, {".save.json.7-2.tmp", "later"}},
                         {{"save.json", ".save.json.7-1.tmp"}},
                         {{"save.json", "committed"}}},
        KilledFolderCase{"WithARecordNamingOtherFiles",
                         {{"save.json", "old"}, {".save.json.7-1.tmp", "new"}},
                         {{"../escaped", ".save.json.7-1.tmp"}, {"other.json", ".save.json.7-1.tmp"}},
                         {{"save.json", "old"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFilesTest, NamesOutsideTheFolderAreRefused)
{
    // A sibling of the temporary folder, named after it, so a file found there can be told from
    // what other tests leave.
    const std::filesystem::path outside = dir.path().parent_path() / (dir.path().filename().string() + "-escaped");
    // Has the outside path in relative and absolute form. ".hidden" begins with a dot as the
    // store's temporaries do, and the length 5 keeps the zero byte inside the last name, which
    // would otherwise end at "nul".
    const std::vector<std::string> names = {"",         ".",       "..",   "../" + outside.filename().string(),
                                            "sub/file", outside.string(), "a\\b", ".hidden",
                                            std::string("nul\0x", 5)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Write(name, "x"));
        EXPECT_EQ(files.Read(name), std::nullopt);
        EXPECT_FALSE(files.Exists(name));
        EXPECT_FALSE(files.Remove(name));
        EXPECT_FALSE(files.KeepAsBad(name));
    }
    // Gives a write that was queued despite its refusal the chance to reach the disk before the
    // folder is checked.
    EndFrame();
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(SaveEntries(), Names{});
}

TEST_F(DataFilesTest, KeepAsBadKeepsEveryBadCopy)
{
    // The plain .bad name is taken from the start, so "older" goes to .bad.2 and "broken" to
    // .bad.3.
    dir.WriteRaw("save.json.bad", "oldest");
    for (const char* text : {"older", "broken"}) {
        ASSERT_TRUE(files.Write("save.json", text));
        EndFrame();
        EXPECT_TRUE(files.KeepAsBad("save.json"));
    }
    EXPECT_FALSE(files.Exists("save.json"));
    EXPECT_EQ(files.Read("save.json.bad"), "oldest");
    EXPECT_EQ(files.Read("save.json.bad.2"), "older");
    EXPECT_EQ(files.Read("save.json.bad.3"), "broken");
    // The file has already been moved away, so there is nothing to keep and no name to return.
    EXPECT_EQ(files.KeepAsBad("save.json"), std::nullopt);
}

TEST(DataFilesInMemory, KeepAsBadKeepsEveryBadCopy)
{
    // No data folder and no frame end here: the copies are kept in memory, under the same names as
    // on a disk.
    engine::Engine e;
    auto& files = e.Get<engine::DataFiles>();
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(files.Write("save.json", text));
        EXPECT_TRUE(files.KeepAsBad("save.json"));
    }
    EXPECT_EQ(files.Read("save.json.bad"), "first");
    EXPECT_EQ(files.Read("save.json.bad.2"), "second");
}

TEST_F(DataFilesTest, AFifoAtASaveNameIsNeitherReadNorReplaced)
{
    // Opening a FIFO for reading normally blocks until a writer comes, so a store that simply
    // opened the name would hang in the Read below.
    ASSERT_EQ(::mkfifo((dir.path() / "save.json").c_str(), 0644), 0);
    EXPECT_EQ(files.Read("save.json"), std::nullopt);
    EXPECT_FALSE(files.Write("save.json", "x"));
    EndFrame();
    // symlink_status asks for the type without opening the file, so the check itself cannot block.
    EXPECT_EQ(std::filesystem::symlink_status(dir.path() / "save.json").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(SaveEntries(), Names{"save.json"});
}

TEST(DataFilesFolder, MissingDataFolderIsCreatedOnWrite)
{
    TempDir dir;
    engine::EngineOptions o;
    // Neither level exists yet, so more than the last folder has to be made.
    o.dataDir = dir.path() / "nested" / "deeper";
    engine::Engine e(o);
    auto& files = e.Get<engine::DataFiles>();
    ASSERT_TRUE(files.Write("a.txt", "hello"));
    e.Step(kFrame);
    EXPECT_EQ(dir.ReadRaw("nested/deeper/a.txt"), "hello");
}

// What another process holding the same data folder may do to a save file
// between two writes of this one.
enum class Meddling { ReplacedByRename, EditedInPlace, Removed, FolderRemoved };

// Adds the parameter to DataFilesTest, whose engine keeps running while the folder is changed
// behind its back.
class DataFilesMeddledWith : public DataFilesTest, public ::testing::WithParamInterface<Meddling> {
protected:
    void Meddle() const
    {
        const auto file = dir.path() / "save.json";
        switch (GetParam()) {
        case Meddling::ReplacedByRename:
            dir.WriteRaw("other.tmp", "theirs");
            // The rename puts another file under the name, as a program that saves through a
            // temporary would.
            std::filesystem::rename(dir.path() / "other.tmp", file);
            break;
        case Meddling::EditedInPlace:
            // The text differs from "mine" in length as well as in content.
            dir.WriteRaw("save.json", "theirs, longer");
            break;
        case Meddling::Removed: std::filesystem::remove(file); break;
        // Takes the database along too, while the engine is still using it; the next write has to
        // bring the folder back.
        case Meddling::FolderRemoved: std::filesystem::remove_all(dir.path()); break;
        }
    }
};

// The store remembers what it wrote; it must not take that for what the file
// holds once someone else has touched it.
TEST_P(DataFilesMeddledWith, AWriteOfTheSameTextAgainPutsItBack)
{
    ASSERT_TRUE(files.Write("save.json", "mine"));
    EndFrame();
    Meddle();
    // The same text as last time, which an untouched file would let the store skip. Here it has to
    // notice the change and write again.
    ASSERT_TRUE(files.Write("save.json", "mine"));
    EndFrame();
    std::ifstream in(dir.path() / "save.json");
    const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, "mine");
    EXPECT_EQ(files.Read("save.json"), "mine");
}

INSTANTIATE_TEST_SUITE_P(Meddlings, DataFilesMeddledWith,
                         ::testing::Values(Meddling::ReplacedByRename, Meddling::EditedInPlace, Meddling::Removed,
                                           Meddling::FolderRemoved),
                         [](const auto& info) {
                             switch (info.param) {
                             case Meddling::ReplacedByRename: return "ReplacedByRename";
                             case Meddling::EditedInPlace: return "EditedInPlace";
                             case Meddling::Removed: return "Removed";
                             case Meddling::FolderRemoved: return "FolderRemoved";
                             }
                             return "";
                         });

TEST(JsonTextWriter, GivesDumpsTextEveryTimeItIsReused)
{
    // Nested and empty containers, escapes, text beyond ASCII and a bare string: the places where
    // a writer of its own could differ from dump().
    const std::vector<nlohmann::ordered_json> trees = {
        nlohmann::ordered_json::parse(R"({"b": 1, "a": [true, {"x": "café"}], "e": [], "o": {}})"),
        nlohmann::ordered_json::parse(R"([1.5, -2, null, "line\nbreak \"quoted\" \\ \u0001"])"),
        nlohmann::ordered_json("plain"),
    };
    engine::JsonTextWriter writer(2);
    // The second round starts with a writer that has already produced other texts, so anything
    // left over from them would show.
    for (int round = 0; round < 2; ++round)
        for (const auto& tree : trees) EXPECT_EQ(writer.Text(tree), tree.dump(2) + "\n");
}

TEST(JsonTextWriter, TextThatIsNotUtf8ThrowsAndTheWriterGoesOn)
{
    engine::JsonTextWriter writer(4);
    // The bytes FF and FE never occur in UTF-8, and the JSON library refuses to write such text.
    EXPECT_THROW(writer.Text(nlohmann::ordered_json("\xFF\xFE")), nlohmann::json::type_error);
    const nlohmann::ordered_json good = {{"k", 1}};
    // Text begun before the exception must not turn up in the next result.
    EXPECT_EQ(writer.Text(good), good.dump(4) + "\n");
}

struct Row {
    std::string name;
    int count = 0;
};

// Turns one Row into JSON for StoreMember when it stores a vector of them. It is found through
// Row's namespace, so it has to stay in the same one. The order of the calls is the order of the
// members in the text.
void StoreValue(nlohmann::ordered_json& j, const Row& row)
{
    engine::StoreMember(j, "name", row.name);
    engine::StoreMember(j, "count", row.count);
}

struct Board {
    bool open = false;
    // A vector<bool> hands out proxies instead of references to bool, so it tries the list code in
    // a way that `rows` does not.
    std::vector<bool> flags;
    std::vector<Row> rows;
};

// Takes the tree by value and returns it, so a caller can move a used tree in and get it back, or
// pass an empty one for comparison.
nlohmann::ordered_json Stored(nlohmann::ordered_json tree, const Board& board)
{
    engine::StoreMember(tree, "open", board.open);
    engine::StoreMember(tree, "flags", board.flags);
    engine::StoreMember(tree, "rows", board.rows);
    return tree;
}

// A tree kept from save to save must read as if the record had been stored
// into a fresh one: lists that grow and shrink, texts that change length,
// members that held another type.
TEST(StoreMember, AReusedTreeHoldsExactlyTheLatestRecord)
{
    // Both lists go through 2, 1, 3 and 0 entries, so a reused tree has to shrink, grow and become
    // empty.
    const std::vector<Board> boards = {
        {true, {false, true}, {{"first", 1}, {"second", 2}}},
        {false, {true}, {{"a much longer name than before", 10}}},
        {false, {true, true, false}, {{"", 0}, {"b", -3}, {"c", 1 << 30}}},
        {true, {}, {}},
    };
    // Begins with a wrong type for each member: a text for the bool, a number and a null for the
    // lists.
    nlohmann::ordered_json reused = {{"open", "was a text"}, {"flags", 7}, {"rows", nullptr}};
    for (const Board& board : boards) {
        reused = Stored(std::move(reused), board);
        const nlohmann::ordered_json fresh = Stored(nlohmann::ordered_json(), board);
        // Comparing the text checks the order of the members as well as their values.
        EXPECT_EQ(reused.dump(), fresh.dump());
    }
    // The loop would also pass if both trees were wrong in the same way; this fixed text rules
    // that out.
    EXPECT_EQ(Stored(nlohmann::ordered_json(), boards[0]).dump(),
              R"({"open":true,"flags":[false,true],"rows":[{"name":"first","count":1},{"name":"second","count":2}]})");
}

// The initial values here are the defaults that a load must give for a missing file, a bad file or
// an absent member.
struct Progress {
    int level = 1;
    float coins = 0;
    bool tutorialDone = false;
    std::string name = "guest";
    std::vector<int> unlocked;
    bool operator==(const Progress&) const = default;
};

// Found by the JSON library through Progress's namespace. A member that is absent leaves its field
// as it was, while one of the wrong type makes the load fail.
void from_json(const nlohmann::json& j, Progress& p)
{
    engine::ReadMember(j, "level", p.level);
    engine::ReadMember(j, "coins", p.coins);
    engine::ReadMember(j, "tutorialDone", p.tutorialDone);
    engine::ReadMember(j, "name", p.name);
    engine::ReadMember(j, "unlocked", p.unlocked);
}

void to_json(nlohmann::json& j, const Progress& p)
{
    j = {{"level", p.level}, {"coins", p.coins}, {"tutorialDone", p.tutorialDone}, {"name", p.name},
         {"unlocked", p.unlocked}};
}

// Differs from the defaults in every member, so a field that a load forgot to reset is noticed.
const Progress kChanged{.level = 9, .coins = 1, .tutorialDone = true, .name = "x", .unlocked = {1}};

class JsonFileTest : public DataFilesTest {};

TEST_F(JsonFileTest, MissingFileGivesDefaults)
{
    Progress p = kChanged;
    EXPECT_EQ(engine::LoadJson(files, "progress.json", p), engine::LoadStatus::Missing);
    // The record must be reset even though there was nothing to read.
    EXPECT_EQ(p, Progress{});
}

TEST_F(JsonFileTest, SavedRecordLoadsBack)
{
    const Progress saved{.level = 4, .coins = 12.5f, .tutorialDone = true, .name = "Ada", .unlocked = {2, 3}};
    // No frame ends in this test: LoadJson already sees the pending write.
    ASSERT_TRUE(engine::SaveJson(files, "progress.json", saved));
    Progress loaded;
    EXPECT_EQ(engine::LoadJson(files, "progress.json", loaded), engine::LoadStatus::Loaded);
    EXPECT_EQ(loaded, saved);
}

TEST_F(JsonFileTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored)
{
    // Leaves out three of the record's members and adds an unknown one; coins is a whole number
    // here but must still read into a float.
    ASSERT_TRUE(files.Write("progress.json", R"({"level": 5, "coins": 3, "fromAnOlderVersion": [true]})"));
    Progress p;
    EXPECT_EQ(engine::LoadJson(files, "progress.json", p), engine::LoadStatus::Loaded);
    Progress expected;
    expected.level = 5;
    expected.coins = 3;
    EXPECT_EQ(p, expected);
}

TEST_F(JsonFileTest, BadFilesFailStartFreshAndAreKept)
{
    // Covers cut and empty text, other JSON types, and numbers a member cannot hold: 2.5 and
    // 99999999999 for an int, 1e300 and -3.5e38 for a float, whose limit is about 3.4e38. An empty
    // file counts as Failed, not as Missing.
    const std::vector<std::string> texts = {
        R"({"level": 5)",           R"(not json at all)",     R"({"level": "five"})",
        R"({"level": 2.5})",        R"({"level": true})",     R"({"level": 99999999999})",
        R"({"name": 3})",           R"({"tutorialDone": 1})", R"({"unlocked": {"a": 1}})",
        R"([1, 2, 3])",             R"({"coins": NaN})",      R"({"coins": Infinity})",
        R"({"coins": -1e999})",     R"("just text")",         "",
        R"({"coins": 1e300})",      R"({"coins": -3.5e38})",
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        SCOPED_TRACE(text);
        ASSERT_TRUE(files.Write("progress.json", text));
        EndFrame();
        // Starts from changed values each time, so defaults left by the previous round cannot hide
        // a missing reset.
        Progress p = kChanged;
        EXPECT_EQ(engine::LoadJson(files, "progress.json", p), engine::LoadStatus::Failed);
        EXPECT_EQ(p, Progress{});
        EXPECT_FALSE(files.Exists("progress.json"));
        // The copies pile up in one folder: the first text goes to .bad, the second (i = 1) to
        // .bad.2 and the last (i = 16) to .bad.17.
        const std::string bad = i == 0 ? "progress.json.bad" : "progress.json.bad." + std::to_string(i + 1);
        EXPECT_EQ(files.Read(bad), text);
    }
}

TEST_F(JsonFileTest, NonFiniteValuesAreNotSaved)
{
    Progress p;
    // JSON has no NaN, and the library would write null in its place, which could not be read back
    // as the number.
    p.coins = std::nanf("");
    EXPECT_FALSE(engine::SaveJson(files, "progress.json", p));
    // The refusal comes before anything is queued, so not even a pending file exists.
    EXPECT_FALSE(files.Exists("progress.json"));
}

}  // namespace
