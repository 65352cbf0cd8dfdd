#include <gtest/gtest.h>

#include <set>

#include "engine/core/CalendarClock.h"
#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

TEST(Calendar, VirtualCalendarFollowsEngineTimeAcrossMidnight) {
    testing_support::TestWorld world({2026, 12, 31, 23, 59, 58});
    EXPECT_EQ(world.Engine().Calendar().Now(), (engine::DateTime{2026, 12, 31, 23, 59, 58}));
    world.Advance(3);
    EXPECT_EQ(world.Engine().Calendar().Now(), (engine::DateTime{2027, 1, 1, 0, 0, 1}));
    world.Engine().Calendar().Set({2027, 2, 28, 12, 0, 0});
    EXPECT_EQ(world.Engine().Calendar().Now().AddDays(1).Date(), (engine::DateTime{2027, 3, 1, 0, 0, 0}));
}

TEST(Calendar, ParseAcceptsOnlyRealDates) {
    EXPECT_EQ(engine::DateTime::Parse("2024-02-29T08:30:00"), (engine::DateTime{2024, 2, 29, 8, 30, 0}));
    EXPECT_EQ(engine::DateTime::Parse("2026-12-24"), (engine::DateTime{2026, 12, 24, 0, 0, 0}));
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-12-24T24:00:00", "yesterday", "2026-1-1", ""}) {
        EXPECT_FALSE(engine::DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ((engine::DateTime{2026, 12, 23}).DayOfWeek(), 3);  // a Wednesday
}

TEST(Random, RangesHonourTheirBounds) {
    engine::Random rng(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.Range(5, 8);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7}));
    EXPECT_EQ(rng.Range(3, 3), 3);
    EXPECT_EQ(rng.Range(4, 2), 4);
    for (int i = 0; i < 2000; ++i) {
        const float f = rng.Range(4.0f, 4.5f);
        ASSERT_GE(f, 4.0f);
        ASSERT_LE(f, 4.5f);
    }
    engine::Random a(7), b(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "a seed fixes the sequence";
}

TEST(FrameTimeTest, LongStallsAreClamped) {
    engine::FrameTime t;
    t.timeScale = 0.5f;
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
    EXPECT_EQ(panel->Transform().LocalPosition(), (engine::Vec2{530, 940}));
    EXPECT_EQ(panel->Transform().LocalRect(), (engine::Rect{-200, -100, 200, 100}));

    auto* fill = world.Create("Fill", canvas);
    fill->Transform().StretchToParent();
    fill->Transform().sizeDelta = {-40, -40};
    EXPECT_EQ(fill->Transform().Size(), (engine::Vec2{1040, 1880}));

    canvas->Transform().localScale = {0.5f, 0.5f, 1};
    panel->Transform().SetPosition({0, 0});
    EXPECT_NEAR(panel->Transform().Position().x, 0, 1e-3);
    EXPECT_TRUE(panel->Transform().ContainsWorldPoint({-50, -25}));
    EXPECT_FALSE(panel->Transform().ContainsWorldPoint({10, 10}));
}
