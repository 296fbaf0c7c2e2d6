// The tutorial's sequencer and banner: counting, paying, saving, resuming and
// the guards that keep the saved step from ever going back.
#include <gtest/gtest.h>

#include <algorithm>

#include "tutorial_fixture.h"

namespace {

using game::TutorialController;
using tutorial_testing::StandInElement;
using tutorial_testing::TutorialFixture;
using Strings = std::vector<std::string>;

class TutorialTest : public TutorialFixture {};

// The first TakeRaised drops what showing the step announced. The saved number is the index of the
// next step, so completing the step at 0 stores 1. The store is read from inside the completion
// event and must not hold 1 yet, which fixes the order: pay, raise the completion, save.
TEST_F(TutorialTest, ACountedStepCountsEachTriggerThenPaysCompletesAndSavesInOrder)
{
    StartTutorial({Step("serve", 3, 25, 2), Step("next")});
    EXPECT_EQ(BannerText(), "Do serve\n0/3");
    TakeRaised();
    Trigger("serve");
    EXPECT_EQ(BannerText(), "Do serve\n1/3");
    Trigger("serve");
    EXPECT_EQ(BannerText(), "Do serve\n2/3");
    EXPECT_TRUE(TakeRaised().empty()) << "nothing is paid before the last action";
    Trigger("serve");
    EXPECT_EQ(TakeRaised(), (Strings{"money 25", "ticket 2", "completed serve", "arrow none"}));
    EXPECT_NE(savedAtCompletion, 1) << "the step is saved after its completion is raised";
    EXPECT_EQ(SavedStep(), 1);
    Seconds(1.2);
    EXPECT_EQ(BannerText(), "Do serve\n3/3") << "the next banner waits for the tick";
    Seconds(0.3);
    EXPECT_EQ(BannerText(), "Do next");
}

// An amount of 0 completes as soon as the step's turn comes, after the tick of the first step. It
// then plays a tick of its own, so a second wait is needed before the last step shows.
TEST_F(TutorialTest, APassThroughStepCompletesWithNoBannerArrowOrReward)
{
    StartTutorial({Step("first"), Step("through", 0), Step("last")});
    Trigger("first");
    TakeRaised();
    PastTick();
    EXPECT_EQ(TakeRaised(), (Strings{"completed through", "arrow none"}));
    EXPECT_EQ(SavedStep(), 2);
    EXPECT_EQ(BannerText(), "Do first") << "its tick plays over the banner it found";
    PastTick();
    EXPECT_EQ(BannerText(), "Do last");
}

TEST_F(TutorialTest, ARestartAfterFourOfNineStepsShowsTheFifthASecondAfterStart)
{
    std::vector<game::TutorialStepData> steps;
    for (int i = 0; i < 9; ++i) steps.push_back(Step("s" + std::to_string(i)));
    prefs().SetInt(StepKey(), 4);
    MakeTutorial(steps);
    Seconds(0.9);
    EXPECT_EQ(BannerScale(), 0.0f) << "nothing shows before the saved step is read";
    Seconds(0.2);
    EXPECT_EQ(BannerText(), "Do s4");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(tutorial->IsTutorialCompleted("s" + std::to_string(i)), i < 4) << "step " << i;
    EXPECT_FALSE(tutorial->IsTutorialCompleted("unknown"));
}

// With the completed flag stored, the sequencer switches its own object off after the delay, so
// neither trigger is paid or saved.
TEST_F(TutorialTest, ACompletedTutorialSleepsAfterASecondAndIgnoresTriggers)
{
    prefs().SetInt(StepKey(), 2);
    prefs().SetInt(CompleteKey(), 1);
    StartTutorial({Step("a"), Step("b")});
    EXPECT_FALSE(tutorial->object().activeSelf());
    Trigger("a");
    Trigger("b");
    EXPECT_TRUE(TakeRaised().empty());
    EXPECT_EQ(BannerScale(), 0.0f) << "the banner stays as the scene set it";
    EXPECT_EQ(SavedStep(), 2);
}

// The stored step alone would leave b and c open; the completed flag overrides it. No frame is
// stepped, so the question must be answered as soon as the sequencer is woken. An id outside the
// definition still counts as not done.
TEST_F(TutorialTest, AnEndedTutorialCountsEveryStepAsDoneWhateverStepIsStored)
{
    prefs().SetInt(StepKey(), 1);
    prefs().SetInt(CompleteKey(), 1);
    MakeTutorial({Step("a"), Step("b"), Step("c")});
    EXPECT_TRUE(tutorial->IsTutorialCompleted("c"));
    EXPECT_FALSE(tutorial->IsTutorialCompleted("unknown"));
}

struct EndCase {
    const char* name;
    int steps;
    int saved;
};

class TutorialEndTest : public TutorialFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TutorialEndTest, EndsAtStartAndHidesTheBanner)
{
    std::vector<game::TutorialStepData> steps;
    for (int i = 0; i < GetParam().steps; ++i) steps.push_back(Step("s" + std::to_string(i)));
    prefs().SetInt(StepKey(), GetParam().saved);
    StartTutorial(steps);
    Seconds(0.5);
    EXPECT_EQ(prefs().GetInt(CompleteKey(), 0), 1);
    EXPECT_EQ(BannerScale(), 0.0f);
    EXPECT_EQ(banner->shownText(), "");
}

