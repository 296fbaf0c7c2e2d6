// A longer campaign of kills at random instants (SIGKILL from outside after
// a random wait, so also in the middle of a write), spread over the actions
// of the kill table and judged the same way. Disabled in the suite:
// scripts/kill-campaign runs it for a given time (CONCOURSE_CAMPAIGN_SECONDS)
// in several processes, each with its own seed (CONCOURSE_CAMPAIGN_SEED),
// and adds up the figures each prints.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/kill_cases.h"
#include "engine/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using kill_cases::KillCase;
using kill_cases::Values;
using Microseconds = std::chrono::microseconds;

double Variable(const char* name, double otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atof(value) : otherwise;
}

// A case ready to be killed: its untouched folder, what a start on it
// observes, and the span of wall time after the start in which the action's
// writes fall.
struct Target {
    const KillCase* c = nullptr;
    std::filesystem::path work;
    Values before;
    Microseconds earliest{0};
    Microseconds latest{0};
    int kills = 0;
    int done = 0;
    int failures = 0;
};

// The quickest of a few runs: a busy machine only ever makes a run slower.
Microseconds TimeOf(const std::function<void()>& run)
{
    Microseconds quickest = Microseconds::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        run();
        quickest = std::min(quickest, std::chrono::duration_cast<Microseconds>(Clock::now() - start));
    }
    return quickest;
}

// From the first write shortly before the action (the game kills itself
// there) to the end of a whole run.
void Calibrate(Target& t)
{
    const KillCase& c = *t.c;
    const std::string first = "1@" + std::to_string(c.at - 0.25);
    t.earliest = TimeOf([&] {
        kill_cases::RunGame(kill_cases::FreshPlay(t.work), c.now, c.seconds, c.script, {}, "/dev/null", first);
    });
    t.latest = TimeOf([&] { kill_cases::RunGame(kill_cases::FreshPlay(t.work), c.now, c.seconds, c.script, {}, "/dev/null"); });
}

TEST(KillCampaign, DISABLED_KillsAtRandomInstantsNeverLoseDoubleOrGiveAwayAnything)
{
    const double seconds = Variable("CONCOURSE_CAMPAIGN_SECONDS", 60);
    const auto seed = static_cast<unsigned>(Variable("CONCOURSE_CAMPAIGN_SEED", std::random_device{}()));
    std::mt19937 random(seed);
    testing_support::TempDir dir;
    std::vector<Target> targets;
    for (const KillCase& c : kill_cases::kCases) {
        Target t;
        t.c = &c;
        t.work = dir.path() / c.name;
        std::filesystem::create_directories(t.work);
        t.before = kill_cases::PrepareUntouched(c, t.work);
        ASSERT_FALSE(t.before.empty()) << c.name;
        Calibrate(t);
        targets.push_back(t);
    }

    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        Target& t = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random)];
        const KillCase& c = *t.c;
        const std::filesystem::path play = kill_cases::FreshPlay(t.work);
        const long long earliest = std::min(t.earliest, t.latest).count() * 9 / 10;
        const Microseconds wait(std::uniform_int_distribution<long long>(earliest, t.latest.count())(random));
        const pid_t game = kill_cases::SpawnGame(play, c.now, c.seconds, c.script, {}, "/dev/null");
        std::this_thread::sleep_for(wait);
        kill(game, SIGKILL);
        if (game_process::Wait(game) != -1) continue;
        ++t.kills;
        const std::string what = std::string(c.name) + " killed after " + std::to_string(wait.count()) + " us";
        const Values after = kill_cases::Restart(c, play, t.work, what);
        bool done = false;
        const std::string broken = after.empty() ? "the next start failed" : c.judge(t.before, after, done);
        t.done += done;
        if (broken.empty()) continue;
        ++t.failures;
        ADD_FAILURE() << what << ": " << broken << ": " << kill_cases::Show(t.before) << "-> "
                      << kill_cases::Show(after);
    }
    for (const Target& t : targets)
        std::printf("campaign: seed %u case %s kills %d done %d failures %d\n", seed, t.c->name, t.kills, t.done,
                    t.failures);
}

}  // namespace
