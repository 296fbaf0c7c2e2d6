/*
 * Checks when the special offer's button and panel appear, reading both as scales where 0 is
 * hidden and 1 is shown. Play time comes from stepping frames, while the stored time of the last
 * showing is set relative to the fixture's kNow. That time must be stored before Start, because
 * the first frame already judges its age and removes it when it is too old.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock/date_text.h"
#include "panel_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kShowed = "SpecialOfferShowed";

class SpecialOfferTest : public testing_support::PanelFixture {
protected:
    // Its start runs in the first frame.
    void Start()
    {
        Instantiate("templates/hud/special_offer.json");
        Steps(1);
    }
    // Long waits in quarter-second frames.
    void PlaySeconds(double seconds)
    {
        // A quarter has an exact binary value, so the sum does not drift: 599.5 seconds are
        // exactly 2398 frames.
        for (double t = 0.0; t < seconds; t += 0.25) engine.Step(0.25f);
    }
    void StoreShowed(std::chrono::seconds ago) { prefs().SetString(kShowed, engine::FormatDate(kNow - ago)); }
    float Button() const { return ScaleOf("SpecialOffer/Button"); }
    float Panel() const { return ScaleOf("SpecialOffer/Close"); }
};

TEST_F(SpecialOfferTest, TenMinutesInTheButtonAndTheFirstPanelShowAndTheTimeIsStored)
{
    Start();
    PlaySeconds(599.5);
    EXPECT_FLOAT_EQ(Button(), 0.0f);
    EXPECT_FLOAT_EQ(Panel(), 0.0f);
    EXPECT_FALSE(prefs().HasKey(kShowed));
    PlaySeconds(1.0);
    EXPECT_FLOAT_EQ(Button(), 1.0f);
    EXPECT_FLOAT_EQ(Panel(), 1.0f);
    // Stepping frames does not move the date, so the stored time is still kNow after ten minutes
    // of play.
    EXPECT_EQ(prefs().GetString(kShowed), engine::FormatDate(kNow));
}

struct ShowedCase {
    const char* name;
    std::chrono::seconds ago;
    bool panelOpens;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class SpecialOfferAge : public SpecialOfferTest, public ::testing::WithParamInterface<ShowedCase> {};

TEST_P(SpecialOfferAge, OpensByItselfAgainOnlyAfterMoreThanADay)
{
    StoreShowed(GetParam().ago);
    Start();
    EXPECT_EQ(prefs().HasKey(kShowed), !GetParam().panelOpens);
    PlaySeconds(601.0);
    EXPECT_FLOAT_EQ(Button(), 1.0f);
    EXPECT_FLOAT_EQ(Panel(), GetParam().panelOpens ? 1.0f : 0.0f);
    const auto stored = engine::ParseDate(prefs().GetString(kShowed));
    EXPECT_EQ(stored, GetParam().panelOpens ? kNow : kNow - GetParam().ago);
}

// The limit is strict: exactly 24 hours keeps the panel closed and one second more opens it. A
// time in the future has a negative age and counts as recent. The 327 years exceed what 64-bit
// nanoseconds can hold, about 292 years, so the age must be worked out in a coarser unit.
INSTANTIATE_TEST_SUITE_P(Showed, SpecialOfferAge,
                         ::testing::Values(ShowedCase{"AnHourAgo", 1h, false}, ShowedCase{"TwentyThreeHoursAgo", 23h, false},
                                           ShowedCase{"ExactlyADayAgo", 24h, false},
                                           ShowedCase{"ADayAndASecondAgo", 24h + 1s, true},
                                           ShowedCase{"TwentyFiveHoursAgo", 25h, true},
                                           ShowedCase{"ThreeCenturiesAgo", std::chrono::years(327), true},
                                           ShowedCase{"ADayAheadOnAClockSetBack", -24h, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialOfferTest, AnUnreadableTimeCountsAsLongPast)
{
    prefs().SetString(kShowed, "03/14/2024 17:07:09 PM?");
    Start();
    EXPECT_FALSE(prefs().HasKey(kShowed));
    PlaySeconds(601.0);
    EXPECT_FLOAT_EQ(Panel(), 1.0f);
    EXPECT_EQ(prefs().GetString(kShowed), engine::FormatDate(kNow));
}

TEST_F(SpecialOfferTest, TheButtonOpensThePanelAndATapOnItClosesIt)
{
    // A recent time keeps the panel from opening by itself, so the press alone accounts for it
    // being open.
    StoreShowed(1h);
    Start();
    PlaySeconds(601.0);
    Press("SpecialOffer/Button");
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Panel(), 1.0f);
    Press("SpecialOffer/Close");
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Panel(), 0.0f);
    EXPECT_FLOAT_EQ(Button(), 1.0f);
}

}  // namespace
