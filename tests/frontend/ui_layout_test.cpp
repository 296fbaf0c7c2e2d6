/*
 * Turns small trees of canvases and rect transforms into a flat, back-to-front list of window
 * rectangles, and checks the rectangles, their order and which points of the window the UI takes.
 * The fixture tests build objects in a real engine, call Build once the tree is ready, then read
 * the layout's elements, often through Find and ExpectRect. Canvas units count y upwards from the
 * bottom left, window pixels count y downwards from the top left. A test that changes the tree
 * later has to build again before it looks.
 */
#include "engine/frontend/ui_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace {

using engine::frontend::UiElement;
using engine::frontend::UiLayout;

// Half of 1080 by 1920 in both directions, so a canvas unit is half a pixel and the canvas fills
// the window without margins.
constexpr glm::vec2 kPortrait{540.0f, 960.0f};

class UiLayoutTest : public ::testing::Test {
protected:
    // Must stay above canvas: members are built in declaration order, and canvas's initialiser
    // calls MakeCanvas, which needs the engine.
    engine::Engine engine;
    UiLayout layout;
    engine::Object* canvas = MakeCanvas(0);

    engine::Object* MakeCanvas(int sortOrder)
    {
        engine::Object* o = engine.CreateObject("HUD");
        o->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
        return o;
    }

    // position is the offset of the rect's centre from the anchor point, in canvas units. The
    // anchor is a fraction of the parent, with (1, 1) at its top right, so the default with a zero
    // offset centres the child.
    engine::Object* Add(engine::Object* parent, const char* name, glm::vec2 position, glm::vec2 size,
                        glm::vec2 anchor = {0.5f, 0.5f})
    {
        engine::Object* o = engine.CreateObject(name, &parent->transform());
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        rect->anchor = anchor;
        return o;
    }

    // Null means the layout left the object out, which several tests expect. The pointer refers to
    // an entry of the current list, so look it up again after another Build.
    const UiElement* Find(const engine::Object* o)
    {
        for (const UiElement& e : layout.elements())
            if (e.object == o) return &e;
        return nullptr;
    }

    void Build() { layout.Build(engine, kPortrait); }
};

void ExpectRect(const UiElement* e, glm::vec2 min, glm::vec2 max)
{
    // A fatal check leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->min.x, min.x, 1e-3f);
    EXPECT_NEAR(e->min.y, min.y, 1e-3f);
    EXPECT_NEAR(e->max.x, max.x, 1e-3f);
    EXPECT_NEAR(e->max.y, max.y, 1e-3f);
}

TEST(CanvasFit, KeepsTheCanvasShapeAndCentresItInAWiderWindow)
{
    // The height limits the scale: 960 / 1920 = 0.5, against 1000 / 1080 = 0.93 for the width. At
    // 0.5 the canvas is 540 pixels wide, and the 460 left over are split into 230 on each side.
    const auto fit = engine::frontend::FitCanvas({1080.0f, 1920.0f}, {1000.0f, 960.0f});
    EXPECT_FLOAT_EQ(fit.pixelsPerUnit, 0.5f);
    const glm::vec2 bottomLeft = fit.ToWindow({0.0f, 0.0f});
    const glm::vec2 topRight = fit.ToWindow({1080.0f, 1920.0f});
    EXPECT_FLOAT_EQ(bottomLeft.x, 230.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 960.0f);
    EXPECT_FLOAT_EQ(topRight.x, 770.0f);
    EXPECT_FLOAT_EQ(topRight.y, 0.0f);
}

TEST_F(UiLayoutTest, PlacesElementsByAnchorAndPositionInCanvasUnits)
{
    engine::Object* centre = Add(canvas, "Centre", {0.0f, 0.0f}, {200.0f, 100.0f});
    engine::Object* corner = Add(canvas, "Money", {-100.0f, -50.0f}, {200.0f, 100.0f}, {1.0f, 1.0f});
    Build();
    // The canvas centre (540, 960) lands on pixel (270, 480), and 200 by 100 units become 100 by
    // 50 pixels around it.
    ExpectRect(Find(centre), {220.0f, 455.0f}, {320.0f, 505.0f});
    // Top right, pulled in by (100, 50) canvas units: centre at (980, 1870).
    ExpectRect(Find(corner), {440.0f, 0.0f}, {540.0f, 50.0f});
}

