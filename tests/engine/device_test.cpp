/*
 * Runs the engine's device and haptics services inside an Engine that each test builds for itself
 * with default options. A logged line goes both to standard error and to a list of recent lines,
 * so the tests compare the two and capture standard error around the calls that write. Addresses
 * are followed from the open call to the record, the handler and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/device/haptics.h"

namespace {

TEST(DeviceTest, HeadlessDefaults)
{
    engine::Engine e;
    const auto& device = e.Get<engine::Device>();
    EXPECT_EQ(device.appVersion(), CONCOURSE_VERSION);
    EXPECT_FALSE(device.appVersion().empty());
    EXPECT_EQ(device.systemLanguage(), "English");
    EXPECT_EQ(device.reachability(), engine::Reachability::LocalNetwork);
    EXPECT_TRUE(device.logEnabled());
}

TEST(DeviceTest, LogWritesOnlyWhileEnabled)
{
    engine::Engine e;
    auto& device = e.Get<engine::Device>();
    ::testing::internal::CaptureStderr();
    device.Log("shown");
    device.SetLogEnabled(false);
    device.Log("hidden");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "shown\n");
    // The suppressed line must be missing from the kept list as well as from standard error.
    EXPECT_EQ(device.recentLog(), std::deque<std::string>{"shown"});
}

TEST(DeviceTest, LogRingKeepsTheLatestLines)
{
    engine::Engine e;
    auto& device = e.Get<engine::Device>();
    const size_t total = engine::Device::kLogLinesKept + 5;
    ::testing::internal::CaptureStderr();
    for (size_t i = 0; i < total; ++i) device.Log("line " + std::to_string(i));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(device.recentLog().size(), engine::Device::kLogLinesKept);
    EXPECT_EQ(device.recentLog().front(), "line 5");
    EXPECT_EQ(device.recentLog().back(), "line " + std::to_string(total - 1));
}

TEST(DeviceTest, OpenUrlIsRecordedAndHandedToTheHandler)
{
    engine::Engine e;
    auto& device = e.Get<engine::Device>();
    // Opened before a handler is set: the address is still recorded, but it is not delivered later
    // when a handler arrives, so only the second one reaches it.
    device.OpenUrl("https://example.com/a");
    std::vector<std::string> handled;
    device.SetUrlHandler([&](const std::string& url) { handled.push_back(url); });
    device.OpenUrl("https://example.com/b");
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
    EXPECT_EQ(handled, std::vector<std::string>{"https://example.com/b"});
}

// What the report lists as opened is only what the link handler was given.
TEST(DeviceTest, ARefusedAddressIsLoggedAsRefusedAndNeitherRecordedNorHandedOn)
{
    engine::Engine e;
    auto& device = e.Get<engine::Device>();
    std::vector<std::string> handled;
    device.SetUrlHandler([&](const std::string& url) { handled.push_back(url); });
    ::testing::internal::CaptureStderr();
    device.OpenUrl("file:///etc/passwd");
    // The scheme is accepted in capitals, and the address is recorded and passed on exactly as
    // given, not lowercased.
    device.OpenUrl("HTTPS://example.com/c");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"HTTPS://example.com/c"});
    EXPECT_EQ(handled, std::vector<std::string>{"HTTPS://example.com/c"});
    ASSERT_FALSE(device.recentLog().empty());
    // The refusal is still the newest line although another address was opened after it, so an
    // accepted address adds no line of its own.
    EXPECT_NE(device.recentLog().back().find("Refused to open the address \"file:///etc/passwd\""), std::string::npos)
        << device.recentLog().back();
}

TEST(HapticsTest, RecordsPulsesUntilCleared)
{
    engine::Engine e;
    auto& haptics = e.Get<engine::Haptics>();
    using Pulse = engine::Haptics::Pulse;
    haptics.Play(Pulse::Light);
    haptics.Play(Pulse::Heavy);
    haptics.Play(Pulse::Light);
    EXPECT_EQ(haptics.played(), (std::vector<Pulse>{Pulse::Light, Pulse::Heavy, Pulse::Light}));
    haptics.Clear();
    EXPECT_TRUE(haptics.played().empty());
}

}  // namespace
