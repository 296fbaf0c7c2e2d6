// Modal panels: when a panel counts as open, which open panel is on top, and
// that only the topmost one of a canvas takes presses.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/modal_panel.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Button;
using engine::ModalPanel;
using engine::ModalPanels;
using engine::Object;

// Gives each test its own engine with one HUD canvas at sort order 0. The helpers build objects
// under a given parent, and Step advances one frame, which matters because the order of panels
// depends on the frame in which they opened.
class ModalPanelTest : public ::testing::Test {
protected:
    Object* MakeCanvas(const char* name, int sortOrder)
    {
        Object* o = engine.CreateObject(name);
        o->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
        return o;
    }
    Object* Add(Object* parent, const char* name, glm::vec2 size = {800.0f, 800.0f})
    {
        Object* o = engine.CreateObject(name, &parent->transform());
        o->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return o;
    }
    ModalPanel* Panel(Object* parent, const char* name)
    {
        return Add(parent, name)->AddComponent<ModalPanel>();
    }
    // The click handler keeps a reference to the caller's counter, so the button must not be
    // pressed after that variable is gone.
    Button* ButtonIn(Object* parent, const char* name, int& presses)
    {
        auto* button = Add(parent, name, {100.0f, 100.0f})->AddComponent<Button>();
        button->onClick.Add(this, [&presses] { ++presses; });
        return button;
    }
    void Step() { engine.Step(1.0f / 60.0f); }
    ModalPanels& panels() { return engine.Get<ModalPanels>(); }

    engine::Engine engine;
    // Members are initialised in declaration order and MakeCanvas uses the engine, so this has to
    // stay below it.
    Object* hud = MakeCanvas("HUD", 0);
};

