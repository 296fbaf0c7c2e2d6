/*
 * Runs the analytics startup component in a real engine on a temporary data folder, and checks
 * when it initialises analytics, whether it asks about tracking first, and that a second copy goes
 * away. MakeStartup wakes the component for a chosen platform, engine steps let it do its work,
 * and the tests then read the Analytics service or its log file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../engine/temp_dir.h"
#include "engine/analytics/analytics.h"
#include "engine/core/engine.h"
#include "engine/storage/data_files.h"
#include "game/managers/analytics_startup.h"

namespace {

using engine::analytics::Analytics;
using engine::analytics::TrackingAnswer;
using game::AnalyticsStartup;
using game::Platform;

class AnalyticsStartupTest : public ::testing::Test {
protected:
    AnalyticsStartupTest() : engine(Options()) {}

    engine::EngineOptions Options()
    {
        engine::EngineOptions o;
        o.dataDir = dir.path();
        return o;
    }

    // The object stays inactive until settings is assigned, so the component does not wake with
    // the pointer unset.
    AnalyticsStartup* MakeStartup(Platform platform)
    {
        settings.platform = platform;
        engine::Object* o = engine.CreateObject("Services");
        o->SetActive(false);
        auto* startup = o->AddComponent<AnalyticsStartup>();
        startup->settings = &settings;
        o->SetActive(true);
        return startup;
    }
    Analytics& analytics() { return engine.Get<Analytics>(); }

    // Declared before engine because Options reads its path while engine is being constructed. It
    // is also destroyed after engine, so the folder outlasts it.
    testing_support::TempDir dir;
    engine::Engine engine;
    game::PlatformSettings settings;
};

TEST_F(AnalyticsStartupTest, OffIPhoneItInitialisesAtOnceWithoutAskingAndLogsToTheDataFolder)
{
    MakeStartup(Platform::Android);
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(analytics().initialised());
    EXPECT_EQ(analytics().trackingRequests(), 0);
    EXPECT_EQ(engine.Get<engine::DataFiles>().Read(Analytics::kLogFile).value_or(""), "initialised\n");
}

std::string AnswerName(TrackingAnswer answer)
{
    // Indexed by the enum's value, so the names must follow the order of the enumerators. They
    // become part of the test names and cannot contain spaces.
    static const char* const names[] = {"NotDetermined", "Restricted", "Denied", "Authorised"};
    return names[static_cast<int>(answer)];
}

class TrackingAnswerTest : public AnalyticsStartupTest, public ::testing::WithParamInterface<TrackingAnswer> {};

TEST_P(TrackingAnswerTest, OnIPhoneEveryAnswerInitialisesOnce)
{
    // Set before the startup object exists, so the answer is in place when the component asks.
    analytics().SetTrackingAnswer(GetParam());
    MakeStartup(Platform::IPhone);
    EXPECT_FALSE(analytics().initialised());
    // The steps after the first would expose a request that is repeated every frame.
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(analytics().trackingRequests(), 1);
    EXPECT_TRUE(analytics().initialised());
    // Even a direct second call must not add another line.
    analytics().Initialise();
    EXPECT_EQ(std::count(analytics().lines().begin(), analytics().lines().end(), "initialised"), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, TrackingAnswerTest,
                         ::testing::Values(TrackingAnswer::NotDetermined, TrackingAnswer::Restricted,
                                           TrackingAnswer::Denied, TrackingAnswer::Authorised),
                         [](const auto& info) { return AnswerName(info.param); });

TEST_F(AnalyticsStartupTest, ASecondCopyDestroysItself)
{
    AnalyticsStartup* first = MakeStartup(Platform::Other);
    MakeStartup(Platform::Other);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(AnalyticsStartup::instance.get(), first);
    int copies = 0;
    for (engine::Component* c : engine.components())
        if (dynamic_cast<AnalyticsStartup*>(c)) ++copies;
    EXPECT_EQ(copies, 1);
}

}  // namespace
