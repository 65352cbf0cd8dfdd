/*
 * Builds small UI scenes for tests and drives them with simulated pointer input. The Make
 * functions create canvases, boxes and buttons; the tap and drag helpers pass input to the world's
 * event system, which Events() adds when absent, and then run frames so that the engine handles
 * it. The recording renderer's textures carry a size but no pixels.
 */
#include "tests/support/UiTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/ui/RaycastArea.h"
#include "engine/ui/UiRenderSystem.h"

namespace engine {
// GoogleTest finds PrintTo through the namespace of the printed type, so these overloads have to
// stay in engine.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace testing_support {
namespace {

class PlainTexture : public engine::Texture {
  public:
    PlainTexture(int w, int h) : _w(w), _h(h) {}
    int Width() const override { return _w; }
    int Height() const override { return _h; }

  private:
    int _w, _h;
};

}  // namespace

engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, int outputWidth,
                           int outputHeight) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->Fit(outputWidth, outputHeight);
    return canvas;
}

engine::GameObject* MakeBox(engine::GameObject* parent, const std::string& name,
                            engine::Vec2 position, engine::Vec2 size, bool target) {
    engine::GameObject* box = engine::GameObject::Create(name, parent);
    box->Transform().anchoredPosition = position;
    box->Transform().sizeDelta = size;
    if (target) {
        box->AddComponent<engine::RaycastArea>();
    }
    return box;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                           engine::Vec2 position, engine::Vec2 size, int* clicks) {
    engine::GameObject* box = MakeBox(parent, name, position, size, true);
    auto* button = box->AddComponent<engine::Button>();
    // The callback keeps the raw pointer, so the counter must outlive any click on the button.
    if (clicks) {
        button->onClick.Add([clicks] { ++*clicks; });
    }
    return button;
}

engine::EventSystem& Events(TestWorld& world) {
    if (auto* events = world.Engine().GetSystem<engine::EventSystem>()) {
        return *events;
    }
    return world.Engine().AddSystem(std::make_unique<engine::EventSystem>());
}

engine::Vec2 PixelOf(const engine::Canvas& canvas, engine::Vec2 canvasPoint) {
    return canvas.CanvasToScreen(canvasPoint);
}

// With a release the drag takes steps + 2 frames: one for the press, one for each move and one for
// the release. With steps 0 there are no moves between, and the pointer is released at `to`
// straight after the press frame.
void DragPixels(TestWorld& world, engine::Vec2 from, engine::Vec2 to, int steps, bool release) {
    engine::EventSystem& events = Events(world);
    events.PointerMove(from);
    events.PointerDown(from);
    world.Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on `to`: from x 100 to 300 in 4 steps gives
        // 150, 200, 250 and 300. The cast keeps the division from truncating to whole numbers.
        events.PointerMove(engine::Lerp(from, to, static_cast<float>(i) / steps));
        world.Frames(1);
    }
    if (release) {
        events.PointerUp(to);
        world.Frames(1);
    }
}

void TapPixel(TestWorld& world, engine::Vec2 pixel) {
    Events(world).TapAt(pixel);
    world.Frames(1);
}

bool TapName(TestWorld& world, std::string_view nameOrPath) {
    const bool tapped = Events(world).TapByName(nameOrPath);
    // The frame runs even when nothing was tapped, so time advances the same in both cases.
    world.Frames(1);
    return tapped;
}

std::shared_ptr<engine::Texture> RecordingRenderer::CreateTexture(const engine::Bitmap& image,
                                                                  const std::string& name) {
    auto texture = std::make_shared<PlainTexture>(image.width, image.height);
    texture->SetName(name);
    return texture;
}

std::shared_ptr<engine::Texture> RecordingRenderer::CreateRenderTexture(int w, int h) {
    return std::make_shared<PlainTexture>(w, h);
}

void KeepScreenshot(engine::UiRenderSystem& ui, const std::string& name) {
    const char* dir = std::getenv("SWEET_SCREENSHOT_DIR");
    // An unset variable and an empty one both turn screenshots off.
    if (!dir || !*dir) {
        return;
    }
    std::filesystem::create_directories(dir);
    ui.SaveScreenshot(std::filesystem::path(dir) / name);
}

}  // namespace testing_support
