// What the tutorial's announcements turn into: the marker and the player's
// arrow, the camera shots, and the objects a completed step reveals.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/storage/prefs.h"
#include "game/controllers/player_controller.h"
#include "game/systems/tutorial/camera_tutorial_control.h"
#include "game/systems/tutorial/gate_cam_control.h"
#include "game/systems/tutorial/open_with_tutorial_controller.h"
#include "game/systems/tutorial/tutorial_indicator_controller.h"
#include "tutorial_fixture.h"

namespace {

using game::Events;
constexpr float kDt = 1.0f / 100.0f;

// Gives each test its own engine and a way to step it by seconds; the suites below add the objects
// they need.
class GuidanceTest : public ::testing::Test {
protected:
    void Seconds(double seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) engine.Step(kDt);
    }
    engine::Object* Spot(const std::string& name, glm::vec3 at)
    {
        engine::Object* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        return o;
    }

    engine::Engine engine;
};

// The player (its controller disabled, so it stays put) with its arrow
// holder and arrow, and the marker with its visible part.
class MarkerTest : public GuidanceTest {
protected:
    // Nothing here hands the indicator a player or an arrow, so the player's static Instance and
    // its arrow holder are set before the marker wakes. Both objects are built inactive and
    // switched on once their references are in place. The closing step gives the components a
    // first frame.
    void SetUp() override
    {
        player = engine.CreateObject("Player");
        player->SetActive(false);
        holder = engine.CreateObject("Arrow", &player->transform());
        holder->transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
        arrow = engine.CreateObject("Pointer", &holder->transform());
        arrow->SetActive(false);
        auto* controller = player->AddComponent<game::PlayerController>();
        controller->SetEnabled(false);
        controller->arrow.Reset(&holder->transform());
        player->SetActive(true);
        game::PlayerController::Instance.Reset(controller);

        engine::Object* parent = engine.CreateObject("Tutorial");
        marker = engine.CreateObject("Marker", &parent->transform());
        marker->SetActive(false);
        // A scale other than 1 shows that landing sets the scale as well as the place.
        marker->transform().SetLocalScale(glm::vec3(0.3f));
        shown = engine.CreateObject("Shown", &marker->transform());
        shown->SetActive(false);
        indicator = marker->AddComponent<game::TutorialIndicatorController>();
        indicator->openObject.Reset(&shown->transform());
        marker->SetActive(true);
        engine.Step(kDt);
    }
    void Announce(engine::Object* target) { Events::TutorialArrowPositionEvent.Raise(target ? &target->transform() : nullptr); }
    glm::vec3 MarkerAt() const { return marker->transform().position(); }

    engine::Object* player = nullptr;
    engine::Object* holder = nullptr;
    engine::Object* arrow = nullptr;
    engine::Object* marker = nullptr;
    engine::Object* shown = nullptr;
    game::TutorialIndicatorController* indicator = nullptr;
};

// The checks at 0.9 s and 1.1 s bracket the one-second delay. The marker is already detached at
// the first check, while its visible part is still hidden. Moving the desk afterwards shows that
// its position was read once, at landing.
TEST_F(MarkerTest, ASecondAfterTheAnnouncementTheMarkerLandsOnTheTargetAndStaysThere)
{
    engine::Object* desk = Spot("Desk", {3.0f, 0.0f, 1.0f});
    Announce(desk);
    Seconds(0.9);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(marker->transform().parent(), nullptr) << "detached at once, keeping its place";
    Seconds(0.2);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(MarkerAt(), glm::vec3(3.0f, 0.0f, 1.0f));
    EXPECT_EQ(marker->transform().localScale(), glm::vec3(1.0f));
    desk->transform().SetPosition({9.0f, 0.0f, 9.0f});
    Seconds(0.5);
    EXPECT_EQ(MarkerAt(), glm::vec3(3.0f, 0.0f, 1.0f)) << "the marker does not follow its target";
}

