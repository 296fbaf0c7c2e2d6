// Pointer input on the screen UI, through ImGui with no window behind it:
// a click must reach the same Press, SetIsOn and SetValue input scripts use.
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/engine.h"
#include "engine/frontend/floating_stick.h"
#include "engine/frontend/frame_builder.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace {

constexpr glm::vec2 kWindow{540.0f, 960.0f};

// Window pixels of a canvas point on the 1080 x 1920 HUD, which fits 540 x 960 at half size.
glm::vec2 OnScreen(glm::vec2 canvasOffsetFromCentre) { return kWindow * 0.5f + glm::vec2(1, -1) * canvasOffsetFromCentre * 0.5f; }

class UiClicks : public ::testing::Test {
protected:
    UiClicks()
    {
        // GetIO needs a current context, so this comes first.
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // With no file name, ImGui neither loads nor saves window settings, so runs don't affect
        // one another.
        io.IniFilename = nullptr;
        io.DisplaySize = {kWindow.x, kWindow.y};
        io.DeltaTime = 1.0f / 60.0f;
        builder = std::make_unique<engine::frontend::FrameBuilder>();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // NewFrame expects a built font atlas. No renderer is there to ask for it, so this call
        // builds it and the pixels go unused.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        hud->AddComponent<engine::Canvas>();
    }
    ~UiClicks() override
    {
        // Members are destroyed after this body, so without the reset the builder would outlive
        // the ImGui context.
        builder.reset();
        ImGui::DestroyContext();
    }

    // Position and size are in canvas units, relative to the parent; the rectangle is set before
    // the widget joins it.
    template <class Widget>
    Widget* Add(engine::Object* parent, const char* name, glm::vec2 position, glm::vec2 size)
    {
        engine::Object* o = engine.CreateObject(name, &parent->transform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return o->AddComponent<Widget>();
    }

    // Runs one UI frame without stepping the engine. The mouse state goes in before NewFrame,
    // which finds presses and releases by comparing it with the frame before.
    void Frame(glm::vec2 mouse, bool down)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {mouse.x, mouse.y};
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        builder->Build(engine, kWindow, stick);
        ImGui::Render();
    }

    // Three frames: the pointer arrives with the button up, presses, then releases, so both edges
    // are seen and the next click starts from a released button.
    void Click(glm::vec2 at)
    {
        Frame(at, false);
        Frame(at, true);
        Frame(at, false);
    }

    // Declared first because the initialisers of hud and stick use it, and members are initialised
    // in order of declaration.
    engine::Engine engine;
    engine::Object* hud = engine.CreateObject("HUD");
    engine::frontend::FloatingStick stick{engine.Get<engine::Joystick>(), 60.0f};
    std::unique_ptr<engine::frontend::FrameBuilder> builder;
};

