#include <gtest/gtest.h>

#include "app/Options.h"

namespace {
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "sweetduo");
    return app::ParseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, ReadsFlagsAndValues) {
    auto r = Parse({"--headless", "--seed", "7", "--now", "2026-12-24T18:30:00", "--ads", "fail", "--offline",
                    "--size", "720x1280", "--data-dir", "/tmp/d", "--showcase"});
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
    const std::vector<std::vector<const char*>> bad = {
        {"--now", "tomorrow"}, {"--ads", "maybe"}, {"--size", "12x"}, {"--size", "10x10"},
        {"--seed", "minus"},   {"--bogus"},        {"--demo", "d", "--script", "s"}};
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_NE(r.exitCode, 0) << args[0];
        EXPECT_FALSE(r.output.empty()) << args[0];
    }
    auto help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--remote-config"), std::string::npos);
}
