// Stored preferences: a JSON object of keys and values is stored as the
// game would store it (whole numbers as ints, other numbers as floats,
// strings as strings), then the game scene loads on that save and runs.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/content/json_text.h"
#include "engine/storage/prefs.h"
#include "fuzz/fuzz_game.h"

namespace {

void Store(engine::Prefs& prefs, const std::string& key, const nlohmann::json& value)
{
    if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
        value.get<long long>() <= std::numeric_limits<int>::max())
        prefs.SetInt(key, value.get<int>());
    else if (value.is_number() && std::isfinite(value.get<double>()))
        prefs.SetFloat(key, static_cast<float>(std::clamp(value.get<double>(), -double(FLT_MAX), double(FLT_MAX))));
    else if (value.is_string())
        prefs.SetString(key, value.get<std::string>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const engine::JsonText values = engine::ParseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!values.error.empty() || !values.value.is_object()) return 0;
    const std::filesystem::path dataDir = fuzz::FreshDataDir();
    {
        engine::EngineOptions options;
        options.contentDir = fuzz::ScratchContent();
        options.dataDir = dataDir;
        engine::Engine engine(options);
        auto& prefs = engine.Get<engine::Prefs>();
        for (const auto& [key, value] : values.value.items()) Store(prefs, key, value);
        prefs.Save();
    }
    fuzz::RunGameScene(dataDir, 30);
    return 0;
}
