#pragma once
// One run of the game: the engine with its content and data folder, started
// at the loader scene, stepped frame by frame, and reported on at the end.
#include <memory>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/core/engine.h"

namespace app {

class GameSession {
public:
    explicit GameSession(const Options& options);

    engine::Engine& engine() { return *engine_; }
    // Loads the loader scene; throws engine::ContentLoadError on bad content.
    void Begin();
    void Step(float dt);
    nlohmann::json Report();
    bool WriteReport(const std::filesystem::path& file);

private:
    std::unique_ptr<engine::Engine> engine_;
};

// Runs without a window for the options' frames or seconds; returns the exit code.
int RunHeadless(const Options& options);

}  // namespace app
