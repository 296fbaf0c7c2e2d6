#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(Options, ParsesEveryFlag)
{
    const auto r = app::ParseOptions({"--headless", "--seconds", "2.5", "--dt", "0.05", "--data-dir", "d", "--seed",
                                      "9", "--report", "r.json", "--input", "i.json"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.display, app::DisplayMode::Headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_FLOAT_EQ(r.options.dt, 0.05f);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(r.options.report, "r.json");
    EXPECT_EQ(r.options.input, "i.json");
}

TEST(Options, BadFlagsAreClearErrors)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "--seconds needs a number"},
        {{"--seconds", "-1"}, "--seconds needs a number"},
        {{"--frames", "1.5"}, "--frames needs a whole number"},
        {{"--dt", "0"}, "--dt needs seconds"},
        {{"--dt", "nan"}, "--dt needs seconds"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--dt", "1e-45"}, "--dt needs seconds in [1e-06, 1]"},
        {{"--seconds", "1e300"}, "frames, more than the game can count"},
        {{"--seconds", "1.6e17"}, "frames, more than the game can count"},
        {{"--seconds", "100", "--dt", "0.000001"}, ""},
        {{"--frames", "9007199254740993"}, "more frames than the game can count"},
        {{"--now"}, "--now needs a value"},
        {{"--now", "yesterday"}, "--now needs a date and time in ISO 8601"},
        {{"--now", "2027-13-01T00:00:00Z"}, "--now needs a date and time in ISO 8601"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = app::ParseOptions(args);
        if (message.empty()) EXPECT_EQ(r.error, "") << args[0];
        else EXPECT_NE(r.error.find(message), std::string::npos) << args[0] << ": " << r.error;
    }
}

TEST(Options, NowTakesIso8601InAnyOffset)
{
    using namespace std::chrono;
    const auto utc = app::ParseOptions({"--now", "2027-01-04T09:00:00Z"});
    const auto berlin = app::ParseOptions({"--now", "2027-01-04T10:00:00+01:00"});
    ASSERT_TRUE(utc.error.empty() && berlin.error.empty()) << utc.error << berlin.error;
    EXPECT_EQ(*utc.options.now, sys_days{year(2027) / 1 / 4} + hours(9));
    EXPECT_EQ(berlin.options.now, utc.options.now);
    EXPECT_FALSE(app::ParseOptions({}).options.now);
}

}  // namespace
