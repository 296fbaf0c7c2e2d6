// JSON save files: "<file name>\n<text>" is left in a fresh data folder as
// that save, then the game scene loads on it and runs. A save that cannot be
// read must start its feature fresh, never stop the game. A name with
// " (folder)" plants a folder where the save belongs, and one with
// " (no permission)" the text as a file no one may open (root still may):
// whatever the game does with a save it cannot read, it must not crash.
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_game.h"

namespace {

const std::vector<std::string> kSaves = {"inventory.json", "daily_login.json", "weeklyQuests.json",
                                         "skinData.json",  "workerData.json",  "rewardedData.json"};
constexpr std::string_view kFolder = " (folder)";
constexpr std::string_view kNoPermission = " (no permission)";

// Every save, plain and in each unreadable form.
std::vector<std::string> Plantings()
{
    std::vector<std::string> names;
    for (const std::string& save : kSaves)
        for (const std::string_view form : {std::string_view(), kFolder, kNoPermission})
            names.push_back(save + std::string(form));
    return names;
}

void Plant(const std::filesystem::path& dataDir, const fuzz::FileInput& input)
{
    std::string name = input.file;
    for (const std::string_view form : {kFolder, kNoPermission}) {
        if (!name.ends_with(form)) continue;
        name.resize(name.size() - form.size());
        if (form == kFolder) {
            std::filesystem::create_directory(dataDir / name);
            return;
        }
        std::ofstream(dataDir / name, std::ios::binary | std::ios::trunc) << input.text;
        ::chmod((dataDir / name).c_str(), 0);
        return;
    }
    std::ofstream(dataDir / name, std::ios::binary | std::ios::trunc) << input.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::string> plantings = Plantings();
    const fuzz::FileInput input = fuzz::SplitFileInput(data, size, plantings);
    const std::filesystem::path dataDir = fuzz::FreshDataDir();
    Plant(dataDir, input);
    fuzz::RunGameScene(dataDir, 30);
    return 0;
}