TEST_F(UiLayoutTest, ScaleShrinksAPanelAndWhatIsInItAboutItsCentre)
{
    engine::Object* panel = Add(canvas, "Settings", {0.0f, 0.0f}, {800.0f, 800.0f});
    engine::Object* toggle = Add(panel, "Sound", {200.0f, 0.0f}, {100.0f, 100.0f});
    panel->transform().SetLocalScale(glm::vec3(0.5f));
    Build();
    ExpectRect(Find(panel), {170.0f, 380.0f}, {370.0f, 580.0f});
    // 200 units right at half scale is 100 units, 50 pixels; the toggle is 25 pixels wide.
    ExpectRect(Find(toggle), {307.5f, 467.5f}, {332.5f, 492.5f});
    // Scales multiply down the tree: 0.5 pixels per canvas unit times the panel's 0.5.
    EXPECT_FLOAT_EQ(Find(toggle)->scale, 0.25f);
}

TEST_F(UiLayoutTest, TheTransformsPositionSlidesAnElementAndAPlainGroupPassesThrough)
{
    engine::Object* shop = Add(canvas, "Shop", {0.0f, 0.0f}, {200.0f, 100.0f});
    shop->transform().SetLocalPosition({0.0f, -2500.0f, 0.0f});
    // Without a RectTransform the group gets no element of its own, but its scale still reaches
    // the child: 400 units become 200, or 100 pixels right of the centre, and the width of 100
    // units becomes 25 pixels.
    engine::Object* group = engine.CreateObject("Settings", &canvas->transform());
    group->transform().SetLocalScale(glm::vec3(0.5f));
    engine::Object* inGroup = Add(group, "Close", {400.0f, 0.0f}, {100.0f, 100.0f});
    Build();
    // Slid 2500 canvas units down: 1250 pixels below the centre.
    ExpectRect(Find(shop), {220.0f, 1705.0f}, {320.0f, 1755.0f});
    EXPECT_EQ(Find(group), nullptr);
    ExpectRect(Find(inGroup), {357.5f, 467.5f}, {382.5f, 492.5f});
}

TEST_F(UiLayoutTest, ClosedPanelsAndInactiveObjectsAreLeftOutWithTheirChildren)
{
    engine::Object* closed = Add(canvas, "Shop", {0.0f, 0.0f}, {800.0f, 800.0f});
    engine::Object* inShop = Add(closed, "Buy", {0.0f, 0.0f}, {100.0f, 100.0f});
    // A panel closed by a zero scale is still an active object, so the layout has to drop it and
    // its children on the scale alone.
    closed->transform().SetLocalScale(glm::vec3(0.0f));
    engine::Object* hidden = Add(canvas, "NoInternet", {0.0f, 0.0f}, {800.0f, 800.0f});
    engine::Object* inHidden = Add(hidden, "Retry", {0.0f, 0.0f}, {100.0f, 100.0f});
    hidden->SetActive(false);
    Build();
    EXPECT_EQ(Find(closed), nullptr);
    EXPECT_EQ(Find(inShop), nullptr);
    EXPECT_EQ(Find(hidden), nullptr);
    EXPECT_EQ(Find(inHidden), nullptr);
}

TEST_F(UiLayoutTest, CanvasesAreLaidOutInSortOrder)
{
    engine::Object* front = MakeCanvas(5);
    // The popup is created before the counter, so the expected order cannot come from the age of
    // the elements.
    engine::Object* onFront = Add(front, "Popup", {0.0f, 0.0f}, {10.0f, 10.0f});
    engine::Object* onBack = Add(canvas, "Counter", {0.0f, 0.0f}, {10.0f, 10.0f});
    Build();
    ASSERT_EQ(layout.elements().size(), 2u);
    EXPECT_EQ(layout.elements()[0].object, onBack);
    EXPECT_EQ(layout.elements()[1].object, onFront);
}

