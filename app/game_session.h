#pragma once
// One run of the game: the engine with its content and data folder, started
// at the loader scene, stepped frame by frame, and reported on at the end.
#include <memory>
#include <system_error>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs_database.h"

namespace app {

class GameSession {
public:
    // Opens the saved preferences at once; throws engine::PrefsLockedError
    // when another process keeps them locked.
    explicit GameSession(const Options& options);

    engine::Engine& engine() { return *engine_; }
    // Loads the loader scene; throws engine::ContentLoadError on bad content.
    void Begin();
    void Step(float dt);
    nlohmann::json Report();
    std::error_code WriteReport(const std::filesystem::path& file);

private:
    std::unique_ptr<engine::Engine> engine_;
};

class InputScript;

// Exit codes shared by every way of running the game.
constexpr int kExitFailure = 1;
// A file that is not a valid input script, like a bad command line.
constexpr int kExitBadInput = 2;
// An output file refused with `ec`: a path held by anything but a regular
// file is a bad path, like a bad option; any other error is a failure.
int OutputRefusedExitCode(const std::error_code& ec);

// The options' input script (empty without --input). A bad file is told on
// stderr and gives false.
bool LoadInputScript(const Options& options, InputScript& script);
// Applies the steps due by now; a bad step is told on stderr and gives false.
bool ApplyDueSteps(const Options& options, InputScript& script, engine::Engine& engine);
// Writes the report when one was asked for; a failure is told on stderr.
// Returns the exit code.
int FinishReport(const Options& options, GameSession& session);
// Tells that the saved preferences stayed locked.
void TellLocked(const engine::PrefsLockedError& e);

// Runs without a window for the options' frames or seconds; returns the exit code.
int RunHeadless(const Options& options);

}  // namespace app
