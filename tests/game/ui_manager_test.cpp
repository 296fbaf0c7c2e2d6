/*
 * Drives a UIManager on a small hand-built HUD and checks what has become of the objects after
 * given stretches of simulated time. The fixture wires the shop, the no-internet panel and the
 * message text into the manager and then awakens the tree. A test calls the manager or raises an
 * event, advances the engine by fixed steps and reads active flags, positions and scales. Game
 * time moves only through Steps, so an expectation placed right after a call sees the state before
 * another frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "game/managers/ui_manager.h"
#include "game/utilities/events.h"

namespace {

using engine::Object;
using engine::Transform;
using game::UIManager;

constexpr float kDt = 1.0f / 60.0f;

// A HUD with one panel (backdrop, window), the shop, the no-internet panel
// and the message box.
class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Declared outside the scope because Awaken takes it after the scope has closed, when the
        // manager's references are already set. The root alone is listed; the rest hangs beneath
        // it.
        std::vector<Object*> made;
        {
            engine::Engine::BuildScope scope(engine);
            Object* hud = engine.CreateObject("HUD");
            panel = engine.CreateObject("Settings", &hud->transform());
            engine.CreateObject("Backdrop", &panel->transform());
            window = &engine.CreateObject("Window", &panel->transform())->transform();
            panel->SetActive(false);
            Object* shop = engine.CreateObject("Shop", &hud->transform());
            // The x of 5 and z of 1 are there so that the slide test can tell a move along y from
            // one that resets the other axes.
            shop->transform().SetLocalPosition({5.0f, -2500.0f, 1.0f});
            offline = engine.CreateObject("NoInternet", &hud->transform());
            offline->SetActive(false);
            Object* box = engine.CreateObject("Message", &hud->transform());
            box->transform().SetLocalScale(glm::vec3(0.0f));
            message = engine.CreateObject("Text", &box->transform())->AddComponent<engine::Text>();
            ui = hud->AddComponent<UIManager>();
            ui->shopMenu.Reset(&shop->transform());
            ui->noInternetPanel.Reset(&offline->transform());
            ui->notEnoughObject.Reset(message);
            made = {hud};
        }
        engine.Awaken(made);
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) engine.Step(kDt);
    }
    // Adding 0.5 rounds to the nearest step, so a quotient that lands just under a whole number
    // loses no frame: 0.55 s gives 33 steps.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f)); }
    float WindowScale() const { return window->localScale().x; }
    Transform& shop() const { return *ui->shopMenu; }
    // The box that scales is the text's parent, not the text object itself.
    glm::vec3 BoxScale() const { return message->transform().parent()->localScale(); }

    engine::Engine engine;
    UIManager* ui = nullptr;
    Object* panel = nullptr;
    Transform* window = nullptr;
    Object* offline = nullptr;
    engine::Text* message = nullptr;
};

TEST_F(UIManagerTest, OpenPopsTheWindowFromSmallAndCloseShutsTheRootAfterwards)
{
    ui->PanelOpen(&panel->transform());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(WindowScale(), 0.01f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(WindowScale(), 1.0f);
    EXPECT_EQ(ui->OpenPanelNames(), std::vector<std::string>{"Settings"});

    ui->PanelClose(&panel->transform());
    // At 0.1 s the close is still running and the root must stay active; by 0.25 s the root is off
    // and the window is left at 0.001.
    StepSeconds(0.1f);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.15f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(WindowScale(), 0.001f);
    EXPECT_TRUE(ui->OpenPanelNames().empty());

    ui->PanelOpen(&panel->transform());
    // Opening sets the start scale itself, so the 0.001 left by the close does not carry over.
    EXPECT_FLOAT_EQ(WindowScale(), 0.01f);
}

TEST_F(UIManagerTest, APanelReopenedWhileClosingStaysOpen)
{
    ui->PanelOpen(&panel->transform());
    StepSeconds(0.3f);
    ui->PanelClose(&panel->transform());
    StepSeconds(0.1f);
    ui->PanelOpen(&panel->transform());
    // Long enough to pass the moment when the interrupted close would have switched the root off.
    StepSeconds(0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(WindowScale(), 1.0f);
}

TEST_F(UIManagerTest, PanelsWithoutAWindowAreIgnored)
{
    Object* bare = engine.CreateObject("Bare");
    bare->SetActive(false);
    ui->PanelOpen(&bare->transform());
    ui->PanelClose(nullptr);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(UIManagerTest, TheShopSlidesOnlyAlongYAndALateCloseWins)
{
    ui->ShopOpen();
    StepSeconds(0.55f);
    EXPECT_EQ(shop().localPosition(), glm::vec3(5.0f, 0.0f, 1.0f));
    EXPECT_EQ(ui->OpenPanelNames(), std::vector<std::string>{"Shop"});

    ui->ShopClose();
    // The calls come 0.1 s apart, each while the previous slide is still running. The last one
    // decides where the shop ends up.
    StepSeconds(0.1f);
    ui->ShopOpen();
    StepSeconds(0.1f);
    ui->ShopClose();
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(shop().localPosition().y, -2500.0f);
    EXPECT_FALSE(ui->isShopOpen());
}

TEST_F(UIManagerTest, TheNoInternetPanelFollowsReachabilityAtEachCheck)
{
    auto& device = engine.Get<engine::Device>();
    device.SetReachability(engine::Reachability::None);
    StepSeconds(1.1f);
    EXPECT_TRUE(offline->activeSelf());
    device.SetReachability(engine::Reachability::CarrierData);
    // Reachability is polled, not followed at once: the panel is still up 1.0 s after the
    // connection returns and gone by 2.1 s after it.
    StepSeconds(1.0f);
    EXPECT_TRUE(offline->activeSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(offline->activeSelf());
    device.SetReachability(engine::Reachability::None);
    StepSeconds(2.05f);
    EXPECT_TRUE(offline->activeSelf());
    EXPECT_EQ(ui->OpenPanelNames(), std::vector<std::string>{"NoInternet"});
}

TEST_F(UIManagerTest, TheNetworkCheckRestartsWhenTheManagerIsEnabledAgain)
{
    Steps(2);
    ui->SetEnabled(false);
    ui->SetEnabled(true);
    engine.Get<engine::Device>().SetReachability(engine::Reachability::None);
    // The same 1.1 s that a fresh manager gets for its first check in the test above.
    StepSeconds(1.1f);
    EXPECT_TRUE(offline->activeSelf());
}

TEST_F(UIManagerTest, ASecondMessageWhileOneShowsIsDroppedAndTheFirstKeepsItsTime)
{
    game::Events::ShowNotEnoughText.Raise("Not enough money");
    StepSeconds(0.25f);
    EXPECT_EQ(BoxScale(), glm::vec3(1.0f));
    // The first message is now 1.25 s old. It still shows at 1.95 s and is gone at 2.3 s; had the
    // second one restarted the clock, the box would be only 1.05 s into its time there.
    StepSeconds(1.0f);
    game::Events::ShowNotEnoughText.Raise("Not enough tickets");
    EXPECT_EQ(message->text(), "Not enough money");
    StepSeconds(0.7f);
    EXPECT_EQ(BoxScale(), glm::vec3(1.0f));
    StepSeconds(0.35f);
    EXPECT_EQ(BoxScale(), glm::vec3(0.0f));
    EXPECT_FALSE(ui->isMessageShowing());
    game::Events::ShowNotEnoughText.Raise("Not enough tickets");
    EXPECT_EQ(message->text(), "Not enough tickets");
}

TEST_F(UIManagerTest, AMessageCutOffByADisableDoesNotBlockTheNext)
{
    game::Events::ShowNotEnoughText.Raise("first");
    // Five steps are about 0.08 s, so the disable lands while the first message is still showing.
    Steps(5);
    ui->SetEnabled(false);
    ui->SetEnabled(true);
    game::Events::ShowNotEnoughText.Raise("second");
    EXPECT_EQ(message->text(), "second");
}

TEST_F(UIManagerTest, PayoutsScaleWithTheMultiplier)
{
    EXPECT_EQ(ui->ScalePayout(5), 5);
    ui->SetMultiplier(1);
    EXPECT_EQ(ui->GetMultiplier(), 1);
    // The multiplier is added on top of the payout itself: with 1 set, 5 becomes 10, while the
    // untouched default leaves 5 as it is.
    EXPECT_EQ(ui->ScalePayout(5), 10);
}

TEST_F(UIManagerTest, TheFirstManagerStaysAndASecondDestroysItsObject)
{
    EXPECT_EQ(UIManager::Instance.get(), ui);
    EXPECT_EQ(ui->object().scene(), -1);
    Object* copy = engine.CreateObject("HUD2");
    copy->AddComponent<UIManager>();
    Steps(1);
    EXPECT_EQ(engine.Find("HUD2"), nullptr);
    EXPECT_EQ(UIManager::Instance.get(), ui);
}

}  // namespace
