#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

using Rgba = std::array<int, 4>;

inline Rgba PixelAt(const engine::Bitmap& frame, int x, int y) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return {-1, -1, -1, -1};
    const size_t i = (static_cast<size_t>(y) * frame.width + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2], frame.rgba[i + 3]};
}

// Channels within a tolerance (blending and filtering round differently per back end).
inline ::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected,
                                       int tolerance = 3) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << ","
                   << actual[3] << ") expected (" << expected[0] << "," << expected[1] << ","
                   << expected[2] << "," << expected[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// A headless engine with the UI renderer on a software frame and one root canvas whose
// reference size equals the frame, so one canvas unit is one pixel. Canvas point (0, 0) is the
// frame's centre, y up.
class HeadlessUi {
  public:
    explicit HeadlessUi(int width = 200, int height = 200)
        : renderer(engine::SdlRenderer::CreateHeadless(width, height)) {
        world = std::make_unique<TestWorld>();
        ui = &world->Engine().AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
        events = &world->Engine().AddSystem(std::make_unique<engine::EventSystem>());
        root = world->Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
        canvas->Fit(width, height);
    }
    ~HeadlessUi() { world.reset(); }

    // A child of `parent` (the canvas by default) centred at canvas point `center`.
    engine::GameObject* Box(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* go = world->Create(name, parent ? parent : root);
        go->Transform().anchoredPosition = center;
        go->Transform().sizeDelta = size;
        return go;
    }
    // Frame pixel of a canvas point (y up from the centre).
    static engine::Vec2 ToPixel(engine::Vec2 canvasPoint, int width = 200, int height = 200) {
        return {canvasPoint.x + width / 2.0f, height / 2.0f - canvasPoint.y};
    }
    engine::Bitmap Frame() { return ui->Screenshot(); }
    // Queues an input event and runs a frame, which hands it to the UI.
    void Send(engine::InputEvent event) {
        events->Enqueue(std::move(event));
        world->Frames(1);
    }
    void TapAt(engine::Vec2 pixel) {
        events->TapAt(pixel);
        world->Frames(1);
    }

    std::unique_ptr<engine::SdlRenderer> renderer;  // outlives the world and its textures
    std::unique_ptr<TestWorld> world;
    engine::UiRenderSystem* ui = nullptr;
    engine::EventSystem* events = nullptr;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
