/*
 * Binds the advertising settings to their content names and selects which set of identifiers
 * applies.
 */
#include "game/managers/platform_settings.h"

namespace game {

void AdUnitIds::DeclareFields(engine::FieldTable<AdUnitIds>& f)
{
    f("banner", &AdUnitIds::banner);
    f("interstitial", &AdUnitIds::interstitial);
    f("rewarded", &AdUnitIds::rewarded);
}

void PlatformSettings::DeclareFields(engine::FieldTable<PlatformSettings>& f)
{
    f("name", &PlatformSettings::name);
    f("platform", &PlatformSettings::platform);
    f("isTest", &PlatformSettings::isTest);
    f("production", &PlatformSettings::production);
    f("androidSamples", &PlatformSettings::androidSamples);
    f("iosSamples", &PlatformSettings::iosSamples);
}

// Returns a reference into this object, so it lasts no longer than the settings do. The platform
// matters only while isTest is on; otherwise it is not looked at.
const AdUnitIds& PlatformSettings::ActiveIds() const
{
    if (!isTest) return production;
    return platform == Platform::Android ? androidSamples : iosSamples;
}

}  // namespace game
