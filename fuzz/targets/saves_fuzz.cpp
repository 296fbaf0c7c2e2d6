// JSON save files: "<file name>\n<text>" is left in a fresh data folder as
// that save, then the game scene loads on it and runs. A save that cannot be
// read must start its feature fresh, never stop the game.
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_game.h"

namespace {
const std::vector<std::string> kSaves = {"inventory.json", "daily_login.json"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::FileInput input = fuzz::SplitFileInput(data, size, kSaves);
    const std::filesystem::path dataDir = fuzz::FreshDataDir();
    std::ofstream(dataDir / input.file, std::ios::binary | std::ios::trunc) << input.text;
    fuzz::RunGameScene(dataDir, 30);
    return 0;
}
