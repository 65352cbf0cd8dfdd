/*
 * Checks how a Canvas scales to an output size and converts points between canvas and screen. One
 * test fits canvases by hand against a table of sizes; the other adds a render system and expects
 * a root canvas to be fitted on creation while a nested one keeps its own size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderSystem.h"
#include "tests/support/TestWorld.h"

using engine::Canvas;
using engine::Vec2;
using testing_support::TestWorld;

TEST(Canvas, ScalerMatchesWidthOnPhonesAndHeightOnWiderScreens) {
    struct Case {
        int width, height;
        float match, scale;
        Vec2 canvasSize;
    };
    // The scale is relative to 1080 x 1920. A 1200 x 1600 output matches height: the scale is 1600
    // / 1920 = 0.833, so the canvas is 1200 / 0.833 = 1440 units wide and 1920 high.
    const Case cases[] = {
        {540, 960, 0, 0.5f, {1080, 1920}},              // exactly 9:16 still matches width
        {1080, 2400, 0, 1.0f, {1080, 2400}},            // tall phone: taller canvas
        {1200, 1600, 1, 1600.0f / 1920, {1440, 1920}},  // tablet: wider canvas
        {1080, 1920, 0, 1.0f, {1080, 1920}},
    };
    TestWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::GameObject* go = world.Create("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        canvas->matchWidthOrHeight = Canvas::MatchForOutput(c.width, c.height);
        EXPECT_EQ(canvas->matchWidthOrHeight, c.match);
        // Fit works from matchWidthOrHeight, so that has to be set first.
        canvas->Fit(c.width, c.height);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(go->Transform().Size().x, c.canvasSize.x, 0.05);
        EXPECT_NEAR(go->Transform().Size().y, c.canvasSize.y, 0.05);
        // The canvas's top-right corner is the frame's top-right pixel corner.
        const Vec2 corner = canvas->CanvasToScreen(c.canvasSize * 0.5f);
        EXPECT_NEAR(corner.x, c.width, 0.05);
        EXPECT_NEAR(corner.y, 0, 0.05);
        const Vec2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen({123, -456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, -456, 1e-3);
    }
}

TEST(Canvas, RootCanvasFitsToTheRendererAsSoonAsItIsCreated) {
    // Declared outside the block so that it outlives the world, whose render system is built on a
    // reference to it.
    auto renderer = engine::SdlRenderer::CreateHeadless(540, 960);
    ASSERT_TRUE(renderer);
    {
        TestWorld world;
        // The system must be in place before the canvas is added, since the test makes no Fit call
        // and runs no frame before it checks the scale.
        world.Engine().AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
        engine::GameObject* go = world.Create("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
        EXPECT_FLOAT_EQ(go->Transform().Size().y, 1920);
        // A nested canvas is laid out by its parent, not fitted.
        engine::GameObject* inner = world.Create("Inner", go);
        inner->Transform().sizeDelta = {10, 10};
        inner->AddComponent<Canvas>();
        EXPECT_FLOAT_EQ(inner->Transform().Size().x, 10);
    }
}
