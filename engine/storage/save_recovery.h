#pragma once
// What a kill can leave in the data folder, put right at start before any
// save is read: the renames and removals the last commit listed and did not
// live to make are made, and every other temporary file (a write that no
// commit took, cut short or never renamed) is removed.
#include <filesystem>
#include <vector>

#include "engine/storage/prefs_database.h"

namespace engine {

// Returns whether the folder changed; it is then flushed to disk.
bool FinishCommittedRenames(const std::filesystem::path& folder, const std::vector<RecordedRename>& renames);

}  // namespace engine
