#pragma once
// What every fuzz target shares: a scratch copy of the game's content that
// an input may overwrite one file of, and a short run of the game scene on
// it. Bad content must end as a ContentLoadError; anything else escaping,
// a crash or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace fuzz {

// The scratch content folder (made on first use) and a fresh data folder.
const std::filesystem::path& ScratchContent();
std::filesystem::path FreshDataDir();

// Every file under the game's content folder in `folder` ("templates", "data"), sorted.
const std::vector<std::string>& ContentFiles(const std::string& folder);

// Inputs of the form "<content path>\n<file text>": the file that the text
// replaces, chosen among `files` (a path not among them picks one by its hash).
struct FileInput {
    std::string file;
    std::string text;
};
FileInput SplitFileInput(const uint8_t* data, size_t size, const std::vector<std::string>& files);

// Writes `text` over `file` in the scratch content for the length of one run.
class ReplacedFile {
public:
    ReplacedFile(const std::string& file, const std::string& text);
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

private:
    std::filesystem::path path_;
    std::string original_;
};

// Loads the game scene on the scratch content and data folder, calls
// `eachFrame` before each of `frames` frames of 1/3 s; a content error ends it quietly.
void RunGameScene(const std::filesystem::path& dataDir, int frames,
                  const std::function<bool(engine::Engine&)>& eachFrame = {});

}  // namespace fuzz
