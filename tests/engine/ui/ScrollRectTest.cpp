/*
 * Exercises scrolling through simulated pointer and wheel input: dragging, coasting after a
 * release, the behaviour at the ends, normalized positions, and how a list shares presses and
 * clipping with the buttons in it. ListFixture builds a world, a canvas and one vertical list, and
 * the tests read the result from the content's anchored position. Input only queues up work in
 * some cases, so tests step the world by frames before they look at motion. Expected numbers
 * follow from 3000 units of content in an 800-unit view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/UiTestHelpers.h"

using engine::GameObject;
using engine::ScrollRect;
using engine::Vec2;
using testing_support::DragPixels;
using testing_support::Events;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

namespace {

// A vertical list 600 x 800 at the canvas centre with 3000 units of content: the content's y
// runs from 0 (top shown) to 2200 (bottom shown). One pixel is one canvas unit.
struct ListFixture {
    // The members are initialised in this order, and each needs the ones above it: scroll refers
    // into view, and view hangs under canvas. Keep world first, which also makes it the last to be
    // destroyed.
    TestWorld world;
    engine::EventSystem& events = Events(world);
    engine::Canvas* canvas = MakeCanvas();
    engine::ScrollView view =
        engine::CreateScrollView(&canvas->Object(), "List", {0, 0}, {600, 800});
    ScrollRect& scroll = *view.scroll;

    // This leaves 3000 - 800 = 2200 units of travel.
    ListFixture() { view.content->Transform().sizeDelta.y = 3000; }
    float Y() const { return view.content->Transform().anchoredPosition.y; }
    void SetY(float y) { view.content->Transform().anchoredPosition.y = y; }
    // Canvas point to pixel.
    static Vec2 Px(float x, float y) { return {540 + x, 960 - y}; }
};

}  // namespace

TEST(ScrollRect, DragMovesTheContentWithThePointer) {
    ListFixture f;
    // The pointer rises from -200 to 100, so the content follows by 300. The 30 pixels sideways
    // must have no effect. The final false keeps the pointer down, so the drag is still going on
    // when it is checked.
    DragPixels(f.world, ListFixture::Px(0, -200), ListFixture::Px(30, 100), 6, false);
    EXPECT_TRUE(f.scroll.IsDragging());
    EXPECT_FLOAT_EQ(f.Y(), 300);
    EXPECT_FLOAT_EQ(f.view.content->Transform().anchoredPosition.x, 0) << "vertical only";
    f.events.PointerUp(ListFixture::Px(30, 100));
    f.world.Frames(1);
    EXPECT_FALSE(f.scroll.IsDragging());
}

TEST(ScrollRect, InertiaDecaysAtTheDecelerationRateAndStops) {
    ListFixture f;
    // 40 units a frame upwards, then let go.
    DragPixels(f.world, ListFixture::Px(0, -300), ListFixture::Px(0, 100), 10);
    // 40 units a frame at 60 frames a second is 2400 units a second. The check asks only for more
    // than 1000, as the rest of the test is relative to v0.
    const float v0 = f.scroll.Velocity().y;
    ASSERT_GT(v0, 1000);
    const float y0 = f.Y();

    std::vector<float> steps;
    float last = y0;
    // 60 frames make up the one second after which the speed is compared with v0.
    for (int i = 0; i < 60; ++i) {
        f.world.Frames(1);
        steps.push_back(f.Y() - last);
        last = f.Y();
    }
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0);
        EXPECT_LT(steps[i], steps[i - 1]) << "each frame coasts less than the one before";
    }
    EXPECT_NEAR(f.scroll.Velocity().y / v0, 0.135f, 0.01f) << "one second of coasting";

    f.world.Advance(5);
    // Decay by a constant factor alone never reaches zero, so an exact 0 means that the list cuts
    // off a very slow coast.
    EXPECT_EQ(f.scroll.Velocity().y, 0);
    // Speed falling to 0.135 of itself each second covers v0 / 2.0 in all. With v0 near 2400 that
    // is about 1200 units, which from about 400 stays short of the end at 2200, so the end doesn't
    // disturb the sum.
    const float rest = f.Y();
    f.world.Advance(1);
    EXPECT_EQ(f.Y(), rest);
    // It travelled about v0 / ln(1 / 0.135) after the release.
    EXPECT_NEAR(rest - y0, v0 / std::log(1 / 0.135f), 30);
}

TEST(ScrollRect, WithoutInertiaTheContentStopsOnRelease) {
    ListFixture f;
    f.scroll.inertia = false;
    DragPixels(f.world, ListFixture::Px(0, -300), ListFixture::Px(0, 100), 10);
    // Read after the release, so any movement in the next 10 frames is coasting.
    const float y = f.Y();
    f.world.Frames(10);
    EXPECT_EQ(f.Y(), y);
}

TEST(ScrollRect, ElasticPullGivesWayAndSpringsBack) {
    for (bool atBottom : {false, true}) {
        ListFixture f;
        if (atBottom) {
            f.SetY(2200);
        }
        const float end = atBottom ? 2200 : 0;
        // At the top the pointer goes down and would take the content to -300; at the bottom it
        // goes up and would take it to 2500.
        const float pull = atBottom ? 300 : -300;  // past the end by 300 pixels of pointer
        DragPixels(f.world, ListFixture::Px(0, 0), ListFixture::Px(0, pull), 6, false);
        // Signed distance past the end: negative at the top, positive at the bottom.
        const float stretched = f.Y() - end;
        EXPECT_GT(std::abs(stretched), 50) << atBottom;
        EXPECT_LT(std::abs(stretched), 250) << "the rubber band gives less than the pointer moved";
        f.events.PointerUp(ListFixture::Px(0, pull));
        // One second for the way back. Overshooting means rising above 0 at the top and falling
        // below 2200 at the bottom, so the two cases are checked in opposite directions.
        for (int i = 0; i < 60; ++i) {
            f.world.Frames(1);
            // Never overshoots the end on the way back.
            if (atBottom) {
                EXPECT_GE(f.Y(), end - 0.01f);
            } else {
                EXPECT_LE(f.Y(), end + 0.01f);
            }
        }
        EXPECT_NEAR(f.Y(), end, 0.5f) << atBottom;
        EXPECT_EQ(f.scroll.Velocity().y, 0);
    }
}

TEST(ScrollRect, ClampedNeverLeavesTheEnds) {
    ListFixture f;
    f.scroll.movementType = ScrollRect::MovementType::Clamped;
    DragPixels(f.world, ListFixture::Px(0, 0), ListFixture::Px(0, -300), 6);
    // Exact, even right after the release: a clamped list must not give way at all, so there is
    // nothing to spring back.
    EXPECT_EQ(f.Y(), 0);
    // A fling towards the bottom stops dead at the end.
    DragPixels(f.world, ListFixture::Px(0, -350), ListFixture::Px(0, 350), 5);
    // The fling covers 700 units in 5 steps, about 8400 units a second. Coasting freely it would
    // go some 4200 further, but only 1500 are left.
    f.world.Advance(3);
    EXPECT_FLOAT_EQ(f.Y(), 2200);
    EXPECT_EQ(f.scroll.Velocity().y, 0);
}

TEST(ScrollRect, WheelScrollsBySensitivityWithinTheEnds) {
    ListFixture f;
    f.scroll.scrollSensitivity = 100;
    // Wheel takes no position, so the pointer is first put over the list.
    f.events.PointerMove(ListFixture::Px(0, 0));
    // The rows build on each other: each starts where the last one ended. From 200, a wheel of 5
    // would give -300 and stops at 0; from there -30 would give 3000 and stops at 2200.
    const struct {
        float wheel, expectedY;
    } steps[] = {
        {-1, 100},              // towards the user: further down the list
        {-3, 400},   {2, 200},  // away: back towards the top
        {5, 0},                 // stops at the top
        {-30, 2200},
    };
    for (const auto& s : steps) {
        f.events.Wheel(s.wheel);
        f.world.Frames(1);
        EXPECT_FLOAT_EQ(f.Y(), s.expectedY) << s.wheel;
    }
    f.world.Frames(30);
    EXPECT_FLOAT_EQ(f.Y(), 2200) << "the wheel leaves nothing to spring back from";
}

TEST(ScrollRect, NormalizedPositionBothWays) {
    ListFixture f;
    // The normalized value is 1 - y / 2200, so it runs against y: 550 gives 0.75.
    const struct { float y, normalized; } table[] = {{0, 1}, {2200, 0}, {1100, 0.5f}, {550, 0.75f}};
    for (const auto& row : table) {
        f.SetY(row.y);
        EXPECT_FLOAT_EQ(f.scroll.NormalizedPosition().y, row.normalized) << row.y;
        // Moves the content well away first, so the setter has to place it and can't pass because
        // it was already there.
        f.SetY(-999);
        f.scroll.SetVerticalNormalizedPosition(row.normalized);
        EXPECT_NEAR(f.Y(), row.y, 0.01f) << row.normalized;
    }
    // A list shorter than its view cannot move and reads as its top.
    f.view.content->Transform().sizeDelta.y = 500;
    f.SetY(0);
    EXPECT_EQ(f.scroll.NormalizedPosition().y, 1);
    // Asks for the bottom, but 500 units of content in an 800-unit view have no travel, so y stays
    // 0.
    f.scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(f.Y(), 0, 0.01f);

    // Horizontal views count from their left end.
    engine::ScrollView row =
        engine::CreateScrollView(&f.canvas->Object(), "Tabs", {0, 600}, {1000, 200}, false);
    // 3000 - 1000 leaves 2000 units of travel. Half of it is -1000, negative because the content
    // moves left to show its right part.
    row.content->Transform().sizeDelta.x = 3000;
    row.scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(row.content->Transform().anchoredPosition.x, -1000, 0.01f);
    EXPECT_NEAR(row.scroll->HorizontalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST(ScrollRect, ValueChangedFiresOnlyWhenTheContentMoves) {
    ListFixture f;
    std::vector<Vec2> values;
    f.scroll.onValueChanged.Add([&](Vec2 v) { values.push_back(v); });
    f.world.Frames(3);
    // Drops whatever the first frames reported while the list settled, so only later reports
    // count.
    values.clear();
    f.world.Frames(3);
    EXPECT_TRUE(values.empty());
    f.scroll.SetVerticalNormalizedPosition(0.5f);
    // Two frames but one report: the second frame finds the content where the first left it.
    f.world.Frames(2);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0].y, 0.5f);
}

TEST(ScrollRect, DraggingOverAButtonScrollsAndSuppressesItsClick) {
    ListFixture f;
    int clicks = 0, ups = 0;
    engine::Button* row = testing_support::MakeButton(f.view.content, "ItemLeaderboard3", {0, -350},
                                                      {500, 100}, &clicks);
    // 350 below the content's top: canvas y 50, still inside the clipped view after the drag.
    row->Transform().SetAnchor({0.5f, 1});
    row->onPointerUp.Add([&] { ++ups; });
    // The row is pressed at its centre and follows the drag up by 150 to about canvas y 200, below
    // the view's top edge at 400.
    DragPixels(f.world, ListFixture::Px(0, 50), ListFixture::Px(0, 200), 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1) << "the pressed row is released when the list takes the drag";
    EXPECT_GT(f.Y(), 100);

    // A still tap on the row clicks it and stops the coasting list under the finger.
    f.scroll.SetVelocity({0, 800});
    const float y = f.Y();
    // The row has moved with the content, so its pixel is worked out afresh.
    const Vec2 rowPixel = engine::EventSystem::WorldToPixel(*f.canvas, row->Transform().Position());
    f.events.TapAt(rowPixel);
    f.world.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.scroll.Velocity().y, 0);
    // At 800 units a second a single frame would move the list by about 13 units, far more than
    // this tolerance.
    EXPECT_NEAR(f.Y(), y, 0.001f);
}

TEST(ScrollRect, ContentOutsideTheViewportIsNeitherHitNorTappable) {
    ListFixture f;
    int clicks = 0;
    engine::Button* row =
        testing_support::MakeButton(f.view.content, "ItemGallery0", {0, 0}, {500, 100}, &clicks);
    row->Transform().SetAnchor({0.5f, 1});
    row->Transform().anchoredPosition.y = 20;  // 370..470: sticks out above the view's top (400)
    // The point is within the button but above the view's top edge, so only the clipping can make
    // it miss.
    EXPECT_EQ(f.events.Raycast(ListFixture::Px(0, 430)).object, nullptr)
        << "the part outside the view is clipped away";
    EXPECT_EQ(f.events.Raycast(ListFixture::Px(0, 380)).object, &row->Object());
    EXPECT_NE(f.events.FindTappable("ItemGallery0"), nullptr) << "its lower part shows";

    row->Transform().anchoredPosition.y = 200;  // 550..650: wholly above the view, on screen
    EXPECT_EQ(f.events.FindTappable("ItemGallery0"), nullptr);
    // Aims at the middle of the button, which is still on the screen, so it is the view that keeps
    // the tap from it.
    testing_support::TapPixel(f.world, ListFixture::Px(0, 600));
    EXPECT_EQ(clicks, 0);
}
