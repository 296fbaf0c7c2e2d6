/*
 * Runs the game scene headless against a scratch copy of the content, so a harness can swap
 * content files without touching the real ones. SplitFileInput turns fuzz bytes into a file and
 * its new text, ReplacedFile puts that text in place for its lifetime, and RunGameScene loads and
 * steps the game. The scratch folders are shared by the whole process, so runs must follow one
 * another.
 */
#include "fuzz/fuzz_game.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/content.h"
#include "engine/scenes/scenes.h"

namespace fuzz {

namespace {

constexpr int kGameScene = 1;
constexpr float kFrameTime = 1.0f / 3.0f;

// In memory where the system offers it: every run commits a save, and a
// disk sync per run would bound the fuzzer's speed.
std::filesystem::path ScratchRoot()
{
    // The process id keeps fuzzers running side by side out of each other's folders.
    static const std::filesystem::path root =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("concourse-fuzz-" + std::to_string(::getpid()));
    return root;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const std::filesystem::path& ScratchContent()
{
    static const std::filesystem::path content = [] {
        const std::filesystem::path dir = ScratchRoot() / "content";
        std::filesystem::remove_all(dir);
        // Only the parent is made here; the recursive copy creates `dir` itself.
        std::filesystem::create_directories(dir.parent_path());
        std::filesystem::copy(CONCOURSE_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
        // Removed when the fuzzer exits, however many runs it made.
        std::atexit([] {
            // The error_code form keeps a failed removal from throwing during exit. ScratchRoot's
            // static path was built before this handler was registered, so it is still alive here.
            std::error_code ec;
            std::filesystem::remove_all(ScratchRoot(), ec);
        });
        return dir;
    }();
    return content;
}

// Each call empties the same folder, so the data of an earlier run is gone afterwards.
std::filesystem::path FreshDataDir()
{
    const std::filesystem::path dir = ScratchRoot() / "data";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

const std::vector<std::string>& ContentFiles(const std::string& folder)
{
    // Each folder is listed once. Map entries stay put as others are added, so the returned
    // references remain valid.
    static std::map<std::string, std::vector<std::string>> lists;
    auto [it, added] = lists.try_emplace(folder);
    if (added) {
        const std::filesystem::path root = CONCOURSE_CONTENT_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file()) it->second.push_back(entry.path().lexically_relative(root).string());
        // A fixed order, because SplitFileInput picks files by index.
        std::sort(it->second.begin(), it->second.end());
    }
    return it->second;
}

// The first line names the file and the rest is its text: "data/a.json\n[]" gives "[]" for
// data/a.json if listed. Without a newline the text is empty. `files` must not be empty, as its
// size is a divisor.
FileInput SplitFileInput(const uint8_t* data, size_t size, const std::vector<std::string>& files)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string named = input.substr(0, newline);
    FileInput out;
    out.text = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    // An unlisted name is hashed to an index, so every input reaches some file.
    if (std::find(files.begin(), files.end(), named) != files.end()) out.file = named;
    else out.file = files[std::hash<std::string>()(named) % files.size()];
    return out;
}

ReplacedFile::ReplacedFile(const std::string& file, const std::string& text) : path_(ScratchContent() / file)
{
    // Read before the next line truncates the file; the destructor writes it back.
    original_ = ReadAll(path_);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
}

ReplacedFile::~ReplacedFile() { std::ofstream(path_, std::ios::binary | std::ios::trunc) << original_; }

void RunGameScene(const std::filesystem::path& dataDir, int frames,
                  const std::function<bool(engine::Engine&)>& eachFrame)
{
    engine::EngineOptions options;
    options.contentDir = ScratchContent();
    options.dataDir = dataDir;
    engine::Engine engine(options);
    // Only ContentLoadError is absorbed here; other exceptions pass to the caller.
    try {
        engine.Get<engine::Scenes>().Load(kGameScene);
        for (int i = 0; i < frames; ++i) {
            // Asked before each step; false ends the run, and an empty callback lets all frames
            // play.
            if (eachFrame && !eachFrame(engine)) return;
            engine.Step(kFrameTime);
        }
    } catch (const engine::ContentLoadError&) {
        // The clear error bad content should give.
    }
}

}  // namespace fuzz
