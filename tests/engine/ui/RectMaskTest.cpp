/*
 * Checks by pixel that a RectMask cuts the drawing of its children to its rectangle, and by
 * raycast that pointer hits are cut the same way. Boxes sit on a 200x200 frame where canvas point
 * (x, y) is pixel (100 + x, 100 - y). The content is larger than the mask, so a black pixel inside
 * the content's area means it was clipped there.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/HeadlessUi.h"

using engine::Color;
using engine::Image;
using engine::RectMask;
using testing_support::HeadlessUi;
using testing_support::Near;
using testing_support::PixelAt;

TEST(RectMask, ClipsChildrenToItsRectangleButNotItselfOrSiblings) {
    HeadlessUi ui;
    auto* viewport = ui.Box("Viewport", {0, 0}, {100, 40});
    viewport->AddComponent<RectMask>();
    auto* own = viewport->AddComponent<Image>();
    own->color = Color(0, 0, 1, 1);
    auto* content = ui.Box("Content", {0, 0}, {180, 180}, viewport)->AddComponent<Image>();
    content->color = Color(1, 0, 0, 1);
    // Centred on pixel (100, 20), well outside the viewport, and created after it, so a clip left
    // switched on would hide it.
    auto* sibling = ui.Box("After", {0, 80}, {20, 20})->AddComponent<Image>();
    sibling->color = Color(0, 1, 0, 1);
    const auto frame = ui.Frame();
    // Viewport: pixels 50..150 x 80..120.
    EXPECT_TRUE(Near(PixelAt(frame, 100, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 52, 82), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 70), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 30, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 20), {0, 255, 0, 255}))
        << "the clip ends with the mask's tree";
}

TEST(RectMask, NestedMasksIntersectAndDisabledMasksDoNotClip) {
    HeadlessUi ui;
    auto* outer = ui.Box("Outer", {-20, 0}, {100, 100});
    outer->AddComponent<RectMask>();
    // Its position is relative to the outer box, so its centre is at canvas x -20 + 40 = 20, pixel
    // 120.
    auto* inner = ui.Box("Inner", {40, 0}, {100, 20}, outer);
    auto* innerMask = inner->AddComponent<RectMask>();
    auto* content = ui.Box("Content", {0, 0}, {200, 200}, inner)->AddComponent<Image>();
    content->color = Color(1, 1, 1, 1);
    // Outer: x 30..130; inner: x 70..170, y 90..110; both: x 70..130.
    auto frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 100, 100), {255, 255, 255, 255}));
    // Inside the inner mask only; the next point is inside the outer one only, and the last is
    // outside the inner mask's height.
    EXPECT_TRUE(Near(PixelAt(frame, 140, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 60, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 100, 60), {0, 0, 0, 255}));
    innerMask->SetEnabled(false);
    frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 100, 60), {255, 255, 255, 255}));
    // The outer mask ends at x 130 and still clips after the inner one is disabled.
    EXPECT_TRUE(Near(PixelAt(frame, 140, 100), {0, 0, 0, 255}));
}

TEST(RectMask, RotatedMaskClipsToItsBoundingBox) {
    HeadlessUi ui;
    auto* viewport = ui.Box("Viewport", {0, 0}, {40, 40});
    viewport->Transform().localRotation = 45;
    viewport->AddComponent<RectMask>();
    auto* content = ui.Box("Content", {0, 0}, {200, 200}, viewport)->AddComponent<Image>();
    content->color = Color(1, 1, 1, 1);
    const auto frame = ui.Frame();
    // A 40-unit square turned 45 degrees spans about 56.6 units: pixels 72..128.
    EXPECT_TRUE(Near(PixelAt(frame, 74, 100), {255, 255, 255, 255}));
    // This corner is outside the turned square, as 26 + 26 is more than its half diagonal of about
    // 28, but inside its bounding box.
    EXPECT_TRUE(Near(PixelAt(frame, 126, 126), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 68, 100), {0, 0, 0, 255}));
}

TEST(RectMask, PointerEventsDoNotReachWhatItHides) {
    HeadlessUi ui;
    auto* viewport = ui.Box("Viewport", {0, 0}, {100, 40});
    viewport->AddComponent<RectMask>();
    // A list row half inside the viewport (canvas y 0..40 of a viewport spanning -20..20).
    auto* row = ui.Box("Row", {0, 20}, {100, 40}, viewport);
    row->AddComponent<Image>();
    // Pixel y 95 is canvas y 5, inside both row and viewport. Pixel y 75 is canvas y 25, still on
    // the row but above the viewport's top at 20.
    EXPECT_EQ(ui.events->Raycast({100, 95}).object, row) << "the visible half";
    EXPECT_EQ(ui.events->Raycast({100, 75}).object, nullptr) << "the clipped half";
}
