/*
 * Plays the HUD's reward flights frame by frame and checks which icons appear, how long they last
 * and whether finished ones are used again. An icon is a child of the RewardIcons object that
 * carries an Image, so the helpers read the list of children instead of asking the controller.
 * NewIcons reports objects not met before, LiveIcons those now showing and IconObjects those that
 * exist at all; a gap between the last two means idle icons are being kept.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "game/purchase_animation_controller.h"

namespace {

using game::PurchaseAnimationController;

// A hundred frames make a second, so frame counts below read as hundredths of a second.
constexpr float kDt = 1.0f / 100.0f;

engine::EngineOptions ContentOptions()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    return o;
}

// The HUD's reward icons; each frame's new icons are recorded by their sprite.
class RewardIconsTest : public ::testing::Test {
protected:
    RewardIconsTest() : engine(ContentOptions())
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        engine.Get<engine::Content>().Instantiate({"templates/hud/hud.json"});
        icons = engine.Find("HUD/RewardIcons")->GetComponent<PurchaseAnimationController>();
    }

    // Sprites of the icons that appeared since the last look.
    std::vector<std::string> NewIcons()
    {
        std::vector<std::string> made;
        for (engine::Transform* child : icons->transform().children()) {
            const auto* image = child->object().GetComponent<engine::Image>();
            // A child without an Image is skipped before it is recorded. insert reports false for
            // an object already met, so a reused icon is not counted as new.
            if (!image || !seen.insert(&child->object()).second) continue;
            made.push_back(image->sprite);
        }
        return made;
    }
    size_t LiveIcons() const
    {
        size_t count = 0;
        for (engine::Transform* child : icons->transform().children())
            if (Shown(child->object())) ++count;
        return count;
    }
    static bool Shown(const engine::Object& icon)
    {
        // A finished icon may stay in the list of children, either switched off for later use or
        // waiting to be destroyed; neither counts as showing.
        return icon.GetComponent<engine::Image>() && icon.activeSelf() && !icon.destroyPending();
    }
    size_t IconObjects() const
    {
        size_t count = 0;
        for (engine::Transform* child : icons->transform().children())
            if (child->object().GetComponent<engine::Image>()) ++count;
        return count;
    }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }

    engine::Engine engine;
    // Points into the HUD, so it must not be used once a test has destroyed that object.
    PurchaseAnimationController* icons = nullptr;
    std::set<const engine::Object*> seen;
};

TEST_F(RewardIconsTest, TicketsComeFirstThenMoneyOneIconAFrameFromTheFrameOfTheCall)
{
    icons->PurchaseAnimationTicketAndMoney(2, 3);
    // Taken before any step: the first ticket has to appear inside the call itself. The sixth and
    // last look must find nothing new.
    std::vector<std::vector<std::string>> frames{NewIcons()};
    for (int i = 0; i < 5; ++i) {
        Steps(1);
        frames.push_back(NewIcons());
    }
    const std::vector<std::vector<std::string>> expected = {
        {"icon.ticket"}, {"icon.ticket"}, {"icon.money"}, {"icon.money"}, {"icon.money"}, {}};
    EXPECT_EQ(frames, expected);
}

TEST_F(RewardIconsTest, ACountOfZeroMakesNothing)
{
    icons->PurchaseAnimationMoney(0);
    icons->PurchaseAnimationTicket(-3);
    Steps(3);
    EXPECT_TRUE(NewIcons().empty());
}

TEST_F(RewardIconsTest, OverlappingCallsInterleaveAndEveryIconIsGoneWithinASecond)
{
    icons->PurchaseAnimationMoney(3);
    icons->ProgressBarLevelUp(3);
    const std::vector<std::string> first = NewIcons();
    Steps(1);
    const std::vector<std::string> second = NewIcons();
    EXPECT_EQ(first, (std::vector<std::string>{"icon.money", "icon.xp"}));
    EXPECT_EQ(second, first);
    // An icon lives 0.71 to 0.91 s: at 0.69 s after the first all six are up, at 0.94 s none.
    Steps(68);
    EXPECT_EQ(LiveIcons(), 6u);
    // The third pair starts at 0.02 s and lives until 0.93 s at the latest, so 1 + 68 + 25 = 94
    // frames are just enough to see all six gone.
    Steps(25);
    EXPECT_EQ(LiveIcons(), 0u);
}

TEST_F(RewardIconsTest, AnArrivedIconServesTheNextFlightOfItsKindOnly)
{
    icons->PurchaseAnimationMoney(2);
    Steps(100);
    ASSERT_EQ(LiveIcons(), 0u);
    const size_t made = IconObjects();
    EXPECT_EQ(made, 2u);

    icons->PurchaseAnimationMoney(2);
    Steps(1);
    // Two icons fly again and the number of objects is still two, so both came from the first
    // flight.
    EXPECT_EQ(IconObjects(), made);
    EXPECT_EQ(LiveIcons(), 2u);
    // The reused icon shows again, on top of the others.
    const engine::Object& last = icons->transform().children().back()->object();
    EXPECT_TRUE(Shown(last));
    EXPECT_EQ(last.GetComponent<engine::Image>()->sprite, "icon.money");

    icons->PurchaseAnimationTicket(1);
    EXPECT_EQ(IconObjects(), made + 1);
    EXPECT_EQ(icons->transform().children().back()->object().GetComponent<engine::Image>()->sprite, "icon.ticket");
    Steps(100);
    EXPECT_EQ(LiveIcons(), 0u);
}

TEST_F(RewardIconsTest, IconsWhoseTargetIsGoneEndQuietly)
{
    icons->PurchaseAnimationMoney(2);
    engine.Destroy(&icons->target->object());
    // 0.6 s is shorter than the shortest normal life of 0.71 s: the icons must end because the
    // target is gone, not because their time is up.
    Steps(60);
    EXPECT_EQ(LiveIcons(), 0u);
}

TEST_F(RewardIconsTest, IconsInFlightWhenTheHudGoesAwayLeaveNothingBehind)
{
    icons->PurchaseAnimationTicket(3);
    Steps(40);
    engine.Destroy(engine.Find("HUD"));
    // Steps on to 1 s, past the end the flights would have had, so that anything still running for
    // the destroyed icons gets its chance to fail.
    Steps(60);
    EXPECT_EQ(PurchaseAnimationController::instance.get(), nullptr);
}

}  // namespace
