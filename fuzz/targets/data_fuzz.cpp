// Data files: "<data path>\n<text>" replaces that asset list, then the game
// scene, which reads every list, loads and runs.
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::FileInput input = fuzz::SplitFileInput(data, size, fuzz::ContentFiles("data"));
    const fuzz::ReplacedFile file(input.file, input.text);
    fuzz::RunGameScene(fuzz::FreshDataDir(), 30);
    return 0;
}