// A saved step at or beyond the number of steps leaves none to show: 0 of 0, 3 of 3 and 40 of 3
// all end the tutorial.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialEndTest,
                         ::testing::Values(EndCase{"NoSteps", 0, 0}, EndCase{"SavedAtTheCount", 3, 3},
                                           EndCase{"SavedBeyondTheCount", 3, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved -5 is taken as 0, so completing the first step stores 1 and not -4.
TEST_F(TutorialTest, ANegativeSavedStepStartsAtTheFirst)
{
    prefs().SetInt(StepKey(), -5);
    StartTutorial({Step("a"), Step("b")});
    EXPECT_EQ(BannerText(), "Do a");
    EXPECT_FALSE(tutorial->IsTutorialCompleted("a"));
    Trigger("a");
    EXPECT_EQ(SavedStep(), 1);
}

// Triggers of the first second (the gift pile taken as the hub appears, a
// hire restored at start) wait for the saved step and are then played once
// against it in the order raised: only the restored step can take them.
struct EarlyCase {
    const char* name;
    int saved;
    bool completed;
    Strings triggers;
    int savedAfter;
    // The step rewards paid, in order.
    Strings paid;
};

void PrintTo(const EarlyCase& c, std::ostream* out) { *out << c.name; }

class TutorialFirstSecondTest : public TutorialFixture, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(TutorialFirstSecondTest, TriggersBeforeTheRestoreCountOnceForTheRestoredStep)
{
    prefs().SetInt(StepKey(), GetParam().saved);
    if (GetParam().completed) prefs().SetInt(CompleteKey(), 1);
    // s2 needs two actions.
    MakeTutorial({Step("s0", 1, 11), Step("s1", 1, 12), Step("s2", 2, 13), Step("s3", 1, 14), Step("s4", 1, 15)});
    // The triggers come at 0.5 s, the first checks at 0.6 s and the next at 1.1 s, so the replay
    // at the restore falls between the two sets of checks.
    Seconds(0.5);
    for (const std::string& id : GetParam().triggers) Trigger(id);
    engine.Get<engine::Localization>().SetLanguage("Deutsch");
    Seconds(0.1);
    EXPECT_TRUE(TakeRaised().empty()) << "nothing counts before the restore";
    EXPECT_EQ(BannerScale(), 0.0f) << "a language change shows no banner before the restore";
    EXPECT_EQ(SavedStep(), GetParam().saved);
    Seconds(0.5);
    EXPECT_EQ(SavedStep(), GetParam().savedAfter);
    Strings paid;
    // Each step pays a different amount, so the money entries also tell which steps were
    // completed.
    for (const std::string& r : TakeRaised())
        if (r.rfind("money", 0) == 0) paid.push_back(r);
    EXPECT_EQ(paid, GetParam().paid);
    PastTick();
    for (const std::string& r : TakeRaised()) EXPECT_EQ(r.rfind("money", 0), std::string::npos) << "paid again: " << r;
    EXPECT_EQ(SavedStep(), GetParam().savedAfter) << "a replay happens once";
}

// Played back in order, s1 then s0 on a fresh store drops s1, since s0 is still waiting, and
// completes s0 alone. From a saved step of 2, the first s2 counts one, s0 is ignored, the next s2
// completes the step and pays 13, and the last s2 meets s3 and is ignored, which leaves 3 saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialFirstSecondTest,
    ::testing::Values(EarlyCase{"FreshTwiceTheFirst", 0, false, {"s0", "s0"}, 1, {"money 11"}},
                      EarlyCase{"FreshTheFirstThenTheSecond", 0, false, {"s0", "s1"}, 2, {"money 11", "money 12"}},
                      EarlyCase{"FreshTheSecondBeforeTheFirst", 0, false, {"s1", "s0"}, 1, {"money 11"}},
                      EarlyCase{"FreshUnknownTriggers", 0, false, {"nothing", "s4"}, 0, {}},
                      EarlyCase{"ResumedAtACountedStep", 2, false, {"s2", "s0", "s2", "s2"}, 3, {"money 13"}},
                      EarlyCase{"ResumedPastTheTriggers", 4, false, {"s0", "s3", "s0"}, 4, {}},
                      EarlyCase{"Completed", 2, true, {"s2", "s2", "s3"}, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, AStepTakenByAnEarlyTriggerIsShownThenTickedOff)
{
    engine::Object* spot = engine.CreateObject("Spot");
    StandInElement element;
    element.id = "s0";
    element.target.Reset(&spot->transform());
    MakeTutorial({Step("s0"), Step("s1")});
    game::Events::RegisterTutorialElement.Raise(&element);
    Seconds(0.2);
    Trigger("s0");
    Seconds(game::TutorialController::kRestoreDelay);
    // The arrow to the spot comes first, so the step was shown before the kept trigger completed
    // it. A reward of 0 tickets is still raised.
    EXPECT_EQ(TakeRaised(), (Strings{"arrow Spot", "money 10", "ticket 0", "completed s0", "arrow none"}));
    EXPECT_EQ(BannerText(), "Do s0");
    PastTick();
    EXPECT_EQ(BannerText(), "Do s1");
}

// If b had been remembered, completing a would have carried the saved step on to 2.
TEST_F(TutorialTest, ATriggerOfALaterStepIsIgnoredAndNotRemembered)
{
    StartTutorial({Step("a"), Step("b")});
    Trigger("b");
    EXPECT_EQ(SavedStep(), 0);
    Trigger("a");
    PastTick();
    EXPECT_EQ(SavedStep(), 1);
    EXPECT_EQ(BannerText(), "Do b");
}

// The next step's trigger while the tick plays counts for that step, from 0.
TEST_F(TutorialTest, ATriggerDuringTheTickCountsForTheNextStepFromZero)
{
    // Completing a moves on to the next step at once, while the banner still shows the tick. The
    // trigger for b in that moment therefore counts one of two, and the banner must read 1/2 when
    // b finally appears.
    StartTutorial({Step("a", 3), Step("b", 2), Step("c")});
    for (int i = 0; i < 3; ++i) Trigger("a");
    Trigger("b");
    EXPECT_EQ(SavedStep(), 1) << "one action does not complete a step of two";
    PastTick();
    EXPECT_EQ(BannerText(), "Do b\n1/2");
    Trigger("b");
    EXPECT_EQ(SavedStep(), 2);
}

// The two ticks overlap: a completes at 0 s and b at 0.5 s, and either tick ending could show c.
// The list is emptied at 1.0 s, after both completions, so one "arrow none" from then on means one
// show of c.
TEST_F(TutorialTest, AStepCompletedDuringTheTickLetsTheStepAfterItShowOnce)
{
    StartTutorial({Step("a"), Step("b"), Step("c", 2)});
    Trigger("a");
    Seconds(0.5);
    Trigger("b");
    Seconds(0.5);
    TakeRaised();
    Seconds(1.5);
    Trigger("c");
    EXPECT_EQ(BannerText(), "Do c\n1/2") << "a second show would have reset the count line";
    const Strings shows = TakeRaised();
    EXPECT_EQ(std::count(shows.begin(), shows.end(), "arrow none"), 1) << "step c was announced once";
}

// One registration reaches both steps with the id. Completing the first step also raises an "arrow
// none", which TakeRaised clears, so what is left after the tick is the second step's own
// announcement. One trigger completes one step, though the next waits for the same id.
TEST_F(TutorialTest, StepsSharingATriggerTakeTheElementsTargetAndCompleteOneAfterTheOther)
{
    engine::Object* spot = engine.CreateObject("Spot");
    StandInElement element;
    element.id = "shared";
    element.target.Reset(&spot->transform());
    MakeTutorial({Step("first"), Step("shared"), Step("shared")});
    game::Events::RegisterTutorialElement.Raise(&element);
    Seconds(1.1);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(tutorial->steps()[static_cast<size_t>(i)].arrowTarget.get(), &spot->transform());
    Trigger("first");
    TakeRaised();
    PastTick();
    EXPECT_EQ(TakeRaised(), (Strings{"arrow Spot"}));
    Trigger("shared");
    PastTick();
    Trigger("shared");
    EXPECT_EQ(SavedStep(), 3);
}

TEST_F(TutorialTest, ARegistrationAgainOverwritesTheStepsAlsoWithNone)
{
    engine::Object* spot = engine.CreateObject("Spot");
    StandInElement element;
    element.id = "stall";
    element.target.Reset(&spot->transform());
    MakeTutorial({Step("stall")});
    game::Events::RegisterTutorialElement.Raise(&element);
    game::Events::RegisterTutorialElement.Raise(&element);
    EXPECT_EQ(tutorial->steps()[0].arrowTarget.get(), &spot->transform());
    // An element that no longer has a target must clear the earlier one, not leave it on the step.
    element.target.Reset();
    game::Events::RegisterTutorialElement.Raise(&element);
    EXPECT_EQ(tutorial->steps()[0].arrowTarget.get(), nullptr);
}

TEST_F(TutorialTest, AnArrowTargetDestroyedSinceItsRegistrationIsAnnouncedAsNone)
{
    engine::Object* spot = engine.CreateObject("Spot");
    StandInElement element;
    element.id = "a";
    element.target.Reset(&spot->transform());
    MakeTutorial({Step("a")});
    game::Events::RegisterTutorialElement.Raise(&element);
    // The spot goes after the registration and before the step is shown, so the sequencer has to
    // notice through its stored reference that the target is gone.
    engine.Destroy(spot);
    Seconds(1.1);
    EXPECT_EQ(TakeRaised(), (Strings{"arrow none"}));
}

TEST_F(TutorialTest, AStepsCameraTakesOverForASecondAndAHalf)
{
    engine::Object* shot = engine.CreateObject("Shot");
    shot->SetActive(false);
    StandInElement element;
    element.id = "a";
    element.camera.Reset(shot->AddComponent<engine::VirtualCamera>());
    MakeTutorial({Step("a")});
    game::Events::RegisterTutorialElement.Raise(&element);
    Seconds(1.1);
    EXPECT_TRUE(shot->activeSelf());
    // The step shows at about 1.0 s; this wait reaches 2.6 s, just past the end of the focus.
    Seconds(1.5);
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(TutorialTest, ASequencerSwitchedOffDuringAFocusHandsTheViewBack)
{
    engine::Object* shot = engine.CreateObject("Shot");
    shot->SetActive(false);
    StandInElement element;
    element.id = "a";
    element.camera.Reset(shot->AddComponent<engine::VirtualCamera>());
    MakeTutorial({Step("a")});
    game::Events::RegisterTutorialElement.Raise(&element);
    // This is half a second into the focus, which would last a second longer. No frame is stepped
    // after the switch-off, so the camera must go off immediately.
    Seconds(1.5);
    ASSERT_TRUE(shot->activeSelf());
    tutorial->SetEnabled(false);
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(TutorialTest, ALanguageChangeShowsTheStepInTheNewLanguageWithItsTrueCount)
{
    StartTutorial({Step("a", 3)});
    Trigger("a");
    engine.Get<engine::Localization>().SetLanguage("Deutsch");
    EXPECT_EQ(BannerText(), "Mach a\n1/3");
    Trigger("a");
    EXPECT_EQ(BannerText(), "Mach a\n2/3");
}

TEST_F(TutorialTest, TheLastStepEndsTheTutorialAndLaterTriggersFindNoStep)
{
    StartTutorial({Step("a")});
    Trigger("a");
    // The end comes after the last tick, so the flag and the emptied banner are checked from here
    // on; the half second below lets the banner shrink.
    PastTick();
    EXPECT_EQ(prefs().GetInt(CompleteKey(), 0), 1);
    EXPECT_EQ(banner->shownText(), "");
    Seconds(0.5);
    EXPECT_EQ(BannerScale(), 0.0f);
    TakeRaised();
    Trigger("a");
    EXPECT_TRUE(TakeRaised().empty());
}

TEST_F(TutorialTest, AListenerRaisingTheSameTriggerInsideTheCompletionCountsItOnce)
{
    StartTutorial({Step("a"), Step("a")});
    // Number 8 keeps this listener apart from the fixture's own 7 under the same owner. Both steps
    // wait for a, so a nested trigger that counted would complete the second step too and save 2.
    game::Events::TutorialCompletedEvent.Add(this, 8, [](const std::string& id) { game::Events::TutorialEvent.Raise(id); });
    Trigger("a");
    game::Events::TutorialCompletedEvent.Remove(this, 8);
    EXPECT_EQ(SavedStep(), 1);
}

// The count is whatever follows the last line break. Text with no break has no count line and must
// stay as it is; with two breaks, the middle line survives and 0/3 becomes 2/3.
TEST(QuestBanner, ProgressReplacesOnlyTheLastLineAndLeavesAOneLineTextAlone)
{
    engine::Engine engine;
    engine::Object* o = engine.CreateObject("Quest");
    auto* banner = o->AddComponent<game::QuestController>();
    auto* text = o->AddComponent<engine::Text>();
    banner->questText.Reset(text);
    text->SetText("Walk to the desk");
    banner->UpdateProgress(1, 3);
    EXPECT_EQ(text->text(), "Walk to the desk");
    text->SetText("Walk to the desk\nand wait there\n0/3");
    banner->UpdateProgress(2, 3);
    EXPECT_EQ(text->text(), "Walk to the desk\nand wait there\n2/3");
}

}  // namespace
