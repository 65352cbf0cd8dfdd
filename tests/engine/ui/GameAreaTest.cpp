/*
 * Checks the game area, the part of the output that canvases may use when the window's shape is
 * outside the allowed aspect range. The tests set the narrowest and widest width-to-height ratio,
 * run a frame so that the area is applied, and then look at layout, taps, drawn pixels and resize
 * notices. They use a headless renderer, so no window is needed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenResizeHandler.h"
#include "tests/engine/ui/HeadlessUi.h"

namespace {

using testing_support::HeadlessUi;
using testing_support::Near;
using testing_support::PixelAt;

class CountsResizes : public engine::Component, public engine::IScreenResizeHandler {
  public:
    void OnScreenResized() override { ++resizes; }
    int resizes = 0;
};

TEST(GameArea, KeepsTheCanvasesWithinTheAspectBoundsCentredInTheOutput) {
    struct Case {
        int width, height;
        engine::Rect area;
    };
    // At 400x300 the width is limited to 300 * 3/4 = 225, and the margin of 87.5 becomes 87. At
    // 180x600 the height is limited to 180 * 21/9 = 420, leaving 90 above and below.
    const Case cases[] = {
        {400, 300, {87, 0, 225, 300}},  // wider than 3:4: full height, centred
        {300, 400, {0, 0, 300, 400}},   // exactly 3:4
        {200, 400, {0, 0, 200, 400}},   // 1:2, inside the bounds
        {180, 600, {0, 90, 180, 420}},  // taller than 9:21: full width, centred
    };
    for (const Case& c : cases) {
        HeadlessUi ui(c.width, c.height);
        ui.ui->SetGameAspect(9.0f / 21.0f, 3.0f / 4.0f);
        ui.world->Frames(1);
        EXPECT_EQ(ui.ui->GameArea(), c.area) << c.width << "x" << c.height;
        EXPECT_EQ(ui.canvas->OutputArea(), c.area) << c.width << "x" << c.height;
    }
}

TEST(GameArea, ATapBesideTheGameDoesNothingAndOneInsideLandsOnTheCanvas) {
    HeadlessUi ui(400, 300);
    ui.ui->SetGameAspect(9.0f / 21.0f, 3.0f / 4.0f);
    ui.world->Frames(1);
    // A button over the whole canvas and beyond it.
    engine::GameObject* box = ui.Box("Everything", {0, 0}, {2000, 2000});
    box->AddComponent<engine::Image>();
    int clicks = 0;
    box->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
    // The area covers x from 87 to 312, so 40 and 380 fall in the side margins although the button
    // extends beyond them.
    ui.TapAt({40, 150});
    ui.TapAt({380, 150});
    EXPECT_EQ(clicks, 0);
    ui.TapAt({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST(GameArea, CanvasesAreClippedToTheAreaAndTheBackdropFillsTheRest) {
    HeadlessUi ui(400, 300);
    ui.ui->SetGameAspect(9.0f / 21.0f, 3.0f / 4.0f);
    engine::GameObject* backdropRoot = ui.world->Create("Backdrop");
    auto* backdrop = backdropRoot->AddComponent<engine::Canvas>();
    // This canvas is exempt from the game area and sorts below the main one. Both boxes are larger
    // than the output, so blue at the sides shows that red was clipped there, and red in the
    // middle shows the sorting.
    backdrop->fillsOutput = true;
    backdrop->sortingOrder = -1;
    ui.Box("Blue", {0, 0}, {4000, 4000}, backdropRoot)->AddComponent<engine::Image>()->color =
        engine::Color{0, 0, 1, 1};
    ui.Box("Red", {0, 0}, {2000, 2000})->AddComponent<engine::Image>()->color =
        engine::Color{1, 0, 0, 1};
    ui.world->Frames(1);
    const engine::Bitmap frame = ui.Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 40, 150), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 380, 150), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 200, 150), {255, 0, 0, 255}));
}

TEST(GameArea, AResizeRefitsTheCanvasAndTellsEveryHandlerOnce) {
    HeadlessUi ui(200, 400);
    ui.ui->SetGameAspect(9.0f / 21.0f, 3.0f / 4.0f);
    auto* shown = ui.Box("Shown", {0, 0}, {10, 10})->AddComponent<CountsResizes>();
    engine::GameObject* hidden = ui.Box("Hidden", {0, 0}, {10, 10});
    auto* hiddenCounter = hidden->AddComponent<CountsResizes>();
    hidden->SetActive(false);
    // Lets the first fit happen before counting, so that only the real resize below is recorded.
    ui.world->Frames(2);
    EXPECT_EQ(shown->resizes, 0) << "the first fit is no resize";
    ASSERT_TRUE(ui.renderer->ResizeOutput(800, 600));
    ui.world->Frames(2);
    EXPECT_EQ(shown->resizes, 1);
    EXPECT_EQ(hiddenCounter->resizes, 1) << "hidden screens are laid out too";
    // At 800x600 the width is limited to 600 * 3/4 = 450, which leaves (800 - 450) / 2 = 175 on
    // each side.
    EXPECT_EQ(ui.canvas->OutputArea(), (engine::Rect{175, 0, 450, 600}));
    // A screenshot covers the whole output, margins included, and not just the game area.
    EXPECT_EQ(ui.Frame().width, 800);
    ASSERT_TRUE(ui.renderer->ResizeOutput(800, 600));
    ui.world->Frames(1);
    EXPECT_EQ(shown->resizes, 1) << "the same size again is no resize";
    // A size with no width is refused, while repeating the current size succeeds without notifying
    // anyone.
    EXPECT_FALSE(ui.renderer->ResizeOutput(0, 600));
}

}  // namespace
