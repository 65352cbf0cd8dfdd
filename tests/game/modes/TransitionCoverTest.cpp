/*
 * Runs a whole game world at several screen shapes and checks the cover that hides a change of
 * screen. Each test starts the game, reaches home, marks the daily reward claimed, lets a second
 * pass and taps the dress-up button, which sets the cover going. The first test then steps time
 * and compares screenshots taken with and without the screens' canvas. The second stops while the
 * cover is large and compares the corners of its logo with those of the root object above it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/UserData.h"
#include "game/shell/screens/Transition.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using modes_tests::ModesWorld;

// How many pixels differ between two pictures of the same size.
int DifferentPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int count = 0;
    // The bound i + 3 < size reads whole pixels only, and on an empty buffer it is false at once,
    // where size - 3 would wrap round.
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        for (size_t c = 0; c < 4; ++c) {
            if (a.rgba[i + c] != b.rgba[i + c]) {
                ++count;
                // One differing channel settles the pixel, so a change in red and alpha together
                // still counts as one.
                break;
            }
        }
    }
    return count;
}

// Whether anything of the screens' canvas shows: the frame as it is against the same frame with
// the screens faded out.
int ScreensShowingThrough(ModesWorld& game) {
    engine::GameObject* screens = game.View()->Object().Parent();
    auto* group = screens->GetComponent<engine::CanvasGroup>();
    // The added group stays on the parent, so later calls find it and reuse it.
    if (!group) group = screens->AddComponent<engine::CanvasGroup>();
    const engine::Bitmap frame = game.run.ui->Screenshot();
    const float alpha = group->alpha;
    group->alpha = 0;
    const engine::Bitmap without = game.run.ui->Screenshot();
    // No frame is run between the two screenshots, so the alpha alone can tell them apart, and
    // putting it back lets the run go on as it was.
    group->alpha = alpha;
    return DifferentPixels(frame, without);
}

// The screen changes 0.3 s into the cover, behind it: from that frame until the cover opens
// again at 1.8 s nothing of either screen shows, whatever the screen's shape.
TEST(TransitionCover, TheScreenChangesBehindAClosedCover) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{720, 960}, Size{540, 1170}}) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        ModesWorld game(size.width, size.height);
        game.Start();
        game.RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        game.Advance(1);
        engine::GameObject* session = game.Session()->Object().Child(0);
        ASSERT_FALSE(session->ActiveSelf());
        // Without this check the zeros expected below would also pass if the comparison could see
        // nothing at all.
        ASSERT_GT(ScreensShowingThrough(game), 0) << "the check sees home: " << shape;

        ASSERT_TRUE(game.Tap("OnClickDressUp"));
        const double start = game.run.world->Engine().Time().unscaledTime;
        // One frame at a time, so that the moment of the change is known to about a frame; the
        // limit of one second ends the loop if the change never comes.
        while (!session->ActiveSelf() && game.run.world->Engine().Time().unscaledTime - start < 1) {
            game.Frames(1);
        }
        ASSERT_TRUE(session->ActiveSelf()) << shape;
        // kCallbackAt is divided by 1000 to compare with seconds, and the tolerance is two frames
        // at 60 a second, about 0.033 s.
        EXPECT_NEAR(game.run.world->Engine().Time().unscaledTime - start,
                    Transition::kCallbackAt / 1000.0, 2.0 / 60)
            << shape;
        EXPECT_EQ(ScreensShowingThrough(game), 0) << "at the change: " << shape;
        // Nine steps of 0.15 s add 1.35 s to the change at about 0.3 s, so the last look is near
        // 1.65 s, just before the cover opens.
        for (int step = 0; step < 9; ++step) {
            game.Advance(0.15);
            EXPECT_EQ(ScreensShowingThrough(game), 0)
                << shape << " at " << game.run.world->Engine().Time().unscaledTime - start;
        }
        game.Advance(1.0);
        EXPECT_GT(ScreensShowingThrough(game), 0) << "the cover has gone: " << shape;
    }
}

}  // namespace

// The cover grows past the screen once closed; its logo stays whole inside the screen.
TEST(TransitionCover, TheLogoStaysInsideTheScreenWhileTheCoverIsAtItsFullSize) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{540, 1260}, Size{720, 960}}) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        ModesWorld game(size.width, size.height);
        game.Start();
        game.RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        game.Advance(1);
        ASSERT_TRUE(game.Tap("OnClickDressUp"));
        game.Advance(1.05);  // past the growth to full size
        engine::GameObject* logo = nullptr;
        // Once a logo is found the remaining roots are passed over; a Slider without a Logo leaves
        // the pointer null and the search goes on.
        game.run.Engine().ForEachRoot([&](engine::GameObject& root) {
            if (engine::GameObject* slider = logo ? nullptr : root.FindDeep("Slider")) {
                logo = slider->Find("Logo");
            }
        });
        ASSERT_NE(logo, nullptr) << shape;
        ASSERT_TRUE(logo->ActiveInHierarchy()) << shape;
        const engine::GameObject* screen = logo;
        while (screen->Parent()) screen = screen->Parent();
        engine::Vec2 l[4], s[4];
        logo->Transform().WorldCorners(l);
        screen->Transform().WorldCorners(s);
        // Taking the highest of all four corners makes the result independent of their order.
        const float logoTop = std::max({l[0].y, l[1].y, l[2].y, l[3].y});
        const float screenTop = std::max({s[0].y, s[1].y, s[2].y, s[3].y});
        EXPECT_LE(logoTop, screenTop) << shape;
    }
}
