/*
 * Reads the environment once, on the first query, into one static object that holds both the
 * limits and the running count of writes, so callers everywhere share the same tally.
 */
#include "engine/storage/fault_injection.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::fault_injection {

namespace {

struct Faults {
    long long killAt = 0;
    double killFrom = 0.0;
    // The defaults run from plus to minus infinity, a window that holds no time.
    double fullFrom = std::numeric_limits<double>::infinity();
    double fullUntil = -std::numeric_limits<double>::infinity();
    long long written = 0;
};

Faults Read()
{
    Faults faults;
    if (const char* kill = std::getenv("CONCOURSE_KILL_AT_WRITE")) {
        if (std::sscanf(kill, "%lld@%lf", &faults.killAt, &faults.killFrom) < 1) faults.killAt = 0;
    }
    if (const char* full = std::getenv("CONCOURSE_DISK_FULL")) {
        // With "5" alone only one number is read, so the window becomes 5 to 5, which is empty.
        if (std::sscanf(full, "%lf-%lf", &faults.fullFrom, &faults.fullUntil) != 2) faults.fullUntil = faults.fullFrom;
    }
    return faults;
}

Faults& Asked()
{
    static Faults faults = Read();
    return faults;
}

}  // namespace

void AfterDiskWrite(double now)
{
    Faults& faults = Asked();
    if (faults.killAt <= 0 || now < faults.killFrom) return;
    if (++faults.written == faults.killAt) ::kill(::getpid(), SIGKILL);
}

bool DiskFull(double now)
{
    const Faults& faults = Asked();
    return now >= faults.fullFrom && now < faults.fullUntil;
}

}  // namespace engine::fault_injection
