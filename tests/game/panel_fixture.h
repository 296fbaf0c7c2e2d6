/*
 * Drives the engine in fixed frames of kDt and looks objects up by path on each call, so a test
 * needs no pointers that could go stale between frames. Two event handlers write into the fixture
 * while this happens: money amounts in the order they were raised, and a count of quest updates.
 * They capture the fixture itself, so they live exactly as long as it does.
 */
#pragma once
// An engine on the game's own content with a pinned clock, a HUD template
// instantiated from it, and the ways tests drive it: presses on its own
// buttons, frames, and what the wallet and weekly quests were told.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/utilities/events.h"

namespace testing_support {

class PanelFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // 2026-03-14 17:07:09 UTC.
    static constexpr std::chrono::sys_seconds kNow{std::chrono::seconds(1773508029)};

    PanelFixture() : engine(Options())
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        engine.Get<engine::Clock>().SetUtcNow(kNow);
        game::Events::AddCollectibleEvent.Add(this, 0, [this](game::CollectibleType type, int amount) {
            // Other collectible types are dropped, so the list holds money amounts alone.
            if (type == game::CollectibleType::Money) credited.push_back(amount);
        });
        game::Events::WeeklyQuestUpdateEvent.Add(this, 0, [this](const game::WeeklyQuestSO*, int) { ++questSteps; });
    }
    ~PanelFixture() override
    {
        // The events are static and outlive the fixture, so a handler left behind would write into
        // a dead object. Owner and number must match those given to Add.
        game::Events::AddCollectibleEvent.Remove(this, 0);
        game::Events::WeeklyQuestUpdateEvent.Remove(this, 0);
    }

    static engine::EngineOptions Options()
    {
        engine::EngineOptions o;
        o.contentDir = CONCOURSE_CONTENT_DIR;
        return o;
    }

    engine::Object* Instantiate(const std::string& file)
    {
        return engine.Get<engine::Content>().Instantiate(engine::Template{file});
    }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, and 0.01 s (0.6 of a frame) is 1.
    void StepSeconds(double seconds) { Steps(static_cast<int>(seconds / kDt + 0.5)); }
    void Press(const std::string& path)
    {
        engine::Object* o = engine.Find(path);
        // A failed ASSERT leaves only Press; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Press();
        Steps(1);
    }
    // False means hidden or not found, so a mistyped path also reads as inactive.
    bool Active(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        return o && o->activeInHierarchy();
    }
    // The path must exist, and x stands for the whole scale.
    float ScaleOf(const std::string& path) const { return engine.Find(path)->transform().localScale().x; }
    std::string TextOf(const std::string& path) const { return engine.Find(path)->GetComponent<engine::Text>()->text(); }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }
    engine::Clock& clock() { return engine.Get<engine::Clock>(); }

    engine::Engine engine;
    std::vector<int> credited;
    int questSteps = 0;
};

}  // namespace testing_support
