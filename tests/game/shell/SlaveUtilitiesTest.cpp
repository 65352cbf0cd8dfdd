/*
 * Tests three static helpers: the date stamp, the delayed callback and the filter tint. Each test
 * drives the world state its helper reads, namely the engine calendar, the scaled clock or the
 * colour table in DataCenter, and then checks the returned text, the call count or the image.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/data/Slave.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(SlaveDateTime, FormatsTheCalendarAsDayMonthYearHourMinuteSecond) {
    // Single-digit fields show the zero padding: 4 March 2027, 05:06:07 becomes 04 03 2027 05 06
    // 07 without separators.
    testing_support::TestWorld world(engine::DateTime{2027, 3, 4, 5, 6, 7});
    EXPECT_EQ(Slave::GetDateTime(), "04032027050607");
    world.Engine().Calendar().Set(engine::DateTime{1999, 12, 31, 23, 59, 58});
    EXPECT_EQ(Slave::GetDateTime(), "31121999235958");
}

TEST(SlaveDelayToCallCallback, FollowsTheTweenClockAndToleratesNoCallback) {
    testing_support::TestWorld world;
    int calls = 0;
    Slave::DelayToCallCallback(0.5f, [&] { ++calls; });
    // This empty callback falls due at 0.2 s, inside the first advance, so its expiry is exercised
    // too.
    Slave::DelayToCallCallback(0.2f, nullptr);
    world.Advance(0.45);
    EXPECT_EQ(calls, 0);
    // The total is now 0.55 s, just past the 0.5 s delay; at 0.45 s it had not yet run out.
    world.Advance(0.1);
    EXPECT_EQ(calls, 1);

    // Scaled time: a time scale of 0 holds the call back.
    world.Engine().SetTimeScale(0);
    Slave::DelayToCallCallback(0.1f, [&] { ++calls; });
    world.Advance(1);
    EXPECT_EQ(calls, 1);
    world.Engine().SetTimeScale(1);
    // The second spent at scale 0 used up none of the 0.1 s delay, so 0.15 s of running time is
    // enough to finish it.
    world.Advance(0.15);
    EXPECT_EQ(calls, 2);
}

TEST(SlaveFilterImage, NoneHidesAndAColourTintsWithTheGivenAlpha) {
    testing_support::TestWorld world;
    world.Provide<DataCenter>("DataCenter");
    DataCenter* data = DataCenter::Instance();
    ASSERT_NE(data, nullptr);
    // The filter value serves as the index into this table: Green reads entry 1 and Red entry 4.
    data->ListColorFilter = {engine::Color::White(),
                             {0.1f, 0.8f, 0.2f, 1},
                             {1, 1, 0, 1},
                             {0.5f, 0, 0.5f, 1},
                             {1, 0, 0, 1}};
    auto* filter = world.Create("Filter")->AddComponent<engine::Image>();

    Slave::ChangeFilterImageColor(filter, FilterColor::Green, 0.35f * 0.5f);
    EXPECT_TRUE(filter->GetGameObject()->ActiveSelf());
    // The alpha is the argument, 0.35 * 0.5 = 0.175, and not the 1 stored in the table entry.
    EXPECT_EQ(filter->color, (engine::Color{0.1f, 0.8f, 0.2f, 0.35f * 0.5f}));

    Slave::ChangeFilterImageColor(filter, FilterColor::None, 0.2f);
    EXPECT_FALSE(filter->GetGameObject()->ActiveSelf());

    // A colour the table lacks is logged and leaves the tint alone.
    data->ListColorFilter.resize(2);
    filter->color = engine::Color::White();
    Slave::ChangeFilterImageColor(filter, FilterColor::Red, 0.3f);
    EXPECT_EQ(filter->color, engine::Color::White());
    // Only entries 0 and 1 remain after the resize, so Red's index 4 is out of range.
    EXPECT_TRUE(world.Logs().Contains("no entry 4"));
}

}  // namespace