TEST_F(UiClicks, AClickOnAButtonPressesItOnce)
{
    auto* button = Add<engine::Button>(hud, "SettingsButton", {300.0f, 700.0f}, {120.0f, 120.0f});
    int downs = 0, presses = 0;
    button->onPointerDown.Add(this, [&] { ++downs; });
    button->onClick.Add(this, [&] { ++presses; });
    // The point (300, 700) lands on window pixel (420, 130): 270 + 150 across and 480 - 350 down.
    Click(OnScreen({300.0f, 700.0f}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(presses, 1);
    Click(OnScreen({0.0f, 0.0f}));
    EXPECT_EQ(presses, 1) << "a click beside it";
}

TEST_F(UiClicks, AClickOnAToggleSwitchesItEachTime)
{
    auto* toggle = Add<engine::Toggle>(hud, "Sound", {0.0f, 200.0f}, {300.0f, 90.0f});
    std::vector<bool> heard;
    toggle->onValueChanged.Add(this, [&](bool on) { heard.push_back(on); });
    Click(OnScreen({0.0f, 200.0f}));
    Click(OnScreen({0.0f, 200.0f}));
    // The first click reports false, so a new toggle starts switched on.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(UiClicks, DraggingASliderSetsItsValueAlongItsLength)
{
    auto* slider = Add<engine::Slider>(hud, "Music", {0.0f, -60.0f}, {400.0f, 40.0f});
    // The slider is 400 long and centred, running from -200 to 200, so -100 lies 100 / 400 = 0.25
    // along it.
    const glm::vec2 quarter = OnScreen({-100.0f, -60.0f});
    const glm::vec2 threeQuarters = OnScreen({100.0f, -60.0f});
    Frame(quarter, false);
    Frame(quarter, true);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    // The mouse button stays down between the two points, so this is a drag and not a second
    // press.
    Frame(threeQuarters, true);
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    Frame(threeQuarters, false);
}

TEST_F(UiClicks, APanelOverAButtonTakesTheClickAndAClosedPanelNone)
{
    auto* covered = Add<engine::Button>(hud, "ShopButton", {0.0f, 0.0f}, {120.0f, 120.0f});
    auto* panel = Add<engine::Image>(hud, "Settings", {0.0f, 0.0f}, {600.0f, 600.0f});
    auto* close = Add<engine::Button>(&panel->object(), "Close", {200.0f, 200.0f}, {90.0f, 90.0f});
    int coveredPresses = 0, closePresses = 0;
    covered->onClick.Add(this, [&] { ++coveredPresses; });
    close->onClick.Add(this, [&] { ++closePresses; });

    // The centre lies on both the button and the panel; the plain Image has no click handler, yet
    // it must keep the click from the button beneath.
    Click(OnScreen({0.0f, 0.0f}));
    Click(OnScreen({200.0f, 200.0f}));
    EXPECT_EQ(coveredPresses, 0);
    EXPECT_EQ(closePresses, 1);

    // The panel is closed by scaling it to zero, with its object still active. Its Close button
    // must then stop taking clicks, and the covered button gets its first press.
    panel->transform().SetLocalScale(glm::vec3(0.0f));
    Click(OnScreen({200.0f, 200.0f}));
    Click(OnScreen({0.0f, 0.0f}));
    EXPECT_EQ(closePresses, 1);
    EXPECT_EQ(coveredPresses, 1);
}

TEST_F(UiClicks, AnOpenModalPanelAloneTakesClicksAndTheOneOpenedLaterIsOnTop)
{
    // A panel with no backdrop: the HUD around it stays in view but takes no click.
    auto* trophy = Add<engine::Button>(hud, "Trophy", {400.0f, 700.0f}, {110.0f, 110.0f});
    // The panel reaches 400 to the side and 300 up from the centre, so the trophy at height 700 is
    // clear of it. What blocks the click is the modal rule, not overlap.
    auto* rating = Add<engine::Image>(hud, "RateUs", {0.0f, 0.0f}, {800.0f, 600.0f});
    rating->object().AddComponent<engine::ModalPanel>();
    auto* later = Add<engine::Button>(&rating->object(), "Later", {-200.0f, -200.0f}, {300.0f, 100.0f});
    int trophyPresses = 0, laterPresses = 0, offerPresses = 0;
    trophy->onClick.Add(this, [&] { ++trophyPresses; });
    later->onClick.Add(this, [&] { ++laterPresses; });
    // Clicks build UI frames but don't step the engine, so it is stepped here after the panel is
    // added and before the click.
    engine.Step(1.0f / 60.0f);

    Click(OnScreen({400.0f, 700.0f}));
    EXPECT_EQ(trophyPresses, 0) << "the trophy behind the open prompt";
    // Asks the layout left by the last frame of the click above.
    EXPECT_TRUE(builder->layout().BlocksPointer(OnScreen({400.0f, 700.0f}))) << "nor does a press there walk";
    Click(OnScreen({-200.0f, -200.0f}));
    EXPECT_EQ(laterPresses, 1);

    // Opened later but earlier in the tree, the offer still draws and clicks on top.
    auto* offer = Add<engine::Button>(hud, "SpecialOffer", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    offer->object().AddComponent<engine::ModalPanel>();
    // Sibling order would now put the offer beneath the prompt, so the order of opening has to
    // decide.
    offer->transform().SetAsFirstSibling();
    offer->onClick.Add(this, [&] { ++offerPresses; });
    engine.Step(1.0f / 60.0f);
    // This point lies on both the Later button and the full-canvas offer; laterPresses staying at
    // 1 shows the click went to the offer alone.
    Click(OnScreen({-200.0f, -200.0f}));
    EXPECT_EQ(offerPresses, 1);
    EXPECT_EQ(laterPresses, 1);

    // With both panels inactive the HUD takes clicks again, and the point refused earlier gives
    // the trophy its first press.
    offer->object().SetActive(false);
    rating->object().SetActive(false);
    engine.Step(1.0f / 60.0f);
    Click(OnScreen({400.0f, 700.0f}));
    EXPECT_EQ(trophyPresses, 1) << "with no panel open";
}

}  // namespace
