#pragma once
// Faults a test asks the storage layer for through the environment, so that
// the real executable can be cut short at exact points of a save:
//
//   CONCOURSE_KILL_AT_WRITE=N[@T]   SIGKILL right after the Nth disk write
//                                   made at game time T or later (T = 0 when
//                                   left out), counted from 1;
//   CONCOURSE_DISK_FULL=T1-T2       every disk write asked for at a game time
//                                   from T1 until before T2 fails as on a
//                                   full disk.
//
// A disk write is one durable step of saving: a save file's temporary
// written and flushed, the data folder flushed, a preferences commit, a
// rename or a removal. Without the variables nothing is counted or failed.
namespace engine::fault_injection {

// Counts one disk write made at game time `now`, and kills the process when
// it is the one asked for.
void AfterDiskWrite(double now);

// Whether a disk write asked for at game time `now` must fail for want of space.
bool DiskFull(double now);

}  // namespace engine::fault_injection
