// Kills of the real executable at each disk write of a save, one after the
// other: the game is asked (CONCOURSE_KILL_AT_WRITE) to kill itself right
// after its first write from a few frames before the action, then its
// second, and so on until a run ends without a kill. After each kill a new
// start must hold a state some play could make: the action whole or not at
// all, nothing credited twice, lost or given free, and no bad copy or
// temporary file left.
#include <gtest/gtest.h>

#include <string>

#include "app/kill_cases.h"
#include "engine/temp_dir.h"

namespace {

using kill_cases::KillCase;
using kill_cases::Values;
using testing_support::TempDir;

constexpr int kMostWrites = 400;

class KillAtEachWrite : public ::testing::TestWithParam<KillCase> {
protected:
    const KillCase& c = GetParam();
    TempDir dir;
};

TEST_P(KillAtEachWrite, LeavesTheActionWholeOrNotAtAll)
{
    const Values before = kill_cases::PrepareUntouched(c, dir.path());
    ASSERT_FALSE(before.empty());

    int cutShort = 0;
    int done = 0;
    int kills = 0;
    const std::string from = "@" + std::to_string(c.at - 0.25);
    for (int write = 1; write <= kMostWrites; ++write) {
        const std::string what = "killed at write " + std::to_string(write);
        SCOPED_TRACE(what);
        const std::filesystem::path play = kill_cases::FreshPlay(dir.path());
        const int code = kill_cases::RunGame(play, c.now, c.seconds, c.script, {}, "/dev/null", std::to_string(write) + from);
        if (code == 0) break;
        ASSERT_EQ(code, -1) << "the run neither ended nor was killed";
        ++kills;
        const Values after = kill_cases::Restart(c, play, dir.path(), what);
        if (after.empty()) continue;
        bool isDone = false;
        const std::string broken = c.judge(before, after, isDone);
        EXPECT_EQ(broken, "") << what << ": " << kill_cases::Show(before) << "-> " << kill_cases::Show(after);
        ++(isDone ? done : cutShort);
    }
    RecordProperty("kills", kills);
    EXPECT_GT(kills, 0);
    EXPECT_LT(kills, kMostWrites) << "a run never ended";
    EXPECT_GT(done, 0) << "no kill landed after the action";
    EXPECT_GT(cutShort, 0) << "no kill landed before the action was done";
}

INSTANTIATE_TEST_SUITE_P(Saves, KillAtEachWrite, ::testing::ValuesIn(kill_cases::kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
