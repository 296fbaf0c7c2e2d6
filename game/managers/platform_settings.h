#pragma once
// The platform this build stands in for and the advertising settings: the
// ad unit identifiers and the test switch that swaps in the sample
// identifiers. They live in content (data/platform_settings.json), never in code.
#include <array>
#include <string>

#include "engine/content/field_codec.h"

namespace game {

enum class Platform { Other = 0, Android = 1, IPhone = 2 };

struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;

    static void DeclareFields(engine::FieldTable<AdUnitIds>& f);
};

struct PlatformSettings {
    static constexpr const char* kAssetFile = "data/platform_settings.json";

    std::string name;
    Platform platform = Platform::Other;
    bool isTest = false;
    AdUnitIds production;
    AdUnitIds androidSamples;
    AdUnitIds iosSamples;

    const std::string& AssetName() const { return name; }
    // The identifiers in use: production ones, or with the test switch the
    // Android samples on Android and the iOS samples everywhere else.
    const AdUnitIds& ActiveIds() const;
    static void DeclareFields(engine::FieldTable<PlatformSettings>& f);
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::Platform> {
    static constexpr std::array names{"Other", "Android", "IPhone"};
};
}  // namespace engine
