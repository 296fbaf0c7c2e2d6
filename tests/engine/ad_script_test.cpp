/*
 * Fills an ad script in two ways, from a JSON settings object through Read and from single words
 * through Apply, and checks that bad input is refused. The settings cases form a table, and each
 * row runs as its own test on a new script.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ads/ad_script.h"

namespace {

using engine::ads::AdScript;

struct SettingsCase {
    const char* name;
    const char* json;
    const char* error;  // "" when the settings are sound
};

class AdSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// A sound row must give an exactly empty message. A bad row needs its fragment only somewhere in
// the text, so the rest of the wording can change.
TEST_P(AdSettingsTest, AreReadOrRefusedWithAMessageNamingTheMember)
{
    AdScript script;
    const std::string error = script.Read(nlohmann::json::parse(GetParam().json));
    if (std::string(GetParam().error).empty()) EXPECT_EQ(error, "");
    else EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AdSettingsTest,
    ::testing::Values(SettingsCase{"Sound", R"({"load": "fail", "show": "close", "latencyFrames": 3})", ""},
                      SettingsCase{"Empty", "{}", ""}, SettingsCase{"NotAnObject", "[1]", "expected an object"},
                      SettingsCase{"UnknownLoad", R"({"load": "sometimes"})", "\"load\""},
                      SettingsCase{"WrongShowType", R"({"show": 1})", "\"show\""},
                      SettingsCase{"ZeroLatency", R"({"latencyFrames": 0})", "\"latencyFrames\""},
                      SettingsCase{"FractionalLatency", R"({"latencyFrames": 1.5})", "\"latencyFrames\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdScript, WordsSetLoadsAndShowsIndependently)
{
    AdScript script;
    EXPECT_TRUE(script.Apply("fail"));
    EXPECT_TRUE(script.Apply("close"));
    // The refused word must not disturb the two outcomes already set, which the last two checks
    // read.
    EXPECT_FALSE(script.Apply("pay twice"));
    EXPECT_EQ(script.load, engine::ads::LoadOutcome::Fail);
    EXPECT_EQ(script.show, engine::ads::ShowOutcome::Close);
}

}  // namespace
