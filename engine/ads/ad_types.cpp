/*
 * Builds the readable text of load results, such as "code 3: No fill."
 */
#include "engine/ads/ad_types.h"

namespace engine::ads {

std::string LoadError::Describe() const { return "code " + std::to_string(code) + ": " + message; }

std::string LoadDetails::Describe() const { return "simulated fill for " + adUnitId; }

}  // namespace engine::ads
