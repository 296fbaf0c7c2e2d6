// Scene files: the input replaces the game scene, which is loaded and run.
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ReplacedFile scene("scenes/game.json", std::string(reinterpret_cast<const char*>(data), size));
    fuzz::RunGameScene(fuzz::FreshDataDir(), 30);
    return 0;
}
