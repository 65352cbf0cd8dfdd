/*
 * Checks the way from command line words to the settings the game's services read. Parse turns
 * words into options, Configure writes them for a test world's engine, and the tests then look at
 * ServiceSettings::Get(). The last test stops at the parser, since refused values never yield
 * options to configure with.
 */
#include "app/DesktopServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"
#include "game/services/ServiceSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using QuillmereSDK::AdsBehaviour;
using QuillmereSDK::ConsentAnswer;
using QuillmereSDK::ServiceSettings;

// Puts a program name in front, as argv has one, and expects the parse to succeed. On failure it
// records the parser's output and returns default options, so the test goes on instead of reading
// an empty optional.
app::Options Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "sweetduo");
    auto result = app::ParseOptions(static_cast<int>(args.size()), args.data());
    EXPECT_TRUE(result.options) << result.output;
    return result.options.value_or(app::Options{});
}

TEST(DesktopServices, TheCommandLineChoosesTheSourceTheNetworkTheAdsAndTheConsent) {
    testing_support::TestWorld world;
    // The number after the colon in flaky:2 ends up in flakyFailures, apart from the mode itself.
    app::DesktopServices::Configure(
        world.Engine(), Parse({"--remote-config", "https://example.invalid/values.json",
                               "--offline", "--ads", "flaky:2", "--consent", "refuse"}));
    const ServiceSettings* settings = ServiceSettings::Get();
    EXPECT_EQ(settings->remoteConfigSource, "https://example.invalid/values.json");
    EXPECT_TRUE(settings->offline);
    EXPECT_EQ(settings->ads, AdsBehaviour::Flaky);
    EXPECT_EQ(settings->flakyFailures, 2);
    EXPECT_EQ(settings->consent, ConsentAnswer::Refused);
}

// Walks through tables of option words and the behaviours they must select. Flaky appears here
// without a count, so the count is optional.
TEST(DesktopServices, EveryAdsAndConsentModeMapsToItsBehaviour) {
    const std::pair<const char*, AdsBehaviour> ads[] = {{"ask", AdsBehaviour::Ask},
                                                        {"reward", AdsBehaviour::Reward},
                                                        {"skip", AdsBehaviour::Skip},
                                                        {"fail", AdsBehaviour::Fail},
                                                        {"unavailable", AdsBehaviour::Unavailable},
                                                        {"flaky", AdsBehaviour::Flaky}};
    for (const auto& [name, behaviour] : ads) {
        // A new world for each word keeps the settings of one round from carrying over into the
        // next.
        testing_support::TestWorld world;
        app::DesktopServices::Configure(world.Engine(), Parse({"--ads", name}));
        EXPECT_EQ(ServiceSettings::Get()->ads, behaviour) << name;
    }
    const std::pair<const char*, ConsentAnswer> consent[] = {
        {"none", ConsentAnswer::NoFormNeeded},
        {"accept", ConsentAnswer::FormAccepted},
        {"refuse", ConsentAnswer::Refused},
        {"fail", ConsentAnswer::UpdateFails}};
    for (const auto& [name, answer] : consent) {
        testing_support::TestWorld world;
        app::DesktopServices::Configure(world.Engine(), Parse({"--consent", name}));
        EXPECT_EQ(ServiceSettings::Get()->consent, answer) << name;
    }
}

// With no options given, Configure must leave the remote config source at the value compiled in
// through SWEET_REMOTE_CONFIG_DEFAULT, and the network on.
TEST(DesktopServices, WithoutARemoteConfigOptionTheBuildDefaultStays) {
    testing_support::TestWorld world;
    app::DesktopServices::Configure(world.Engine(), Parse({}));
    EXPECT_EQ(ServiceSettings::Get()->remoteConfigSource, SWEET_REMOTE_CONFIG_DEFAULT);
    EXPECT_FALSE(ServiceSettings::Get()->offline);
    EXPECT_TRUE(ServiceSettings::Get()->isEnableQC) << "rewarded videos work out of the box";
}

// Calls the parser directly, because Parse above would count the refusal as a test failure. A
// count must be a number that is not negative, and reward takes none although flaky does.
TEST(DesktopServices, BadAdsAndConsentValuesAreRefused) {
    for (std::vector<const char*> args : {std::vector<const char*>{"sweetduo", "--ads", "flaky:x"},
                                          {"sweetduo", "--ads", "reward:3"},
                                          {"sweetduo", "--ads", "flaky:-1"},
                                          {"sweetduo", "--consent", "maybe"}}) {
        const auto result = app::ParseOptions(static_cast<int>(args.size()), args.data());
        // Index 2 is the bad value itself, after the program name and the option, so a failure
        // message shows which case broke.
        EXPECT_FALSE(result.options) << args[2];
        EXPECT_EQ(result.exitCode, 2) << args[2];
    }
}

}  // namespace
