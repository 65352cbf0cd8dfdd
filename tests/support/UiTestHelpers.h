#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
class UiRenderSystem;
// Readable failure messages for the UI's value types.
void PrintTo(const Rect& r, std::ostream* os);
void PrintTo(const Vec2& v, std::ostream* os);
}  // namespace engine

namespace testing_support {

// A canvas fitted to an output of that many pixels (1080 x 1920 gives one pixel per canvas unit,
// the canvas centre at pixel 540, 960).
engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                           int outputWidth = 1080, int outputHeight = 1920);

// A rectangle centred on `position` (parent space, from the parent's centre) of that size. With
// `target` it carries an invisible raycast target.
engine::GameObject* MakeBox(engine::GameObject* parent, const std::string& name,
                            engine::Vec2 position, engine::Vec2 size, bool target = true);

// A box with a button that counts its clicks into `clicks` when given.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                           engine::Vec2 position, engine::Vec2 size, int* clicks = nullptr);

// The event system of the world, added on first use.
engine::EventSystem& Events(TestWorld& world);

// The output pixel of a canvas point of the canvas.
engine::Vec2 PixelOf(const engine::Canvas& canvas, engine::Vec2 canvasPoint);

// Presses at `from`, moves to `to` in `steps` equal moves, one frame each, and releases unless
// `release` is false. Frames run between moves so that scroll views see the motion over time.
void DragPixels(TestWorld& world, engine::Vec2 from, engine::Vec2 to, int steps,
                bool release = true);

// Queues a tap at the pixel and runs one frame.
void TapPixel(TestWorld& world, engine::Vec2 pixel);

// Taps the visible tappable object of that name or path, as the script command `tap` does, and
// runs one frame. False (and a log line) when there is none.
bool TapName(TestWorld& world, std::string_view nameOrPath);

// Saves the frame as `name` in the folder SWEET_SCREENSHOT_DIR names, for a person to look at;
// does nothing when it names none.
void KeepScreenshot(engine::UiRenderSystem& ui, const std::string& name);

// Records what is drawn, to check graphics without a real back end.
class RecordingRenderer : public engine::Renderer {
  public:
    struct Geometry {
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::BlendMode blend;
    };
    struct TextureDraw {
        const engine::Texture* texture;
        engine::Rect src, dst;
        engine::Color color;
    };
    std::vector<Geometry> geometry;
    std::vector<TextureDraw> textures;
    int width = 1080, height = 1920;

    int OutputWidth() const override { return width; }
    int OutputHeight() const override { return height; }
    std::shared_ptr<engine::Texture> CreateTexture(const engine::Bitmap& image,
                                                   const std::string& name) override;
    std::shared_ptr<engine::Texture> CreateRenderTexture(int w, int h) override;
    void SetTarget(const std::shared_ptr<engine::Texture>&) override {}
    void Clear(const engine::Color&) override {}
    void DrawTexture(const engine::Texture& texture, const engine::Rect& src,
                     const engine::Rect& dst, const engine::Color& color, engine::BlendMode, bool,
                     bool) override {
        textures.push_back({&texture, src, dst, color});
    }
    void FillRect(const engine::Rect&, const engine::Color&) override {}
    void DrawGeometry(const engine::Texture* texture, const engine::Vertex* vertices,
                      int vertexCount, const int* indices, int indexCount,
                      engine::BlendMode blend) override {
        geometry.push_back({texture, std::vector<engine::Vertex>(vertices, vertices + vertexCount),
                            std::vector<int>(indices, indices + indexCount), blend});
    }
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    engine::Bitmap ReadPixels(const engine::Rect&) override { return {}; }
    void Present() override {}
};

}  // namespace testing_support
