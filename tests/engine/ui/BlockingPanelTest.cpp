/*
 * Checks that a shown BlockingPanel swallows taps, drags, wheel turns and taps by name across two
 * canvases, and that hiding it lets input through again. Each test builds its own world with
 * counting buttons, feeds pointer events through that world's EventSystem and runs frames so that
 * they take effect. The second test shows the panel while a press is already held, where the
 * release must not count as a click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/BlockingPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/UiTestHelpers.h"

using engine::BlockingPanel;
using testing_support::Events;
using testing_support::MakeButton;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

TEST(BlockingPanel, SwallowsEveryPointerEventWhileShown) {
    TestWorld world;
    engine::EventSystem& events = Events(world);
    engine::Canvas* canvas = MakeCanvas("Canvas", 0, 540, 960);  // a half-size window
    engine::Canvas* popups = MakeCanvas("Popups", 100, 540, 960);
    int clicks = 0, popupClicks = 0;
    MakeButton(&canvas->Object(), "OnClickBattle", {-300, 0}, {200, 200}, &clicks);
    MakeButton(&popups->Object(), "OnClickYes", {300, 700}, {200, 200}, &popupClicks);
    engine::ScrollView list =
        engine::CreateScrollView(&canvas->Object(), "List", {0, -500}, {600, 600});
    // Content 3000 units tall in a list of 600 leaves room to scroll, so the zero offset checked
    // later really shows that the drag and the wheel were blocked.
    list.content->Transform().sizeDelta.y = 3000;
    BlockingPanel* panel = BlockingPanel::Create();
    EXPECT_FALSE(panel->IsShown());

    panel->Show();
    world.Frames(1);
    EXPECT_TRUE(panel->IsShown());
    // Fitted like the others: it covers the whole half-size window, corners included.
    for (engine::Vec2 pixel : {engine::Vec2{0, 0}, {539, 959}, {120, 480}, {420, 130}}) {
        // The last two pixels are the button centres: at scale 0.5, canvas point (300, 700) is x
        // 270 + 150 = 420 and y 480 - 350 = 130.
        const engine::RaycastHit hit = events.Raycast(pixel);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.object, &panel->Object());
    }
    testing_support::TapPixel(world, canvas->CanvasToScreen({-300, 0}));
    testing_support::TapPixel(world, popups->CanvasToScreen({300, 700}));
    testing_support::DragPixels(world, canvas->CanvasToScreen({0, -600}),
                                canvas->CanvasToScreen({0, -300}), 5);
    events.PointerMove(canvas->CanvasToScreen({0, -500}));
    events.Wheel(-3);
    world.Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(popupClicks, 0);
    EXPECT_EQ(list.content->Transform().anchoredPosition.y, 0);
    std::vector<engine::Tappable> tappables;
    events.CollectTappables(tappables);
    EXPECT_TRUE(tappables.empty());
    EXPECT_FALSE(events.TapByName("OnClickBattle"));

    panel->Hide();
    testing_support::TapPixel(world, canvas->CanvasToScreen({-300, 0}));
    EXPECT_EQ(clicks, 1);
    events.CollectTappables(tappables);
    EXPECT_EQ(tappables.size(), 2u);
}

TEST(BlockingPanel, APressStartedBeforeTheBlockGetsNoClick) {
    TestWorld world;
    engine::EventSystem& events = Events(world);
    engine::Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(&canvas->Object(), "OnClickBattle", {0, 0}, {200, 200}, &clicks);
    BlockingPanel* panel = BlockingPanel::Create();
    events.PointerDown({540, 960});
    world.Frames(1);
    panel->Show();  // a transition starts while the finger is down
    // The frame above has already given the press to the button, so only the release meets the
    // panel.
    events.PointerUp({540, 960});
    world.Frames(1);
    EXPECT_EQ(clicks, 0);
}
