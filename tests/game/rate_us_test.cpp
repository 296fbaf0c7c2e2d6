/*
 * Drives the rating prompt from a buy zone's request through its star, rate and later buttons, and
 * checks the result in three places: the panel's scale, the stored preference and the addresses
 * the device opened. The fixture loads the prompt's template and an inactive zone; tests then ask,
 * press and let time pass, because opening, thanking and closing are animated. The last two tests
 * build engines of their own, since there the prompt must be absent or arrive after the request.
 */
#include <gtest/gtest.h>

#include "game/controllers/rate_us_controller.h"
#include "game/systems/buy/buy_controller.h"
#include "panel_fixture.h"

namespace {

using game::RateUsController;

// Tests look at whether this key exists, not at what is stored under it.
constexpr const char* kRated = "RateUs";
constexpr const char* kStoreUrl = "https://play.google.com/store/apps/details?id=game.concourse.hub";

class RateUsTest : public testing_support::PanelFixture {
protected:
    void SetUp() override
    {
        Instantiate("templates/hud/rate_us.json");
        engine::Object* zoneObject = engine.CreateObject("Zone");
        zoneObject->SetActive(false);
        zone = zoneObject->AddComponent<game::BuyController>();
        Steps(1);
    }
    // What a buy zone's scene action does.
    void AskFromABuyZone()
    {
        zone->ShowRateUs();
        StepSeconds(0.4);
    }
    // Scale stands for the prompt's state: 0 is closed, 1 is fully open, and a value between means
    // it is still moving.
    float Prompt() const { return ScaleOf("RateUs"); }
    int FilledStars() const
    {
        int shown = 0;
        for (int i = 1; i <= 5; ++i) shown += Active("RateUs/Star" + std::to_string(i) + "/Filled") ? 1 : 0;
        return shown;
    }
    RateUsController& prompt() { return *RateUsController::instance; }
    const std::vector<std::string>& opened() { return engine.Get<engine::Device>().openedUrls(); }

    game::BuyController* zone = nullptr;
};

TEST_F(RateUsTest, ThreeStarsThankThenCloseAndEndThePromptForGood)
{
    AskFromABuyZone();
    ASSERT_FLOAT_EQ(Prompt(), 1.0f);
    Press("RateUs/Star3");
    Press("RateUs/Rate");
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(ScaleOf("RateUs/Thanks"), 1.0f);
    EXPECT_FLOAT_EQ(Prompt(), 1.0f);
    // At 1.15 s after the answer the panel is closing but the key is not stored yet; by 2.15 s it
    // is. A check placed between the two cannot rely on it.
    StepSeconds(0.8);
    EXPECT_LT(Prompt(), 1.0f);
    EXPECT_FALSE(prefs().HasKey(kRated));
    StepSeconds(1.0);
    EXPECT_TRUE(prefs().HasKey(kRated));
    EXPECT_FALSE(prompt().enabled());
    EXPECT_TRUE(opened().empty());
    AskFromABuyZone();
    EXPECT_FLOAT_EQ(Prompt(), 0.0f);
}

TEST_F(RateUsTest, FiveStarsCloseAtOnceAndOpenTheStorePage)
{
    AskFromABuyZone();
    Press("RateUs/Star5");
    Press("RateUs/Rate");
    // The test lets no time of its own pass after the press, so the close, the key and the store
    // page must not wait for an animation.
    EXPECT_FLOAT_EQ(Prompt(), 0.0f);
    EXPECT_TRUE(prefs().HasKey(kRated));
    EXPECT_EQ(opened(), std::vector<std::string>{kStoreUrl});
    AskFromABuyZone();
    EXPECT_FLOAT_EQ(Prompt(), 0.0f);
}

TEST_F(RateUsTest, LaterClosesAndTheChoiceStillCountsWhenAskedAgain)
{
    AskFromABuyZone();
    Press("RateUs/Star4");
    Press("RateUs/Later");
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Prompt(), 0.0f);
    EXPECT_FALSE(prefs().HasKey(kRated));
    AskFromABuyZone();
    EXPECT_FLOAT_EQ(Prompt(), 1.0f);
    EXPECT_EQ(FilledStars(), 4);
    // Four stars lead to the store while three do not, so the dividing line lies between them.
    Press("RateUs/Rate");
    EXPECT_EQ(opened(), std::vector<std::string>{kStoreUrl});
}

