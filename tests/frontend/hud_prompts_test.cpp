// The game scene's own HUD, clicked through ImGui with no window behind it,
// for the prompts that open by themselves or from the hub: each draws above
// the tutorial banner and its close button closes it; one opened later lies
// on top of one opened earlier, and the HUD behind them takes no click.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <memory>
#include <string>

#include "../engine/temp_dir.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/frontend/floating_stick.h"
#include "engine/frontend/frame_builder.h"
#include "engine/input/joystick.h"
#include "engine/scenes/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/modal_panel.h"
#include "game/controllers/rate_us_controller.h"
#include "game/controllers/special_offer_controller.h"
#include "game/systems/offers/rewarded_manager.h"
#include "game/systems/skins/skin_manager.h"

namespace {

// Plays the game scene frame by frame with a made-up mouse and reads the outcome back from the
// engine's objects. Frame steps the game, hands the mouse to ImGui and builds the HUD from the
// state just stepped. ClickOn looks its target up in the layout the last frame left, then plays a
// move, a press and a release through Frame. Open asks the panel itself, so the tests judge what a
// click did, not how it looked.
constexpr float kDt = 1.0f / 60.0f;
constexpr glm::vec2 kWindow{540.0f, 960.0f};

engine::EngineOptions Options(const std::filesystem::path& data)
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    o.dataDir = data;
    return o;
}

class HudPrompts : public ::testing::Test {
protected:
    HudPrompts()
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Null keeps ImGui from reading or writing a settings file, so no state passes between
        // runs.
        io.IniFilename = nullptr;
        io.DisplaySize = {kWindow.x, kWindow.y};
        io.DeltaTime = kDt;
        builder = std::make_unique<engine::frontend::FrameBuilder>();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // ImGui needs a built font atlas before its first frame. No renderer asks for one here, so
        // this call builds it and the pixels go unused.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // The trophy shows once the x-ray is bought.
        engine.Get<engine::Prefs>().SetInt("ShowWeekly", 1);
        engine.Get<engine::Scenes>().Load(1);
        // About sixty frames, so a layout exists before a test looks up its first element.
        StepSeconds(1.0f);
    }
    ~HudPrompts() override
    {
        // Members are destroyed only after this body, so without the reset the builder would
        // outlive the ImGui context it was made in.
        builder.reset();
        ImGui::DestroyContext();
    }

    // The mouse fields must be set before NewFrame, which turns them into this frame's presses and
    // releases.
    void Frame(bool down)
    {
        engine.Step(kDt);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {mouse.x, mouse.y};
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        builder->Build(engine, kWindow, stick);
        ImGui::Render();
    }
    void StepSeconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kDt) Frame(false);
    }
    // Matches by object, and gives null for one the last Build did not lay out. The result points
    // into the builder's layout, so read it before the next Frame.
    const engine::frontend::UiElement* ElementOf(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        for (const auto& e : builder->layout().elements())
            if (e.object == o) return &e;
        return nullptr;
    }
    // A click on the middle of what the path names, where the window shows it.
    void ClickOn(const std::string& path)
    {
        const auto* e = ElementOf(path);
        ASSERT_NE(e, nullptr) << path << " is not on screen";
        mouse = (e->min + e->max) * 0.5f;
        // ImGui sees a click as a change between frames: the pointer arrives with the button up,
        // then it goes down, then up. The half second after lets the panel react.
        Frame(false);
        Frame(true);
        Frame(false);
        StepSeconds(0.5f);
    }
    // A path that finds nothing, or an object without a ModalPanel, also counts as closed, so a
    // false result means little unless the same path is seen open elsewhere in the test.
    bool Open(const std::string& path) const
    {
        const engine::Object* o = engine.Find(path);
        const auto* panel = o ? o->GetComponent<engine::ModalPanel>() : nullptr;
        return panel && panel->isOpen();
    }

    testing_support::TempDir dir;
    // Member order matters: the engine needs the folder above it, and the stick below holds the
    // engine's joystick.
    engine::Engine engine{Options(dir.path())};
    engine::frontend::FloatingStick stick{engine.Get<engine::Joystick>(), 60.0f};
    std::unique_ptr<engine::frontend::FrameBuilder> builder;
    glm::vec2 mouse{0.0f};
};

TEST_F(HudPrompts, EachDrawsAboveTheTutorialBannerAndItsCloseButtonClosesIt)
{
    struct Prompt {
        const char* panel;
        std::function<void(engine::Engine&)> open;
        const char* close;  // the special offer closes on a click beside its window, such as on its X
    };
    const Prompt prompts[] = {
        {"HUD/RateUs", [](engine::Engine&) { game::RateUsController::instance->ShowRateUs(); }, "HUD/RateUs/Later"},
        {"HUD/SpecialOffer/Close",
         [](engine::Engine& e) { e.Find("HUD/SpecialOffer")->GetComponent<game::SpecialOfferController>()->ShowPanel(1.0f); },
         "HUD/SpecialOffer/Close/X"},
        {"HUD/Offers", [](engine::Engine&) { game::RewardedManager::Instance->ShowRewardedPanel({}); }, "HUD/Offers/Close"},
        {"HUD/Skins/Window", [](engine::Engine&) { game::SkinManager::instance->OpenSkinMenu(); }, "HUD/Skins/Window/Close"},
    };
    ASSERT_NE(ElementOf("HUD/Quest"), nullptr) << "the tutorial banner is not up";
    // The prompts share one engine, so each must close before the next opens, or it would lie in
    // the way.
    for (const Prompt& p : prompts) {
        p.open(engine);
        StepSeconds(0.7f);
        EXPECT_TRUE(Open(p.panel)) << p.panel;
        EXPECT_TRUE(ElementOf("HUD/Quest")->behindPanel) << p.panel << " draws under the banner";
        ClickOn(p.close);
        StepSeconds(0.5f);
        EXPECT_FALSE(Open(p.panel)) << p.panel << " is still open after a click on its close button";
    }
}

TEST_F(HudPrompts, TheSpecialOfferOpensOverTheRatingPromptAndTheTrophyBehindThemTakesNoClick)
{
    game::RateUsController::instance->ShowRateUs();
    StepSeconds(0.5f);
    ClickOn("HUD/Quests/MenuButton");
    EXPECT_FALSE(Open("HUD/Quests/Board")) << "the trophy behind the rating prompt opened the quest board";

    engine.Find("HUD/SpecialOffer")->GetComponent<game::SpecialOfferController>()->ShowPanel(1.0f);
    StepSeconds(0.5f);
    // The button is still in the layout although covered, so ClickOn finds it and the click lands
    // on the offer above.
    ClickOn("HUD/RateUs/Later");
    EXPECT_TRUE(Open("HUD/RateUs")) << "the click went to the rating prompt under the special offer";
    EXPECT_TRUE(Open("HUD/SpecialOffer/Close"));

    ClickOn("HUD/SpecialOffer/Close/X");
    EXPECT_FALSE(Open("HUD/SpecialOffer/Close"));
    EXPECT_TRUE(Open("HUD/RateUs"));
    ClickOn("HUD/RateUs/Later");
    EXPECT_FALSE(Open("HUD/RateUs"));
    // The same click as at the start now works, which shows that the prompt stopped it then and
    // not a dead button.
    ClickOn("HUD/Quests/MenuButton");
    EXPECT_TRUE(Open("HUD/Quests/Board")) << "with no prompt open the trophy opens the board";
}

}  // namespace