TEST_F(ModalPanelTest, IsOpenWhileAPartIsActiveUnshrunkAndOnItsCanvas)
{
    struct Case {
        const char* what;
        std::function<void(Object& panel)> change;
        bool open;
    };
    // Scale decides only at zero: a panel at 0.01 already counts as open. Position decides only
    // once the whole panel has left the canvas: at -2500 nothing of it is left there, while at
    // -1300 its upper edge still shows.
    const Case cases[] = {
        {"shown", [](Object&) {}, true},
        {"inactive", [](Object& p) { p.SetActive(false); }, false},
        {"shrunk to nothing", [](Object& p) { p.transform().SetLocalScale(glm::vec3(0.0f)); }, false},
        {"popping open from a speck", [](Object& p) { p.transform().SetLocalScale(glm::vec3(0.01f)); }, true},
        {"its group shrunk", [](Object& p) { p.transform().parent()->SetLocalScale(glm::vec3(0.0f)); }, false},
        {"slid away below the canvas", [](Object& p) { p.transform().SetLocalPosition({0.0f, -2500.0f, 0.0f}); }, false},
        {"sliding in, its top on the canvas", [](Object& p) { p.transform().SetLocalPosition({0.0f, -1300.0f, 0.0f}); }, true},
        {"disabled", [](Object& p) { p.GetComponent<ModalPanel>()->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own group, because one of them shrinks the panel's parent and doing
        // that to the HUD would spoil the later cases. Destroying it at once leaves no panel
        // behind for the next case.
        Object* group = engine.CreateObject("Group", &hud->transform());
        ModalPanel* panel = Panel(group, c.what);
        c.change(panel->object());
        EXPECT_EQ(panel->isOpen(), c.open) << c.what;
        engine.DestroyImmediately(group);
    }
}

TEST_F(ModalPanelTest, APanelListingPartsIsOpenWhileOneOfThemIsShownAndHoldsOnlyThem)
{
    Object* inventory = engine.CreateObject("Inventory", &hud->transform());
    Object* backdrop = Add(inventory, "Backdrop");
    Object* window = Add(inventory, "Window");
    Object* icon = Add(inventory, "MenuIcon", {100.0f, 100.0f});
    auto* panel = inventory->AddComponent<ModalPanel>();
    // Once parts are listed, they stand for the panel in place of the object that carries the
    // component. That is why the inventory itself is not a part and the icon beside the parts is
    // not contained.
    panel->parts = {engine::Ref<engine::Transform>(&backdrop->transform()),
                    engine::Ref<engine::Transform>(&window->transform())};
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(panel->IsPart(*window));
    EXPECT_FALSE(panel->IsPart(*inventory));
    // The button is created under a part, so Contains has to look up through the parents, not just
    // compare with the list.
    EXPECT_TRUE(panel->Contains(Add(window, "Close")->transform()));
    EXPECT_FALSE(panel->Contains(icon->transform()));
    backdrop->SetActive(false);
    EXPECT_TRUE(panel->isOpen());
    window->SetActive(false);
    EXPECT_FALSE(panel->isOpen()) << "the menu icon beside the parts keeps nothing open";
}

TEST_F(ModalPanelTest, ThePanelOpenedLastIsOnTopAndAReopenedOneComesBackUp)
{
    ModalPanel* rating = Panel(hud, "RateUs");
    Step();
    ModalPanel* offer = Panel(hud, "SpecialOffer");
    // No frame has run since the offer was made, so the query itself has to notice the new panel.
    EXPECT_EQ(panels().Topmost(*hud->GetComponent<engine::Canvas>()), offer) << "opened since the last frame";
    Step();
    EXPECT_EQ(panels().Topmost(), offer);
    EXPECT_TRUE(panels().Below(*rating, *offer));

    // The rating is closed for one frame and then grows back, which counts as a second opening and
    // lifts it over the offer. The offer stays open throughout and keeps its count of 1.
    rating->transform().SetLocalScale(glm::vec3(0.0f));
    Step();
    EXPECT_EQ(panels().Topmost(), offer);
    rating->transform().SetLocalScale(glm::vec3(1.0f));
    Step();
    EXPECT_EQ(panels().Topmost(), rating);
    EXPECT_EQ(rating->openings(), 2);
    EXPECT_EQ(offer->openings(), 1);

    offer->object().SetActive(false);
    rating->object().SetActive(false);
    Step();
    EXPECT_EQ(panels().Topmost(), nullptr);
}

TEST_F(ModalPanelTest, PanelsOpenedInOneFrameStackInTheOrderTheyWereMade)
{
    Object* first = Add(hud, "RateUs");
    Object* second = Add(hud, "Offline");
    // Both objects are inactive before they get their component, so neither panel opens on
    // creation. They are then activated in reverse order within one frame, which shows that
    // creation order decides and not activation order.
    first->SetActive(false);
    second->SetActive(false);
    ModalPanel* a = first->AddComponent<ModalPanel>();
    ModalPanel* b = second->AddComponent<ModalPanel>();
    second->SetActive(true);
    first->SetActive(true);
    Step();
    EXPECT_EQ(panels().Topmost(), b);
    EXPECT_TRUE(panels().Below(*a, *b));
}

TEST_F(ModalPanelTest, OnlyTheTopmostPanelOfACanvasTakesPresses)
{
    int trophy = 0, ratingLater = 0, offerClose = 0, adClose = 0;
    Button* trophyButton = ButtonIn(hud, "Trophy", trophy);
    ModalPanel* rating = Panel(hud, "RateUs");
    Button* later = ButtonIn(&rating->object(), "Later", ratingLater);
    // This frame makes the rating older than the offer, so the order does not rest on the tie rule
    // for panels opened together.
    Step();
    ModalPanel* offer = Panel(hud, "SpecialOffer");
    Button* close = ButtonIn(&offer->object(), "Close", offerClose);
    // This canvas holds a button but no panel, and the panels of the HUD must not block it in
    // spite of being open.
    Object* adCanvas = MakeCanvas("AdCard", 1000);
    Button* adButton = ButtonIn(adCanvas, "Close", adClose);
    Step();

    // Each button gets the same press, so the counters differ only by what the panels let through.
    for (Button* b : {trophyButton, later, close, adButton}) {
        b->PointerDown();
        b->Press();
    }
    EXPECT_EQ(trophy, 0) << "behind both panels";
    EXPECT_EQ(ratingLater, 0) << "in the panel under the one opened later";
    EXPECT_EQ(offerClose, 1);
    EXPECT_EQ(adClose, 1) << "on a canvas of its own";
    EXPECT_TRUE(panels().Hides(trophyButton->transform()));
    EXPECT_FALSE(panels().Hides(close->transform()));

    // No Step follows the closing, so blocking must be judged when the press arrives, not from the
    // last frame. The trophy stays blocked because the rating is still open.
    offer->object().SetActive(false);
    later->Press();
    trophyButton->Press();
    EXPECT_EQ(ratingLater, 1) << "on top once the offer is gone";
    EXPECT_EQ(trophy, 0);
    rating->object().SetActive(false);
    trophyButton->Press();
    EXPECT_EQ(trophy, 1) << "with no panel open";
}

TEST_F(ModalPanelTest, ClosingTheTopmostPressesItsCloseButtonOnTheHighestCanvas)
{
    EXPECT_FALSE(panels().CloseTopmost()) << "nothing is open";

    ModalPanel* board = Panel(hud, "Board");
    int boardCloses = 0;
    board->closeButton.Reset(ButtonIn(&board->object(), "Close", boardCloses));
    // The close button carries two handlers, one that counts and one that hides the panel.
    // CloseTopmost works by pressing the button, so without the second handler the panel would
    // stay open.
    board->closeButton->onClick.Add(this, [board] { board->object().SetActive(false); });
    Object* adCanvas = MakeCanvas("AdCard", 1000);
    // The panel sits on the canvas object itself, so its handler switches off the whole canvas.
    auto* card = adCanvas->AddComponent<ModalPanel>();
    int cardCloses = 0;
    card->closeButton.Reset(ButtonIn(adCanvas, "Close", cardCloses));
    card->closeButton->onClick.Add(this, [adCanvas] { adCanvas->SetActive(false); });
    Step();

    EXPECT_TRUE(panels().CloseTopmost());
    EXPECT_EQ(cardCloses, 1) << "the card above the HUD goes first";
    EXPECT_EQ(boardCloses, 0);
    // No frame runs between the two calls, so the second must already see that the card is gone
    // and move on to the board.
    EXPECT_TRUE(panels().CloseTopmost());
    EXPECT_EQ(boardCloses, 1);
    EXPECT_FALSE(panels().CloseTopmost());

    Panel(hud, "NoInternet");
    Step();
    // The result is false both when nothing is open and, as here, when the top panel has no button
    // to press.
    EXPECT_FALSE(panels().CloseTopmost()) << "a notice with no close button cannot be closed";
}

}  // namespace