TEST_F(UiLayoutTest, WidgetsAndPicturesTakeThePointerButLabelsAndTheFloorDoNot)
{
    engine::Object* button = Add(canvas, "SettingsButton", {-400.0f, 800.0f}, {160.0f, 160.0f});
    button->AddComponent<engine::Button>();
    engine::Object* label = Add(canvas, "Money", {300.0f, 800.0f}, {300.0f, 100.0f});
    label->AddComponent<engine::Text>();
    engine::Object* backdrop = Add(canvas, "Backdrop", {0.0f, -600.0f}, {400.0f, 200.0f});
    backdrop->AddComponent<engine::Image>();
    // A plain group object holds the panel's widgets.
    engine::Object* group = engine.CreateObject("Settings", &canvas->transform());
    Add(group, "Window", {0.0f, 0.0f}, {600.0f, 600.0f})->AddComponent<engine::Image>();
    Add(group, "Sound", {0.0f, 200.0f}, {100.0f, 60.0f})->AddComponent<engine::Toggle>();
    Build();

    struct Case {
        const char* what;
        // Measured from the canvas's bottom left, while the positions above are offsets from its
        // centre (540, 960): the button at (-400, 800) is hit at (140, 1760).
        glm::vec2 canvasPoint;
        bool blocks;
    };
    // The panel's window spans y 660 to 1260 and its toggle 1130 to 1190, so y 760 hits the window
    // alone. The backdrop's lower edge is at 260, which leaves 200 as open floor.
    const Case cases[] = {
        {"on the button", {140.0f, 1760.0f}, true},
        {"on the money label", {840.0f, 1760.0f}, false},
        {"on a backdrop", {540.0f, 360.0f}, true},
        {"on the panel's empty part", {540.0f, 760.0f}, true},
        {"on the toggle in the panel", {540.0f, 1160.0f}, true},
        {"on the open floor", {540.0f, 200.0f}, false},
    };
    const auto fit = engine::frontend::FitCanvas({1080.0f, 1920.0f}, kPortrait);
    for (const Case& c : cases) EXPECT_EQ(layout.BlocksPointer(fit.ToWindow(c.canvasPoint)), c.blocks) << c.what;
}

TEST_F(UiLayoutTest, OpenPanelsDrawAboveTheRestInOpeningOrderAndWhatIsBelowTakesNoClicks)
{
    engine::Object* rating = Add(canvas, "RateUs", {0.0f, 0.0f}, {800.0f, 600.0f});
    engine::Object* later = Add(rating, "Later", {0.0f, -200.0f}, {300.0f, 100.0f});
    rating->AddComponent<engine::ModalPanel>();
    // The offer lists its parts: its menu icon stays in the HUD.
    engine::Object* offer = engine.CreateObject("SpecialOffer", &canvas->transform());
    engine::Object* icon = Add(offer, "Button", {400.0f, 700.0f}, {110.0f, 110.0f});
    engine::Object* offerWindow = Add(offer, "Close", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    offer->AddComponent<engine::ModalPanel>()->parts = {engine::Ref<engine::Transform>(&offerWindow->transform())};
    engine::Object* banner = Add(canvas, "Quest", {0.0f, 600.0f}, {760.0f, 150.0f});
    // Opening order is followed as the engine steps, so each change of the prompt's scale gets a
    // step of its own. Without the step at zero scale the prompt would not be seen to close and
    // open again.
    engine.Step(1.0f / 60.0f);
    // The rating prompt, first in the tree, pops up again after the offer.
    rating->transform().SetLocalScale(glm::vec3(0.0f));
    engine.Step(1.0f / 60.0f);
    rating->transform().SetLocalScale(glm::vec3(1.0f));
    engine.Step(1.0f / 60.0f);
    const auto drawn = [this] {
        std::vector<std::pair<const engine::Object*, bool>> out;
        for (const UiElement& e : layout.elements()) out.emplace_back(e.object, e.behindPanel);
        return out;
    };
    using Drawn = std::vector<std::pair<const engine::Object*, bool>>;
    Build();
    // Only the panel opened last is in front. The icon is not among the offer's parts, so it stays
    // before the banner in tree order, while the offer's window is lifted above both.
    EXPECT_EQ(drawn(), (Drawn{{icon, true}, {banner, true}, {offerWindow, true}, {rating, false}, {later, false}}));

    // With the prompt gone the offer becomes the front panel again, and the HUD stays behind it.
    rating->SetActive(false);
    Build();
    EXPECT_EQ(drawn(), (Drawn{{icon, true}, {banner, true}, {offerWindow, false}}));
}

TEST_F(UiLayoutTest, APanelThatIsAWholeCanvasHasNothingBehindIt)
{
    // The panel component sits on the canvas object itself. Its sort order of 1000 puts it above
    // the HUD canvas, yet the HUD's counter must not be marked as behind it.
    engine::Object* card = MakeCanvas(1000);
    engine::Object* close = Add(card, "Close", {400.0f, 800.0f}, {120.0f, 120.0f});
    card->AddComponent<engine::ModalPanel>();
    engine::Object* counter = Add(canvas, "Money", {0.0f, 800.0f}, {200.0f, 90.0f});
    Build();
    EXPECT_FALSE(Find(close)->behindPanel);
    EXPECT_FALSE(Find(counter)->behindPanel) << "a panel holds its own canvas only";
}

}  // namespace
