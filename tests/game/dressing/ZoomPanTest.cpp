/*
 * Exercises the zoom and pan arithmetic on plain ZoomPan values, with no scene or input. Each case
 * of the first test acts on a fresh view and must end with the expected scale, the focus still
 * near enough to the middle and the picture covering the view. The other tests check that zooming
 * holds the spot under the pointer and that a reset undoes everything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "game/dressing/ZoomPan.h"

namespace {

using engine::Vec2;

// A portrait view with the couple's centre a little below the middle, as in the session.
ZoomPan SessionView() {
    ZoomPan z;
    z.halfView = {540, 960};
    z.focus = {0, -180};
    return z;
}

bool FocusInView(const ZoomPan& z) {
    // Shown points are measured from the middle of the view, so their absolute values compare
    // directly with the half extents. The small margin absorbs float rounding.
    const Vec2 shown = z.Show(z.focus);
    return std::fabs(shown.x) <= z.halfView.x * ZoomPan::kKeepInside + 1e-3f &&
           std::fabs(shown.y) <= z.halfView.y * ZoomPan::kKeepInside + 1e-3f;
}

TEST(ZoomPan, StaysWithinItsBoundsWhateverThePlayerDoes) {
    struct Case {
        const char* what;
        std::function<void(ZoomPan&)> act;
        float scale;
    };
    const Case cases[] = {
        {"a big zoom stops at the largest scale",
         [](ZoomPan& z) {
             z.ZoomAt(50, {0, 0});
         },
         ZoomPan::kMaxScale},
        {"zooming out below the whole view stops at 1",
         [](ZoomPan& z) {
             z.ZoomAt(0.01f, {0, 0});
         },
         1},
        {"notch by notch to the limit",
         [](ZoomPan& z) {
             // Unlimited, thirty notches would multiply to about 237; the off-centre pointer also
             // tries to shift the picture at every notch.
             for (int i = 0; i < 30; ++i) z.ZoomAt(1.2f, {300, 700});
         },
         ZoomPan::kMaxScale},
        {"in and out again",
         [](ZoomPan& z) {
             // Factors multiply, so 2 and then 0.5 end at 1. The pointers differ, yet no shift may
             // remain.
             z.ZoomAt(2, {200, 400});
             z.ZoomAt(0.5f, {-300, -100});
         },
         1},
        {"a pan at the whole view",
         [](ZoomPan& z) {
             z.Pan({400, -900});
         },
         1},
        {"zoomed in a corner, then dragged far away",
         [](ZoomPan& z) {
             z.ZoomAt(3, {530, 950});
             z.Pan({5000, 5000});
         },
         3},
        {"dragged far the other way",
         [](ZoomPan& z) {
             z.ZoomAt(2.5f, {0, 0});
             z.Pan({-5000, -5000});
         },
         2.5f},
        {"a factor that is no number changes nothing",
         [](ZoomPan& z) {
             z.ZoomAt(std::numeric_limits<float>::quiet_NaN(), {0, 0});
         },
         1},
        {"a pan that is no number changes nothing",
         [](ZoomPan& z) {
             z.ZoomAt(2, {0, 0});
             // One infinite component is enough to refuse the whole pan; if it reached the offset,
             // the bounds below would fail.
             z.Pan({std::numeric_limits<float>::infinity(), 0});
         },
         2},
    };
    for (const Case& c : cases) {
        ZoomPan z = SessionView();
        c.act(z);
        EXPECT_FLOAT_EQ(z.scale, c.scale) << c.what;
        EXPECT_TRUE(FocusInView(z)) << c.what << ": the couple's centre is shown at "
                                    << z.Show(z.focus).x << ", " << z.Show(z.focus).y;
        // The zoomed picture still covers the whole view: no empty edge shows.
        const Vec2 spare = z.halfView * (z.scale - 1);
        // The spare is how far the enlarged picture reaches past each edge: at scale 2 it is 540
        // by 960, at scale 1 nothing, which is why the whole view cannot be panned.
        EXPECT_LE(std::fabs(z.offset.x), spare.x + 1e-3f) << c.what;
        EXPECT_LE(std::fabs(z.offset.y), spare.y + 1e-3f) << c.what;
    }
}

TEST(ZoomPan, TheSpotUnderThePointerStaysUnderIt) {
    ZoomPan z = SessionView();
    const Vec2 pointer{120, -300};
    // Doubling about the middle would move (120, -300) to (240, -600), so the offset must be
    // (-120, 300). That is well within the spare, so the edge limit does not disturb the result.
    z.ZoomAt(2, pointer);
    // The picture point that was under the pointer at scale 1 is the pointer itself.
    EXPECT_NEAR(z.Show(pointer).x, pointer.x, 1e-3f);
    EXPECT_NEAR(z.Show(pointer).y, pointer.y, 1e-3f);
}

TEST(ZoomPan, AResetIsTheWholeViewAgain) {
    ZoomPan z = SessionView();
    z.ZoomAt(2.4f, {100, 100});
    z.Pan({50, -80});
    // Makes sure there is something to undo, or the reset would pass without doing anything.
    ASSERT_FALSE(z.IsReset());
    z.Reset();
    EXPECT_TRUE(z.IsReset());
    EXPECT_EQ(z.Show({10, 20}), (Vec2{10, 20}));
}

}  // namespace