TEST_F(RateUsTest, RatingWithoutChoosingAnswersThreeStars)
{
    AskFromABuyZone();
    EXPECT_EQ(FilledStars(), 3);
    Press("RateUs/Rate");
    StepSeconds(2.2);
    EXPECT_TRUE(prefs().HasKey(kRated));
    EXPECT_EQ(prompt().rateValue, 3);
    EXPECT_TRUE(opened().empty());
}

TEST_F(RateUsTest, TheButtonsOfAClosedPromptCannotBePressed)
{
    Press("RateUs/Star5");
    Press("RateUs/Rate");
    // As long as a three-star answer needs to be stored, so a press that got through to the closed
    // prompt would show up below.
    StepSeconds(2.2);
    EXPECT_FALSE(prefs().HasKey(kRated));
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(prompt().rateValue, 3);
}

TEST_F(RateUsTest, AnEmptyAddressOpensNothingButTheAnswerIsStored)
{
    prompt().url.clear();
    AskFromABuyZone();
    Press("RateUs/Star5");
    Press("RateUs/Rate");
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(prefs().HasKey(kRated));
}

struct StarCase {
    int value;
    int shown;
};

class SelectStarTable : public RateUsTest, public ::testing::WithParamInterface<StarCase> {};

// The picture is limited to the five images but the value is kept as given: 7 lights five stars
// and leaves rateValue at 7, while -2 lights none and leaves it at -2.
TEST_P(SelectStarTable, ShowsAsManyStarsAsThereAreImagesAtMost)
{
    prompt().SelectStar(GetParam().value);
    EXPECT_EQ(FilledStars(), GetParam().shown);
    EXPECT_EQ(prompt().rateValue, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Stars, SelectStarTable,
                         ::testing::Values(StarCase{-2, 0}, StarCase{0, 0}, StarCase{1, 1}, StarCase{5, 5},
                                           StarCase{7, 5}),
                         [](const auto& info) {
                             // GoogleTest accepts no minus sign in a test name, so -2 becomes
                             // "Minus2Stars".
                             const int v = info.param.value;
                             return (v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v)) + "Stars";
                         });

TEST(RateUsWithoutAPrompt, ABuyZoneAskingShowsNothing)
{
    engine::Engine engine;
    engine::Object* o = engine.CreateObject("Zone");
    o->SetActive(false);
    o->AddComponent<game::BuyController>()->ShowRateUs();
    EXPECT_FALSE(RateUsController::instance);
}

// A bought zone asks during its own wake, which may come before the prompt's.
TEST(RateUsAskedEarly, ThePromptOpensAsItWakesUnlessItWasAnswered)
{
    for (const bool answered : {false, true}) {
        engine::EngineOptions options;
        options.contentDir = CONCOURSE_CONTENT_DIR;
        engine::Engine engine(options);
        engine.Get<engine::Device>().SetLogEnabled(false);
        if (answered) engine.Get<engine::Prefs>().SetString(kRated, "");
        engine::Object* o = engine.CreateObject("Zone");
        o->SetActive(false);
        // The request is made before any prompt exists, so it has to be remembered until the
        // template below wakes.
        o->AddComponent<game::BuyController>()->ShowRateUs();
        engine.Get<engine::Content>().Instantiate(engine::Template{"templates/hud/rate_us.json"});
        for (int frame = 0; frame < 30; ++frame) engine.Step(1.0f / 60.0f);
        ASSERT_TRUE(RateUsController::instance);
        EXPECT_FLOAT_EQ(engine.Find("RateUs")->transform().localScale().x, answered ? 0.0f : 1.0f) << answered;
        EXPECT_EQ(RateUsController::instance->wasShown(), !answered);
    }
}

}  // namespace
