/*
 * Wires a banner, a sequencer and recording listeners into one engine, so a test can raise
 * triggers, step time and compare strings. The listeners go on first, then the banner; a test then
 * makes the sequencer from its own steps and lets the restore delay pass before triggers count.
 * What is raised piles up in one list until a test takes it, which empties the list. The saved
 * step and the completed flag are read straight from the engine's prefs.
 */
#pragma once
// A tutorial built in code: the banner with its text and tick, the sequencer
// over a definition of the test's own, and a record of what the sequencer
// raises, in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "game/systems/tutorial/quest_controller.h"
#include "game/systems/tutorial/tutorial_controller.h"
#include "game/utilities/events.h"

namespace tutorial_testing {

constexpr float kDt = 1.0f / 100.0f;
// Part of the prefs keys below: the step is stored under Tutorial_test_Step.
constexpr const char* kId = "test";

// An element the tutorial can point at, with its own target and camera.
class StandInElement : public game::ITutorialElement {
public:
    std::string id;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::VirtualCamera> camera;
    std::string TriggerId() const override { return id; }
    engine::Transform* TargetTransform() const override { return target.get(); }
    engine::VirtualCamera* CameraUse() const override { return camera.get(); }
};

class TutorialFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        game::Events::AddCollectibleEvent.Add(this, 7, [this](game::CollectibleType type, int amount) {
            // A zero amount is recorded too, so an empty ticket reward reads as "ticket 0".
            raised.push_back(std::string(type == game::CollectibleType::Ticket ? "ticket " : "money ") +
                             std::to_string(amount));
        });
        game::Events::TutorialCompletedEvent.Add(this, 7, [this](const std::string& id) {
            raised.push_back("completed " + id);
            // What a listener reads of the store while the completion is raised.
            savedAtCompletion = prefs().GetInt(StepKey(), -99);
        });
        game::Events::TutorialArrowPositionEvent.Add(this, 7, [this](engine::Transform* target) {
            raised.push_back(target ? "arrow " + target->object().name() : "arrow none");
        });
        MakeBanner();
    }
    // The events are static and outlive the fixture, so a listener left on would be called with a
    // dead this in a later test. Owner and number must match those given in SetUp.
    void TearDown() override
    {
        game::Events::AddCollectibleEvent.Remove(this, 7);
        game::Events::TutorialCompletedEvent.Remove(this, 7);
        game::Events::TutorialArrowPositionEvent.Remove(this, 7);
    }

    // An instruction with an English and a German text.
    const engine::TextEntry* Text(const std::string& english)
    {
        auto entry = std::make_unique<engine::TextEntry>();
        entry->key = english;
        entry->texts = {{"English", english}, {"Deutsch", "DE " + english}};
        // The entries are held by pointer so that the address already handed to a step stays valid
        // when the vector grows.
        texts.push_back(std::move(entry));
        return texts.back().get();
    }
    // An amount of 0 makes a step that completes without an action; the defaults give one action
    // worth 10 money.
    game::TutorialStepData Step(const std::string& trigger, int amount = 1, int money = 10, int tickets = 0)
    {
        game::TutorialStepData step;
        step.triggerId = trigger;
        step.localizedKey = Text("Do " + trigger);
        step.amount = amount;
        step.rewardMoney = money;
        step.rewardTicket = tickets;
        return step;
    }

    void MakeBanner()
    {
        engine::Object* o = engine.CreateObject("Quest");
        o->SetActive(false);
        // Zero scale is the hidden state, so a BannerScale of 0 means nothing has been shown yet
        // or the banner has closed again.
        o->transform().SetLocalScale(glm::vec3(0.0f));
        engine::Object* text = engine.CreateObject("Text", &o->transform());
        engine::Object* tick = engine.CreateObject("Correct", &o->transform());
        tick->SetActive(false);
        banner = o->AddComponent<game::QuestController>();
        banner->questObject.Reset(&o->transform());
        banner->questText.Reset(text->AddComponent<engine::Text>());
        banner->correctIcon.Reset(&tick->transform());
        o->SetActive(true);
    }
    // The sequencer over `steps`, woken now; its start runs at the next frame.
    game::TutorialController* MakeTutorial(std::vector<game::TutorialStepData> steps)
    {
        // The sequencer is given a pointer to this member, so it is filled before the object
        // wakes, and a second call would change the steps under the first sequencer.
        definition.tutorialId = kId;
        definition.steps = std::move(steps);
        engine::Object* o = engine.CreateObject("Tutorial");
        o->SetActive(false);
        tutorial = o->AddComponent<game::TutorialController>();
        tutorial->tutorialData = &definition;
        o->SetActive(true);
        return tutorial;
    }
    // The sequencer started and its saved step restored.
    game::TutorialController* StartTutorial(std::vector<game::TutorialStepData> steps)
    {
        MakeTutorial(std::move(steps));
        // Two frames beyond the delay leave room for the start, which runs at the first frame
        // stepped here.
        Seconds(game::TutorialController::kRestoreDelay + 2 * kDt);
        return tutorial;
    }

    void Seconds(double seconds)
    {
        // Adding a half before the cut rounds to the nearest frame: 0.9 s gives 90 steps even if
        // the division lands just below 90.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) engine.Step(kDt);
    }
    // Past the tick: the next step is on the banner.
    void PastTick() { Seconds(1.5); }
    void Trigger(const std::string& id) { game::Events::TutorialEvent.Raise(id); }

    std::string StepKey() const { return std::string("Tutorial_") + kId + "_Step"; }
    std::string CompleteKey() const { return std::string("Tutorial_") + kId + "_Completed"; }
    engine::Prefs& prefs() { return engine.Get<engine::Prefs>(); }
    int SavedStep() { return prefs().GetInt(StepKey(), 0); }
    std::string BannerText() const { return banner->questText->text(); }
    float BannerScale() const { return banner->questObject->localScale().x; }
    std::vector<std::string> TakeRaised() { return std::exchange(raised, {}); }

    engine::Engine engine;
    std::vector<std::unique_ptr<engine::TextEntry>> texts;
    game::TutorialData definition;
    game::QuestController* banner = nullptr;
    game::TutorialController* tutorial = nullptr;
    std::vector<std::string> raised;
    // A value the tests never store, so a completion that found nothing saved can be told from one
    // that found step 0.
    int savedAtCompletion = -99;
};

}  // namespace tutorial_testing
