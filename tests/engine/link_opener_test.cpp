/*
 * Checks which addresses may be opened and how an accepted one reaches the desktop's link handler.
 * A table of cases covers the address rule by itself. The opener is then run against a script
 * placed first on PATH, whose record shows the arguments that arrived, and last with an address it
 * must refuse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

#include "engine/device/link_opener.h"
#include "temp_dir.h"

namespace {

// The name becomes the test's suffix, so it may hold only letters, digits and underscores, and
// must be unique in the table.
struct AddressCase {
    const char* name;
    const char* url;
    bool opened;
};

class OpenableAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OpenableAddress, OnlyWebAddressesWithoutBlanksAreOpened)
{
    EXPECT_EQ(engine::IsOpenableAddress(GetParam().url), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenableAddress,
    ::testing::Values(AddressCase{"Https", "https://play.google.com/store/apps/details?id=a.b", true},
                      AddressCase{"Http", "http://example.com/", true},
                      AddressCase{"UpperCaseScheme", "HTTPS://example.com/A", true},
                      AddressCase{"MixedCaseScheme", "hTtP://example.com/", true},
                      AddressCase{"SchemeWithoutSlashes", "https:example.com", false},
                      AddressCase{"AnotherSchemeStartingAlike", "httpx://example.com/", false},
                      AddressCase{"Empty", "", false},
                      AddressCase{"AnOption", "--help", false}, AddressCase{"AFile", "file:///etc/passwd", false},
                      AddressCase{"AScript", "javascript:alert(1)", false},
                      AddressCase{"ABlank", "https://a.test/x y", false},
                      AddressCase{"ANewline", "https://a.test/\nrm", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A stand-in link handler on PATH that writes down the arguments it got.
TEST(LinkOpener, HandsTheAddressToTheLinkHandlerAsOneArgumentWithNoShell)
{
    testing_support::TempDir dir;
    const auto record = dir.path() / "args";
    // The script writes one line per argument to a temporary file and then renames it, so the
    // record appears only once it is complete and the wait below cannot read half of it.
    dir.WriteRaw("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record.string() +
                                 ".tmp\" && mv \"" + record.string() + ".tmp\" \"" + record.string() + "\"\n");
    std::filesystem::permissions(dir.path() / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old path stays behind the new folder because the script itself needs mv.
    setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
    // Full of characters a shell would act on, but free of blanks, which would get it refused. Run
    // through a shell, it would be cut at the semicolon and create a file named pwned.
    const std::string url = "https://a.test/x;touch${IFS}pwned&$(id)`id`|id";
    engine::LinkOpener opener;
    const bool started = opener.Open(url);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);
    // The handler runs in a process of its own, so its record is awaited for up to 500 × 10 ms = 5
    // s.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A single line equal to the address proves one unsplit and unexpanded argument.
    EXPECT_EQ(dir.ReadRaw("args"), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(engine::LinkHandlerCommand(url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(LinkOpener, RefusesAnAddressItWillNotOpen)
{
    engine::LinkOpener opener;
    // An argument with leading dashes would be read by the handler as an option, not as an
    // address.
    EXPECT_FALSE(opener.Open("--version"));
}

}  // namespace
