/*
 * Runs the ad manager against the engine's ad service, whose script decides how loads and shows
 * turn out, and reads the result from the service's counters and load times. Time is game time,
 * advanced in fixed frames, so minutes of waiting and retrying pass quickly. The script and the
 * settings are put in place before the manager is made when a test needs them from the first load
 * on. Rewards are followed from the show through the claimed event to the manager's own list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/scenes/scenes.h"
#include "game/managers/sdk_manager.h"
#include "game/utilities/events.h"

namespace {

using engine::ads::AdFormat;
using engine::ads::AdService;
using game::PlatformSettings;
using game::SDKManager;

// A power of two, so game times add up exactly.
constexpr float kDt = 1.0f / 64.0f;

engine::EngineOptions ContentOptions()
{
    engine::EngineOptions o;
    o.contentDir = CONCOURSE_CONTENT_DIR;
    return o;
}

class SDKManagerTest : public ::testing::Test {
protected:
    SDKManagerTest() : engine(ContentOptions())
    {
        engine.Get<engine::Device>().SetLogEnabled(false);
        settings.name = "test";
        // The names differ in every list, so the id a manager ends up with tells which list it was
        // taken from.
        settings.production = {"banner-main", "interstitial-main", "rewarded-main"};
        settings.androidSamples = {"banner-android", "interstitial-android", "rewarded-android"};
        settings.iosSamples = {"banner-ios", "interstitial-ios", "rewarded-ios"};
    }

    void TearDown() override { game::Events::RewardClaimedEvent.Remove(this, 0); }

    SDKManager* MakeManager()
    {
        engine::Object* o = engine.CreateObject("Services");
        // Kept inactive until the settings are assigned, because the manager picks its ad ids from
        // them as it wakes. A test that changes the settings has to do so before this call.
        o->SetActive(false);
        auto* manager = o->AddComponent<SDKManager>();
        manager->settings = &settings;
        o->SetActive(true);
        return manager;
    }

    void ListenForRewards()
    {
        // Keeps order and repeats, so a reward raised twice shows as two entries.
        game::Events::RewardClaimedEvent.Add(this, 0, [this](std::string id) { claimed.push_back(id); });
    }

    // Takes a point in game time, not a duration, and does nothing if that has passed. The small
    // allowance prevents an extra frame when the time is reached but for rounding.
    void StepUntil(double gameTime)
    {
        while (engine.time().time < gameTime - 1e-9) engine.Step(kDt);
    }
    void Steps(int frames)
    {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }
    AdService& ads() { return engine.Get<AdService>(); }

    engine::Engine engine;
    PlatformSettings settings;
    std::vector<std::string> claimed;
};

TEST_F(SDKManagerTest, InterstitialsShowAt180AndThenEvery150SecondsOfGameTime)
{
    MakeManager();
    // The checks stand 0.1 s either side of each show, which is more than six frames. The second
    // is due at 180 + 150 = 330 s.
    StepUntil(179.9);
    EXPECT_EQ(ads().counters().interstitialShown, 0);
    StepUntil(180.1);
    EXPECT_EQ(ads().counters().interstitialShown, 1);
    StepUntil(329.9);
    EXPECT_EQ(ads().counters().interstitialShown, 1);
    StepUntil(330.1);
    EXPECT_EQ(ads().counters().interstitialShown, 2);
}

// The gap between one load request and the next: the load's one frame, then the delay.
std::vector<double> RetryGaps(const std::vector<double>& loads)
{
    std::vector<double> gaps;
    // With a load at 0 s and the next at 2 + 1/64 s, the gap is exactly 2. Fewer than two loads
    // give no gaps.
    for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(loads[i] - loads[i - 1] - kDt);
    return gaps;
}

TEST_F(SDKManagerTest, FailedInterstitialLoadsRetryAfterDoublingDelaysUpTo64Seconds)
{
    ads().script().Apply("fail");
    MakeManager();
    // The seven delays add up to 190 s. The extra second covers the frame that each failing load
    // takes.
    StepUntil(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    const std::vector<double> gaps = RetryGaps(ads().loadTimes(AdFormat::Interstitial));
    ASSERT_GE(gaps.size(), 7u);
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1e-6) << "retry " << i + 1;
}

TEST_F(SDKManagerTest, ASuccessfulLoadStartsTheDelaysAgainFromTwoSeconds)
{
    ads().script().Apply("fail");
    SDKManager* manager = MakeManager();
    // The first load and three retries have failed.
    StepUntil(2 + 4 + 8 + 1);
    // Loads at about 0, 2, 6 and 14 s have failed by now, and the next is due 16 s after the last.
    // The script is changed before that one goes out.
    EXPECT_EQ(manager->interstitialRetryAttempt(), 4);
    ads().script().Apply("fill");
    StepUntil(2 + 4 + 8 + 16 + 1);
    ASSERT_TRUE(manager->interstitialReady());
    EXPECT_EQ(manager->interstitialRetryAttempt(), 0);
    // The timed show closes the ad, and the load after the close fails.
    ads().script().Apply("fail");
    StepUntil(183);
    const std::vector<double> gaps = RetryGaps(ads().loadTimes(AdFormat::Interstitial));
    ASSERT_FALSE(gaps.empty());
    // Had the count not been reset, this delay would go on from the earlier ones, at 32 s. Two
    // seconds also proves that the ad was shown and closed at 180 s, since the last gap before
    // that was 16 s.
    EXPECT_NEAR(gaps.back(), 2.0, 1e-6);
}

TEST_F(SDKManagerTest, AFailedRewardedLoadIsNotRetried)
{
    ads().script().Apply("fail");
    SDKManager* manager = MakeManager();
    StepUntil(120);
    // Two minutes would have held several retries at the interstitial's delays.
    EXPECT_EQ(ads().counters().rewardedLoads, 1);
    EXPECT_FALSE(manager->rewardedReady());
}

TEST_F(SDKManagerTest, ARewardedRequestBeforeTheAdHasLoadedShowsNothing)
{
    ListenForRewards();
    SDKManager* manager = MakeManager();
    manager->ShowRewardedAd("upgrade21");
    // The ad may finish loading in these frames, but the refused request must not be made up for,
    // and its id must not stay behind as pending.
    Steps(5);
    EXPECT_EQ(ads().counters().rewardedShown, 0);
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(manager->rewardedId, SDKManager::kUnsetRewardId);
}

TEST_F(SDKManagerTest, WithNoManagerARewardedRequestDoesNothing)
{
    ListenForRewards();
    SDKManager::ShowRewardedAdIfReady("upgrade21");
    Steps(3);
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(ads().counters().rewardedShown, 0);
}

// One outcome of a rewarded show. The script word in show decides how the ad ends, and earnedTwice
// makes the service report the reward a second time. raised lists the ids sent through the event,
// credited those the manager records, and pendingAfter is its rewardedId at the end.
struct RewardCase {
    const char* name;
    const char* show;
    bool earnedTwice;
    std::vector<std::string> raised;
    std::vector<std::string> credited;
    const char* pendingAfter;
};

class RewardedShowTest : public SDKManagerTest, public ::testing::WithParamInterface<RewardCase> {};

// On the first report the event carries the id the ad was shown under, and the pending id is then
// replaced. A second report therefore raises "999999" instead and credits nothing, so the upgrade
// cannot be paid twice. An ad closed early raises nothing and leaves "upgrade23" pending.
TEST_P(RewardedShowTest, RaisesTheRewardOnceUnderTheIdItWasShownUnder)
{
    const RewardCase& c = GetParam();
    ListenForRewards();
    SDKManager* manager = MakeManager();
    Steps(3);
    ASSERT_TRUE(manager->rewardedReady());
    ads().script().Apply(c.show);
    ads().script().repeatEarned = c.earnedTwice;
    manager->ShowRewardedAd("upgrade23");
    EXPECT_FALSE(manager->rewardedReady()) << "a shown ad can be shown again";
    EXPECT_TRUE(claimed.empty()) << "the reward came inside the show";
    Steps(3);
    EXPECT_EQ(claimed, c.raised);
    EXPECT_EQ(manager->rewardsClaimed(), c.credited);
    EXPECT_EQ(manager->rewardedId, c.pendingAfter);
    // The close loads the next one.
    EXPECT_TRUE(manager->rewardedReady());
    EXPECT_EQ(ads().counters().rewardedLoads, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedShowTest,
    ::testing::Values(RewardCase{"Paid", "pay", false, {"upgrade23"}, {"upgrade23"}, SDKManager::kClaimedRewardId},
                      RewardCase{"PaidTwice", "pay", true, {"upgrade23", "999999"}, {"upgrade23"},
                                 SDKManager::kClaimedRewardId},
                      RewardCase{"ClosedEarly", "close", false, {}, {}, "upgrade23"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKManagerTest, ASecondShowWhileOneIsUpFailsToOpenAndReloads)
{
    SDKManager* manager = MakeManager();
    Steps(3);
    // A presenter that keeps the first ad up.
    struct Holding : engine::ads::AdPresenter {
        // The callback is dropped, so the service never hears that the ad has ended and treats it
        // as still up.
        void Present(AdFormat, engine::ads::ShowOutcome, std::function<void(bool)>) override {}
    };
    ads().SetPresenter(std::make_unique<Holding>());
    ASSERT_TRUE(manager->interstitialReady());
    manager->ShowInterstitialAd();
    Steps(3);
    const int loadsBefore = ads().counters().rewardedLoads;
    manager->ShowRewardedAd("upgrade22");
    Steps(3);
    EXPECT_EQ(ads().counters().failedToOpen, 1);
    // The ad that could not open is replaced by a new load, just as a closed one is.
    EXPECT_EQ(ads().counters().rewardedLoads, loadsBefore + 1);
}

TEST_F(SDKManagerTest, ASecondCopyDestroysItselfAndTheBannerIsMadeOnceAndReloadedPerScene)
{
    auto& scenes = engine.Get<engine::Scenes>();
    scenes.Load(0);
    SDKManager* first = SDKManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ads().counters().bannersCreated, 1);
    EXPECT_EQ(ads().counters().bannerLoads, 1);
    scenes.Load(0);
    // Gives the second copy time to be removed, as destruction need not take effect at once.
    Steps(2);
    EXPECT_EQ(SDKManager::Instance.get(), first);
    int managers = 0;
    for (engine::Component* c : engine.components())
        if (dynamic_cast<SDKManager*>(c)) ++managers;
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(ads().counters().bannersCreated, 1);
    EXPECT_EQ(ads().counters().bannerLoads, 2);
    // The surviving manager does not start over with the new scene: the banner is loaded again,
    // the interstitial is not.
    EXPECT_EQ(ads().counters().interstitialLoads, 1);
}

struct IdsCase {
    const char* name;
    game::Platform platform;
    bool isTest;
    const char* interstitial;
};

class AdUnitIdsTest : public SDKManagerTest, public ::testing::WithParamInterface<IdsCase> {};

// With the switch on, Android gets its own samples and the other platforms tried, Other included,
// get the iOS ones. With it off, the production id is used.
TEST_P(AdUnitIdsTest, TheTestSwitchPicksThePlatformsSampleIds)
{
    settings.platform = GetParam().platform;
    settings.isTest = GetParam().isTest;
    SDKManager* manager = MakeManager();
    EXPECT_EQ(manager->_interstitialAdUnitId, GetParam().interstitial);
    Steps(2);
    EXPECT_EQ(ads().loadTimes(AdFormat::Interstitial).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Platforms, AdUnitIdsTest,
                         ::testing::Values(IdsCase{"AndroidTest", game::Platform::Android, true, "interstitial-android"},
                                           IdsCase{"IPhoneTest", game::Platform::IPhone, true, "interstitial-ios"},
                                           IdsCase{"OtherTest", game::Platform::Other, true, "interstitial-ios"},
                                           IdsCase{"AndroidLive", game::Platform::Android, false,
                                                   "interstitial-main"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
