/*
 * Checks how a command line becomes options, or a refusal with an exit code and a message. Each
 * test passes plain words to a small helper that adds the program name and calls the parser. On
 * success the result holds options; without them the caller reads exitCode and output, which also
 * serve the help text. Tables of bad input fix the limits for sizes, seeds and empty values.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {
// The program name goes first because the parser takes arguments laid out as main receives them.
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "sweetduo");
    return app::ParseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, ReadsFlagsAndValues) {
    auto r = Parse({"--headless", "--seed", "7", "--now", "2026-12-24T18:30:00", "--ads", "fail",
                    "--offline", "--size", "720x1280", "--data-dir", "/tmp/d", "--showcase"});
    ASSERT_TRUE(r.options) << r.output;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->now, (engine::DateTime{2026, 12, 24, 18, 30, 0}));
    EXPECT_EQ(r.options->ads, app::AdsMode::Fail);
    EXPECT_TRUE(r.options->offline);
    EXPECT_EQ(r.options->width, 720);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_TRUE(r.options->showcase);
    // The game is what runs unless the showcase is asked for.
    auto plain = Parse({"--headless"});
    ASSERT_TRUE(plain.options) << plain.output;
    EXPECT_FALSE(plain.options->showcase);
}

TEST(CommandLine, BadValuesExitWithAMessage) {
    // These cover text that is not a value, a size without a height, a size that is too small, an
    // unknown flag, and two options that cannot be combined.
    const std::vector<std::vector<const char*>> bad = {{"--now", "tomorrow"},
                                                       {"--ads", "maybe"},
                                                       {"--size", "12x"},
                                                       {"--size", "10x10"},
                                                       {"--seed", "minus"},
                                                       {"--bogus"},
                                                       {"--demo", "d", "--script", "s"}};
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_NE(r.exitCode, 0) << args[0];
        EXPECT_FALSE(r.output.empty()) << args[0];
    }
    // Help also returns no options, so only the exit code 0 sets it apart from an error.
    auto help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--remote-config"), std::string::npos);
}

TEST(CommandLine, ValuesWithAnythingLeftOverOrOutOfRangeAreRefused) {
    // The whole value has to match: signs, spaces, hexadecimal and trailing text are refused
    // rather than skipped. 18446744073709551616 is 2 to the power of 64, one more than a 64-bit
    // seed can hold, and must not wrap round to 0.
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "540x960abc"},
        {"--size", "540x960x2"},
        {"--size", " 540x960"},
        {"--size", "+540x960"},
        {"--size", ""},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "99999999999999999999999"},
        {"--seed", ""},
        {"--seed", "7 "},
        {"--seed", "0x10"},
        {"--data-dir", ""},
        {"--cache-dir", ""},
        {"--script", ""},
        {"--log", ""},
    };
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0] << " '" << args[1] << "'";
        // A refused value gives exit code 2, and the message names the flag it belongs to.
        EXPECT_EQ(r.exitCode, 2) << args[0] << " '" << args[1] << "'";
        EXPECT_NE(r.output.find(args[0]), std::string::npos) << r.output;
    }
    // The largest 64-bit number is still a valid seed, and so is 0 below, so neither can be used
    // to mean that no seed was given.
    auto largest = Parse({"--seed", "18446744073709551615", "--size", "64x8192"});
    ASSERT_TRUE(largest.options) << largest.output;
    EXPECT_EQ(largest.options->seed, 18446744073709551615u);
    EXPECT_EQ(largest.options->height, 8192);
    auto zero = Parse({"--seed", "0"});
    ASSERT_TRUE(zero.options) << zero.output;
    EXPECT_EQ(zero.options->seed, 0u);
}

TEST(CommandLine, FullscreenOrWindowedForThisRunOnly) {
    struct Case {
        std::vector<const char*> args;
        // Empty means the command line did not say, which differs from asking for a window.
        std::optional<bool> fullscreen;
    };
    const Case cases[] = {{{}, std::nullopt}, {{"--fullscreen"}, true}, {{"--windowed"}, false}};
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_TRUE(r.options) << r.output;
        EXPECT_EQ(r.options->fullscreen, c.fullscreen);
    }
    auto both = Parse({"--fullscreen", "--windowed"});
    EXPECT_FALSE(both.options);
    EXPECT_NE(both.exitCode, 0);
    // sizeGiven tells a size the user asked for from the default one.
    EXPECT_FALSE(Parse({}).options->sizeGiven);
    EXPECT_TRUE(Parse({"--size", "720x1280"}).options->sizeGiven);
}
