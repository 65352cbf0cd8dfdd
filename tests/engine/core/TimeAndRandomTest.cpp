/*
 * Checks the engine's value-like helpers against numbers worked out beforehand: calendar dates,
 * seeded random numbers, frame time and rectangle layout. The calendar and layout tests need a
 * TestWorld, while the random and frame time tests use their objects directly. Several of the
 * random checks compare exact results, so a change in how a generator uses its bits fails here
 * even if its output is still evenly spread.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/CalendarClock.h"
#include "engine/core/Random.h"
#include "engine/core/SplitMix64.h"
#include "tests/support/TestWorld.h"

TEST(Calendar, VirtualCalendarFollowsEngineTimeAcrossMidnight) {
    testing_support::TestWorld world({2026, 12, 31, 23, 59, 58});
    EXPECT_EQ(world.Engine().Calendar().Now(), (engine::DateTime{2026, 12, 31, 23, 59, 58}));
    // 23:59:58 plus 3 seconds is 00:00:01, which carries through the day, the month and the year
    // at once.
    world.Advance(3);
    EXPECT_EQ(world.Engine().Calendar().Now(), (engine::DateTime{2027, 1, 1, 0, 0, 1}));
    world.Engine().Calendar().Set({2027, 2, 28, 12, 0, 0});
    // 2027 isn't a leap year, so the day after 28 February is 1 March. Date() drops the noon.
    EXPECT_EQ(world.Engine().Calendar().Now().AddDays(1).Date(),
              (engine::DateTime{2027, 3, 1, 0, 0, 0}));
}

TEST(Calendar, ParseAcceptsOnlyRealDates) {
    EXPECT_EQ(engine::DateTime::Parse("2024-02-29T08:30:00"),
              (engine::DateTime{2024, 2, 29, 8, 30, 0}));
    EXPECT_EQ(engine::DateTime::Parse("2026-12-24"), (engine::DateTime{2026, 12, 24, 0, 0, 0}));
    // In order: 29 February outside a leap year, month 13, hour 24, no digits, fields without
    // leading zeros, and nothing at all.
    for (const char* bad :
         {"2023-02-29", "2026-13-01", "2026-12-24T24:00:00", "yesterday", "2026-1-1", ""}) {
        EXPECT_FALSE(engine::DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ((engine::DateTime{2026, 12, 23}).DayOfWeek(), 3);  // a Wednesday
}

TEST(Random, RangesHonourTheirBounds) {
    engine::Random rng(42);
    // The set shows that each of the three values turns up. With a fixed seed the 2000 draws are
    // the same on every run, so this can't fail by chance.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.Range(5, 8);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(rng.Range(3, 3), 3);
    EXPECT_EQ(rng.Range(4, 2), 4);
    for (int i = 0; i < 2000; ++i) {
        const float f = rng.Range(4.0f, 4.5f);
        ASSERT_GE(f, 4.0f);
        // The float overload may return its upper bound, unlike the int one above.
        ASSERT_LE(f, 4.5f);
    }
    engine::Random a(7), b(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "a seed fixes the sequence";
}

TEST(Random, ASeedGivesTheSameSequenceOnEveryPlatform) {
    // The published SplitMix64 outputs for seed 0.
    engine::SplitMix64 bits(0);
    EXPECT_EQ(bits(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(bits(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(bits(), 0x06C45D188009454Full);
    // Our own distributions over it: these numbers are what `--seed 1` replays anywhere.
    engine::Random rng(1);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(rng.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{65, 19, 90, 35, 61, 48, 45, 33}));
    // A second generator with the same seed keeps these values independent of how many ints were
    // drawn above.
    engine::Random floats(1);
    EXPECT_FLOAT_EQ(floats.Range(2.0f, 3.0f), 2.83205056f);
    EXPECT_FLOAT_EQ(floats.Range(2.0f, 3.0f), 2.0079639f);
    EXPECT_FLOAT_EQ(floats.Range(2.0f, 3.0f), 2.56394911f);
    // The whole int range, and the ends of a float range, are reachable without overflow.
    engine::Random wide(3);
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, too wide for a signed int, so it has to be computed in an
        // unsigned or wider type. The upper bound stays exclusive even here.
        const int v = wide.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(FrameTimeTest, LongStallsAreClamped) {
    engine::FrameTime t;
    t.timeScale = 0.5f;
    // The clamp comes before the scale: a 5 second stall becomes the maximum, and half speed then
    // halves that.
    t.Advance(5.0f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, engine::FrameTime::kMaxDeltaTime);
    EXPECT_FLOAT_EQ(t.deltaTime, engine::FrameTime::kMaxDeltaTime * 0.5f);
}

TEST(RectTransformTest, AnchorsPivotAndStretch) {
    testing_support::TestWorld world;
    auto* canvas = world.Create("Canvas");
    canvas->Transform().sizeDelta = {1080, 1920};
    auto* panel = world.Create("Panel", canvas);
    panel->Transform().SetAnchor({1, 1});
    panel->Transform().pivot = {1, 1};
    panel->Transform().sizeDelta = {200, 100};
    panel->Transform().anchoredPosition = {-10, -20};
    // The canvas's top right corner is (540, 960) from its centre, and the offset (-10, -20) makes
    // it (530, 940). With its pivot in the same corner, the panel's own rectangle runs left and
    // down from there.
    EXPECT_EQ(panel->Transform().LocalPosition(), (engine::Vec2{530, 940}));
    EXPECT_EQ(panel->Transform().LocalRect(), (engine::Rect{-200, -100, 200, 100}));

    auto* fill = world.Create("Fill", canvas);
    fill->Transform().StretchToParent();
    fill->Transform().sizeDelta = {-40, -40};
    // When stretched, sizeDelta is added to the parent's size: 1080 - 40 = 1040 and 1920 - 40 =
    // 1880.
    EXPECT_EQ(fill->Transform().Size(), (engine::Vec2{1040, 1880}));

    canvas->Transform().localScale = {0.5f, 0.5f, 1};
    // The position is in world units and places the pivot. At half scale the 200x100 panel then
    // covers x from -100 to 0 and y from -50 to 0, so (-50, -25) is its middle and (10, 10) lies
    // outside.
    panel->Transform().SetPosition({0, 0});
    EXPECT_NEAR(panel->Transform().Position().x, 0, 1e-3);
    EXPECT_TRUE(panel->Transform().ContainsWorldPoint({-50, -25}));
    EXPECT_FALSE(panel->Transform().ContainsWorldPoint({10, 10}));
}