TEST_F(MarkerTest, NoneHidesTheMarkerAndArrowWhileTheHolderStillTurnsToTheOldPlace)
{
    Announce(Spot("Far", {0.0f, 0.0f, 20.0f}));
    Seconds(1.2);
    ASSERT_TRUE(arrow->activeSelf());
    Announce(nullptr);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    // The player now stands 20 units west of the marker's last place at (0, 0, 20), far beyond the
    // arrow's limit of 5, so distance alone would have brought the arrow back.
    player->transform().SetPosition({-20.0f, 0.0f, 20.0f});
    Seconds(0.2);
    EXPECT_FALSE(arrow->activeSelf()) << "no target, no arrow, however far";
    const glm::vec3 facing = holder->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // The holder sits 2.6 above the player. A direction that included that height would give 20 /
    // 20.17, about 0.992, and miss the tolerance, so the turn has to be level.
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f) << "it faces the marker's old place, to the east";
}

// The first placement was due at 1.0 s and the second is due at 1.5 s. The check at 1.1 s finds
// the marker still hidden, and the one at 1.6 s finds it on the second target.
TEST_F(MarkerTest, ATargetReplacedWithinTheSecondIsNeverShown)
{
    engine::Object* first = Spot("First", {5.0f, 0.0f, 0.0f});
    engine::Object* second = Spot("Second", {-5.0f, 0.0f, 0.0f});
    Announce(first);
    Seconds(0.5);
    Announce(second);
    Seconds(0.6);
    EXPECT_FALSE(shown->activeSelf()) << "the first placement no longer counts";
    EXPECT_NE(MarkerAt(), first->transform().position());
    Seconds(0.5);
    EXPECT_EQ(MarkerAt(), second->transform().position());
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(MarkerTest, NoneWithinTheSecondCancelsThePlacement)
{
    Announce(Spot("Desk", {5.0f, 0.0f, 0.0f}));
    Seconds(0.5);
    Announce(nullptr);
    Seconds(1.0);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(MarkerTest, ATargetDestroyedDuringTheSecondIsSkipped)
{
    engine::Object* desk = Spot("Desk", {5.0f, 0.0f, 0.0f});
    Announce(desk);
    // The target goes before a single frame has passed, so the delayed placement finds it gone and
    // must leave the marker hidden.
    engine.Destroy(desk);
    Seconds(1.2);
    EXPECT_FALSE(shown->activeSelf());
}

// The player stands at the origin, so a marker at (0, 10, 0) leaves no horizontal direction to
// turn to, and normalising that zero vector would give NaN. The holder is first turned east so
// that keeping its turn differs from never having turned. A dot product of 1 between unit
// quaternions means the same rotation.
TEST_F(MarkerTest, StraightUnderTheMarkerTheHolderKeepsItsTurn)
{
    Announce(Spot("East", {6.0f, 0.0f, 0.0f}));
    Seconds(1.1);
    const glm::quat before = holder->transform().rotation();
    Announce(Spot("Above", {0.0f, 10.0f, 0.0f}));
    Seconds(1.1);
    const glm::quat after = holder->transform().rotation();
    EXPECT_NEAR(glm::dot(before, after), 1.0f, 1e-5f);
    EXPECT_FALSE(glm::any(glm::isnan(after)));
}

struct DistanceCase {
    const char* name;
    glm::vec3 playerAt;
    bool shown;
};

class ArrowDistanceTest : public MarkerTest, public ::testing::WithParamInterface<DistanceCase> {};

// The marker sits at the origin; the distance is to the player, in three dimensions.
TEST_P(ArrowDistanceTest, TheArrowShowsOnlyFartherThanFive)
{
    Announce(Spot("Target", glm::vec3(0.0f)));
    Seconds(1.1);
    player->transform().SetPosition(GetParam().playerAt);
    Seconds(0.06);
    EXPECT_EQ(arrow->activeSelf(), GetParam().shown);
    EXPECT_EQ(indicator->isArrowVisible, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowDistanceTest,
                         ::testing::Values(DistanceCase{"Near", {4.9f, 0.0f, 0.0f}, false},
                                           DistanceCase{"ExactlyFive", {5.0f, 0.0f, 0.0f}, false},
                                           DistanceCase{"Far", {5.1f, 0.0f, 0.0f}, true},
                                           DistanceCase{"HighAbove", {3.0f, 4.5f, 0.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A camera shot on a gameplay trigger, next to the follow camera at 10.
class ShotTest : public GuidanceTest {
protected:
    // The priorities decide the view: the follow camera at 10 beats the idle shot at 0 and loses
    // to a playing shot at 15. The shot's id is set before it wakes, and a listener counts the
    // announcements.
    void SetUp() override
    {
        engine::Object* follow = engine.CreateObject("Follow");
        follow->AddComponent<engine::VirtualCamera>()->priority = 10;
        engine::Object* o = engine.CreateObject("Shot");
        o->SetActive(false);
        camera = o->AddComponent<engine::VirtualCamera>();
        camera->priority = 0;
        shot = o->AddComponent<game::CameraTutorialControl>();
        shot->tutorialId = "buy_hall";
        o->SetActive(true);
        Events::TutorialStartedClientEvent.Add(this, 7, [this] { ++shotsStarted; });
        engine.Step(kDt);
    }
    void TearDown() override { Events::TutorialStartedClientEvent.Remove(this, 7); }

    engine::VirtualCamera* camera = nullptr;
    game::CameraTutorialControl* shot = nullptr;
    int shotsStarted = 0;
};

// The waits add up to 1.75, 1.85, 4.75 and 4.85 s after the trigger. The shot hands back between
// the first two, and the component disables itself between the last two, so the same trigger
// afterwards is ignored. The takeover itself happens inside Raise, before any frame.
TEST_F(ShotTest, TheShotTakesOverHandsBackAndThenTheComponentSleeps)
{
    Events::TutorialEvent.Raise("another");
    EXPECT_EQ(shotsStarted, 0);
    Events::TutorialEvent.Raise("buy_hall");
    EXPECT_EQ(shotsStarted, 1);
    EXPECT_EQ(engine::VirtualCamera::Active(), camera);
    Seconds(1.75);
    EXPECT_EQ(camera->priority, 15);
    Seconds(0.1);
    EXPECT_EQ(camera->priority, 0);
    EXPECT_NE(engine::VirtualCamera::Active(), camera);
    Seconds(2.9);
    EXPECT_TRUE(shot->enabled());
    Seconds(0.1);
    EXPECT_FALSE(shot->enabled());
    Events::TutorialEvent.Raise("buy_hall");
    EXPECT_EQ(shotsStarted, 1);
    EXPECT_EQ(camera->priority, 0);
}

// Both times count from the first trigger: when the second one comes, and by when the view must be
// back.
struct RetriggerCase {
    const char* name;
    double after;
    double settledBy;
};

class ShotRetriggerTest : public ShotTest, public ::testing::WithParamInterface<RetriggerCase> {};

// A second trigger once the first shot's component has shut it down must
// never leave the view on the shot.
TEST_P(ShotRetriggerTest, EveryOverlapEndsWithTheViewHandedBack)
{
    Events::TutorialEvent.Raise("buy_hall");
    Seconds(GetParam().after);
    Events::TutorialEvent.Raise("buy_hall");
    Seconds(GetParam().settledBy - GetParam().after);
    EXPECT_EQ(camera->priority, 0);
    Seconds(10.0);
    EXPECT_EQ(camera->priority, 0);
    EXPECT_NE(engine::VirtualCamera::Active(), camera);
}

// In the first case the second shot starts at 1.0 and hands back after its own full length, by
// 2.85. In the second it starts at 3.5 and would run to about 5.3, but the first trigger's
// shutdown at about 4.8 ends it early, hence 4.85.
INSTANTIATE_TEST_SUITE_P(Cases, ShotRetriggerTest,
                         ::testing::Values(RetriggerCase{"WithinTheShot", 1.0, 2.85},
                                           RetriggerCase{"AfterTheShotBeforeTheShutDown", 3.5, 4.85}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuidanceTest, AShotWithoutACameraStillAnnouncesItselfAndSleeps)
{
    engine::Object* o = engine.CreateObject("Shot");
    o->SetActive(false);
    auto* shot = o->AddComponent<game::CameraTutorialControl>();
    shot->tutorialId = "x";
    o->SetActive(true);
    int started = 0;
    Events::TutorialStartedClientEvent.Add(this, 7, [&started] { ++started; });
    // No frame is stepped between the activation and this trigger, so the component has to listen
    // from the moment it is switched on.
    Events::TutorialEvent.Raise("x");
    Seconds(5.0);
    Events::TutorialStartedClientEvent.Remove(this, 7);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(shot->enabled());
}

// The parameter says whether the started marker is in the store.
class GateShotTest : public GuidanceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GateShotTest, PlaysOnTheCompletedCheckInStepUnlessTheStartedMarkerIsStored)
{
    const bool marked = GetParam();
    // The stored value is 0: the key being present is what holds the shot back, not its value.
    if (marked) engine.Get<engine::Prefs>().SetInt(game::GateCamControl::kStartedKey, 0);
    engine::Object* o = engine.CreateObject("Gate");
    o->SetActive(false);
    auto* camera = o->AddComponent<engine::VirtualCamera>();
    camera->priority = 0;
    o->AddComponent<game::GateCamControl>();
    o->SetActive(true);
    engine.Step(kDt);
    Events::TutorialEvent.Raise("build_ticketStand");
    EXPECT_EQ(camera->priority, 0) << "the gameplay trigger is not the completed step";
    Events::TutorialCompletedEvent.Raise("build_ticketStand");
    EXPECT_EQ(camera->priority, marked ? 0 : 15);
}

INSTANTIATE_TEST_SUITE_P(Marker, GateShotTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Stored" : "Absent"; });

// Revealed objects, next to the tutorial's sequencer.
class RevealTest : public tutorial_testing::TutorialFixture {
protected:
    // Builds an inactive sign under the component, so a reveal shows as the sign becoming active.
    // The id and the targets are set before the component wakes, because earlier progress is
    // looked up at the start.
    game::OpenWithTutorialController* MakeReveal(const std::string& id)
    {
        engine::Object* o = engine.CreateObject("Reveal");
        o->SetActive(false);
        sign = engine.CreateObject("Sign", &o->transform());
        sign->SetActive(false);
        auto* reveal = o->AddComponent<game::OpenWithTutorialController>();
        reveal->tutorialId = id;
        reveal->targetObjects = {engine::Ref<engine::Object>(sign)};
        o->SetActive(true);
        return reveal;
    }
    engine::Object* sign = nullptr;
};

TEST_F(RevealTest, AStepDoneInAnEarlierRunRevealsAtStart)
{
    // A saved step of 2 means the steps at 0 and 1 are done, so b counts. One frame passes, far
    // less than the restore delay, so the answer cannot wait for the sequencer to restore its
    // step.
    prefs().SetInt(StepKey(), 2);
    MakeTutorial({Step("a"), Step("b"), Step("c")});
    MakeReveal("b");
    engine.Step(kDt);
    EXPECT_TRUE(sign->activeSelf());
}

TEST_F(RevealTest, TheStepsCompletionRevealsAndAnotherStepsDoesNot)
{
    StartTutorial({Step("a"), Step("b")});
    MakeReveal("b");
    engine.Step(kDt);
    EXPECT_FALSE(sign->activeSelf());
    Trigger("a");
    EXPECT_FALSE(sign->activeSelf());
    PastTick();
    Trigger("b");
    EXPECT_TRUE(sign->activeSelf());
}

TEST(RevealWithoutTutorial, NothingCountsAsDoneButTheEventStillReveals)
{
    engine::Engine engine;
    // The instance is static, so this makes sure no earlier test in the process left one behind.
    ASSERT_EQ(game::TutorialController::Instance.get(), nullptr);
    engine::Object* o = engine.CreateObject("Reveal");
    o->SetActive(false);
    engine::Object* sign = engine.CreateObject("Sign", &o->transform());
    sign->SetActive(false);
    auto* reveal = o->AddComponent<game::OpenWithTutorialController>();
    reveal->tutorialId = "a";
    reveal->targetObjects = {engine::Ref<engine::Object>(sign)};
    o->SetActive(true);
    engine.Step(kDt);
    EXPECT_FALSE(sign->activeSelf());
    Events::TutorialCompletedEvent.Raise("a");
    EXPECT_TRUE(sign->activeSelf());
}

}  // namespace
