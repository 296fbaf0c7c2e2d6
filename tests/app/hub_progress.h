#pragma once
// Tutorial progress a test plants beside bought zones, as a hub played that
// far holds it: a buy zone, and the check-in's hiring spot, show only once the
// tutorial has reached the step that needs them.
#include <map>
#include <string>

namespace hub_progress {

inline const std::string kStepKey = "Tutorial_opening_Step";
inline const std::string kCompletedKey = "Tutorial_opening_Completed";

// The welcome gift's step is behind: the check-in's buy zone shows.
inline const std::map<std::string, int> kGiftStepDone = {{kStepKey, 1}};
// The opening tutorial has ended: every buy zone and the check-in's hiring spot show.
inline const std::map<std::string, int> kTutorialEnded = {{kCompletedKey, 1}};

}  // namespace hub_progress
