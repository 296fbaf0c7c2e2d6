// Input scripts: parsed as --input parses them; one that loads is played on
// the game scene, a frame of a third of a second at a time.
#include "app/input_script.h"
#include "engine/content/json_text.h"
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const engine::JsonText steps = engine::ParseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    if (!steps.error.empty()) return 0;
    app::InputScript::LoadResult loaded = app::InputScript::Parse(steps.value);
    if (!loaded.error.empty()) return 0;
    app::InputScript& script = loaded.script;
    fuzz::RunGameScene(fuzz::FreshDataDir(), 120, [&script](engine::Engine& engine) {
        return script.ApplyDue(engine, engine.time().time).empty();
    });
    return 0;
}
