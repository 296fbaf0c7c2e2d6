// Template files: "<template path>\n<text>" replaces that template, then the
// game scene (which builds most templates, and pools the rest) loads and runs.
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::FileInput input = fuzz::SplitFileInput(data, size, fuzz::ContentFiles("templates"));
    const fuzz::ReplacedFile file(input.file, input.text);
    fuzz::RunGameScene(fuzz::FreshDataDir(), 30);
    return 0;
}
