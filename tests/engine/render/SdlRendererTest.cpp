/*
 * Checks the SDL renderer by drawing small scenes without a display and reading pixels back, and
 * checks how the window turns SDL events into input events. A drawing test creates a headless
 * renderer, clears it, draws, and compares chosen pixels with values worked out by hand. Clips and
 * the current target are state held by the renderer: each push is matched by a pop, and ReadPixels
 * returns whatever target is set at that moment. Further tests cover refused requests, a texture
 * that outlives its renderer, a window compared with a headless renderer, and very large triangles
 * in software.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/SdlRenderer.h"
#include "engine/render/TexturedRect.h"
#include "engine/render/Window.h"
#include "tests/engine/ui/HeadlessUi.h"
#include "tests/support/TestLog.h"

using engine::Bitmap;
using engine::Color;
using engine::Rect;
using engine::SdlRenderer;
using testing_support::Near;
using testing_support::PixelAt;

namespace {

Bitmap Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Bitmap out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = r;
        out.rgba[i + 1] = g;
        out.rgba[i + 2] = b;
        out.rgba[i + 3] = a;
    }
    return out;
}

// Four quadrants of distinct colours: shows flips and source rectangles.
Bitmap Quadrants() {
    Bitmap out;
    out.width = out.height = 4;
    out.rgba.resize(4 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // This makes the top left blue, the top right red, the bottom left green and the
            // bottom right yellow, the colours the pixel checks below rely on.
            const bool right = x >= 2, bottom = y >= 2;
            uint8_t* p = &out.rgba[static_cast<size_t>(y * 4 + x) * 4];
            p[0] = right ? 255 : 0;
            p[1] = bottom ? 255 : 0;
            p[2] = (!right && !bottom) ? 255 : 0;
            p[3] = 255;
        }
    }
    return out;
}

}  // namespace

TEST(SdlRenderer, HeadlessNeedsNoDisplay) {
    const char* display = std::getenv("DISPLAY");
    // Copied before unsetenv, because the pointer from getenv may not survive a change of the
    // environment.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto renderer = SdlRenderer::CreateHeadless(32, 16);
    // Put back before the assertion: a failing ASSERT leaves the test at once, and later tests
    // would run without DISPLAY.
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputWidth(), 32);
    EXPECT_EQ(renderer->OutputHeight(), 16);
    EXPECT_FALSE(renderer->ShowsWindow());
    renderer->Clear(Color(1, 0, 0, 1));
    // (31, 15) is the last pixel of a 32 by 16 output, so the clear has to cover the far corner
    // too.
    EXPECT_TRUE(Near(PixelAt(renderer->ReadPixels({}), 31, 15), {255, 0, 0, 255}));
}

TEST(SdlRenderer, TextureCopiesHonourSourceFlipsAndTint) {
    auto r = SdlRenderer::CreateHeadless(40, 20);
    auto texture = r->CreateTexture(Quadrants(), "q");
    ASSERT_TRUE(texture);
    r->Clear(Color::Black());
    // Top-right quadrant (red) scaled up, then the whole texture mirrored both ways.
    r->DrawTexture(*texture, {2, 0, 2, 2}, {0, 0, 10, 10}, Color::White());
    r->DrawTexture(*texture, {0, 0, 4, 4}, {20, 0, 20, 20}, Color::White(),
                   engine::BlendMode::Blend, true, true);
    // The source is the blue top left quadrant. Only the tint's alpha is below one, so blue ends
    // near 255 * 0.5 and the other channels stay black.
    r->DrawTexture(*texture, {0, 0, 2, 2}, {10, 10, 10, 10}, Color(1, 1, 1, 0.5f));
    const Bitmap frame = r->ReadPixels({});
    EXPECT_TRUE(Near(PixelAt(frame, 5, 5), {255, 0, 0, 255}));
    // (22, 2) is two pixels into the mirrored copy. Unflipped it would be blue, and with one flip
    // alone red or green; yellow needs both.
    EXPECT_TRUE(Near(PixelAt(frame, 22, 2), {255, 255, 0, 255}))
        << "bottom-right shows at top-left";
    EXPECT_TRUE(Near(PixelAt(frame, 37, 17), {0, 0, 255, 255})) << "top-left shows at bottom-right";
    EXPECT_TRUE(Near(PixelAt(frame, 15, 15), {0, 0, 128, 255})) << "half alpha over black";
}

TEST(SdlRenderer, AdditiveBlendAddsAndFillBlends) {
    auto r = SdlRenderer::CreateHeadless(10, 10);
    auto texture = r->CreateTexture(Solid(1, 1, 100, 50, 0, 255), "s");
    // The background is grey 100. Adding the texture gives 100 + 100, 100 + 50 and 100 + 0. The
    // half transparent white fill gives 100 * 0.5 + 255 * 0.5 = 177.5, checked as 178.
    r->Clear(Color(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1));
    r->DrawTexture(*texture, {0, 0, 1, 1}, {0, 0, 5, 10}, Color::White(), engine::BlendMode::Add);
    r->FillRect({5, 0, 5, 10}, Color(1, 1, 1, 0.5f));
    const Bitmap frame = r->ReadPixels({});
    EXPECT_TRUE(Near(PixelAt(frame, 2, 5), {200, 150, 100, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 7, 5), {178, 178, 178, 255}));
}

TEST(SdlRenderer, NestedClipsIntersectAndPopRestores) {
    auto r = SdlRenderer::CreateHeadless(20, 20);
    r->Clear(Color::Black());
    r->PushClip({0, 0, 10, 20});
    r->PushClip({5, 5, 10, 10});
    // The inner clip spans x from 5 to 15 and the outer one ends at 10, so five columns are left.
    // Its rows, 5 to 15, lie wholly inside the outer clip and stay ten.
    EXPECT_EQ(r->CurrentClip(), (Rect{5, 5, 5, 10}));
    r->FillRect({0, 0, 20, 20}, Color(1, 0, 0, 1));
    r->PopClip();
    r->FillRect({0, 0, 20, 2}, Color(0, 1, 0, 1));
    r->PopClip();
    r->FillRect({0, 18, 20, 2}, Color(0, 0, 1, 1));
    r->PushClip({30, 30, 5, 5});  // off the target: nothing passes
    // An empty intersection must not be taken for "no clip", or this fill would paint the whole
    // frame white and fail the checks below.
    r->FillRect({0, 0, 20, 20}, Color::White());
    r->PopClip();
    const Bitmap frame = r->ReadPixels({});
    EXPECT_TRUE(Near(PixelAt(frame, 7, 7), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 12, 7), {0, 0, 0, 255})) << "outside the outer clip";
    EXPECT_TRUE(Near(PixelAt(frame, 3, 7), {0, 0, 0, 255})) << "outside the inner clip";
    EXPECT_TRUE(Near(PixelAt(frame, 8, 1), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 15, 1), {0, 0, 0, 255})) << "outer clip still applies";
    EXPECT_TRUE(Near(PixelAt(frame, 15, 19), {0, 0, 255, 255})) << "no clip after the last pop";
}

TEST(SdlRenderer, RenderTextureIsDrawnIntoReadBackAndDrawnFrom) {
    auto r = SdlRenderer::CreateHeadless(30, 30);
    auto target = r->CreateRenderTexture(8, 6);
    ASSERT_TRUE(target);
    // The output is cleared before the target changes, so the blue found at (5, 5) later shows
    // that the yellow clear stayed inside the texture.
    r->Clear(Color(0, 0, 1, 1));
    r->SetTarget(target);
    EXPECT_EQ(r->TargetWidth(), 8);
    r->Clear(Color(1, 1, 0, 1));
    r->FillRect({0, 0, 4, 6}, Color(1, 0, 0, 1));
    // The rectangle is in the target's coordinates and the result starts again at zero. Its (0, 0)
    // is the target's (2, 1), in the red half; its (5, 3) is the target's (7, 4), in the yellow
    // half.
    const Bitmap inside = r->ReadPixels({2, 1, 6, 4});
    EXPECT_EQ(inside.width, 6);
    EXPECT_EQ(inside.height, 4);
    EXPECT_TRUE(Near(PixelAt(inside, 0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(inside, 5, 3), {255, 255, 0, 255}));
    r->SetTarget(nullptr);
    EXPECT_EQ(r->TargetWidth(), 30);
    r->DrawTexture(*target, {0, 0, 8, 6}, {10, 10, 8, 6}, Color::White());
    const Bitmap frame = r->ReadPixels({});
    // The texture was drawn at (10, 10), so this is its pixel (1, 1), and (16, 15) is its pixel
    // (6, 5).
    EXPECT_TRUE(Near(PixelAt(frame, 11, 11), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 16, 15), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 5, 5), {0, 0, 255, 255}));
}

TEST(SdlRenderer, RotatedRectanglesBecomeTriangles) {
    auto r = SdlRenderer::CreateHeadless(40, 40);
    r->Clear(Color::Black());
    // A 20x20 square turned 45 degrees about the frame's centre: a diamond.
    const engine::Affine map = engine::Affine::Translate({20, 20}) * engine::Affine::Rotate(45);
    // The map turns the square about its own centre first and then moves it. Half its diagonal is
    // 10 * sqrt(2), about 14.1, so the top tip lies near y = 5.9 and (20, 7) is covered. (11, 11)
    // was inside the unturned square, but the diamond leaves it out, because 9 + 9 = 18 is more
    // than 14.1. With no texture, the colour alone is drawn.
    engine::DrawTexturedRect(*r, nullptr, {{}, {-10, -10, 20, 20}}, map, Color(0, 1, 0, 1));
    const Bitmap frame = r->ReadPixels({});
    EXPECT_TRUE(Near(PixelAt(frame, 20, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 20, 7), {0, 255, 0, 255})) << "a tip of the diamond";
    EXPECT_TRUE(Near(PixelAt(frame, 11, 11), {0, 0, 0, 255})) << "the square's corner is empty now";
}

TEST(SdlRenderer, TexturesMayOutliveTheirRenderer) {
    std::shared_ptr<engine::Texture> kept;
    {
        // The renderer is destroyed at the end of this block, and SDL frees a renderer's textures
        // along with it. The object kept outside must not free its SDL texture again.
        auto r = SdlRenderer::CreateHeadless(4, 4);
        kept = r->CreateTexture(Solid(2, 2, 1, 2, 3, 4), "kept");
        ASSERT_TRUE(kept);
    }
    // The size has to come from the object itself, since there is no SDL texture left to ask.
    EXPECT_EQ(kept->Width(), 2);
    kept.reset();  // must not free anything twice
}

TEST(SdlRenderer, UnusableRequestsAreLoggedAndRefused) {
    testing_support::ScopedLogCapture log;
    EXPECT_FALSE(SdlRenderer::CreateHeadless(0, 10));
    auto r = SdlRenderer::CreateHeadless(4, 4);
    Bitmap broken;
    broken.width = 3;
    broken.height = 3;  // no pixels behind the size
    EXPECT_FALSE(r->CreateTexture(broken, "broken"));
    EXPECT_FALSE(r->CreateRenderTexture(-1, 5));
    auto plain = r->CreateTexture(Solid(1, 1, 0, 0, 0, 255), "plain");
    r->SetTarget(plain);  // not a render texture
    // The refused texture is one pixel wide, so a width of 4 shows that the output is still the
    // target.
    EXPECT_EQ(r->TargetWidth(), 4);
    const engine::Vertex v[3] = {};
    // Index 7 lies past the three vertices, so the indices have to be checked before a vertex is
    // read through them.
    const int badIndices[3] = {0, 1, 7};
    r->DrawGeometry(nullptr, v, 3, badIndices, 3);
    // The bound matches five refusals: the zero width, the bitmap without pixels, the negative
    // size, the plain texture as a target and the index out of range.
    EXPECT_GE(log.Sink().Entries().size(), 5u);
}

TEST(Window, EventsBecomePlainInputEventsInOutputPixels) {
    SDL_Event e{};
    engine::InputEvent out;
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    // SDL gives the position in window coordinates; the two factors turn it into output pixels, so
    // (10, 20) becomes (20, 40).
    ASSERT_TRUE(engine::Window::TranslateEvent(e, 2.0f, 2.0f, out));
    EXPECT_EQ(out.type, engine::InputEvent::Type::PointerDown);
    EXPECT_FLOAT_EQ(out.x, 20);
    EXPECT_FLOAT_EQ(out.y, 40);
    e.button.button = SDL_BUTTON_RIGHT;
    // The right button has no input event of its own: false tells the caller that there is nothing
    // to handle.
    EXPECT_FALSE(engine::Window::TranslateEvent(e, 1, 1, out));

    // SDL_Event is a union, so it is zeroed before each new type. Bytes of the button event would
    // otherwise be read as key fields.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    ASSERT_TRUE(engine::Window::TranslateEvent(e, 1, 1, out));
    EXPECT_EQ(out.key, engine::InputEvent::Key::Backspace);

    e = {};
    e.type = SDL_TEXTINPUT;
    // One character in two bytes of UTF-8, which have to arrive together in one text event.
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "\xC3\xA9");
    ASSERT_TRUE(engine::Window::TranslateEvent(e, 1, 1, out));
    EXPECT_EQ(out.type, engine::InputEvent::Type::TextInput);
    EXPECT_EQ(out.text, "\xC3\xA9");

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 300;
    e.window.data2 = 500;
    ASSERT_TRUE(engine::Window::TranslateEvent(e, 2, 2, out));
    EXPECT_EQ(out.type, engine::InputEvent::Type::Resize);
    // A resize carries the new width in x, scaled like a position: 300 * 2 = 600.
    EXPECT_FLOAT_EQ(out.x, 600);

    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    // SDL marks a wheel whose direction is reversed as flipped. The sign is turned round to make
    // up for it, so 1.5 arrives as -1.5.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    ASSERT_TRUE(engine::Window::TranslateEvent(e, 1, 1, out));
    EXPECT_FLOAT_EQ(out.wheelY, -1.5f);
}

TEST(Window, WindowRendererDrawsWhatTheHeadlessOneDraws) {
    // SDL's dummy video driver gives a real window without a display; it and software
    // rendering keep GPU drivers (and their leaks) out of the sanitizer runs.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Has to come before Create: SDL looks at this hint when a renderer is made.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto window = engine::Window::Create("Sweet Duo test", 60, 40, false);
    unsetenv("SDL_VIDEODRIVER");
    if (!window) GTEST_SKIP() << "no dummy video driver here";
    engine::SdlRenderer* windowed = window->Renderer();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    ASSERT_TRUE(windowed);
    EXPECT_TRUE(windowed->ShowsWindow());
    EXPECT_EQ(windowed->OutputWidth(), 60);
    auto headless = SdlRenderer::CreateHeadless(60, 40);
    // Both are cast to the base type so that one list can hold them and the same calls run on
    // each.
    for (engine::Renderer* r : {static_cast<engine::Renderer*>(windowed),
                                static_cast<engine::Renderer*>(headless.get())}) {
        r->Clear(Color(0, 0, 0, 1));
        // An SDL texture can be drawn only by the renderer that made it, so each renderer gets its
        // own copy.
        auto texture = r->CreateTexture(Quadrants(), "q");
        r->DrawTexture(*texture, {0, 0, 4, 4}, {0, 0, 20, 20}, Color::White());
        r->FillRect({30, 10, 20, 20}, Color(1, 1, 1, 0.5f));
    }
    // Read before Present, because SDL doesn't promise what the back buffer holds afterwards.
    const Bitmap a = windowed->ReadPixels({});
    const Bitmap b = headless->ReadPixels({});
    // One point each in the picture's top left and bottom right quadrants, in the half transparent
    // rectangle and on the bare background.
    for (auto [x, y] : {std::pair{2, 2}, {17, 17}, {40, 20}, {55, 35}}) {
        EXPECT_TRUE(Near(PixelAt(a, x, y), PixelAt(b, x, y))) << x << "," << y;
    }
    windowed->Present();
    EXPECT_TRUE(window->PollEvents().size() < 100);
}

// SDL's software rasterizer overflows on a triangle of some 100,000 pixels that samples far into
// a large page (a doll drawn several times its page's size): such triangles are split, so every
// pixel still shows the texels it maps to.
TEST(SdlRenderer, LargeTexturedTrianglesInSoftwareSampleTheRightTexels) {
    auto r = SdlRenderer::CreateHeadless(16, 16);
    // Another backend would pass without ever reaching the code that splits triangles.
    ASSERT_EQ(r->BackendName(), "software");
    // A 2048-pixel page in four colours; the bottom right quarter is red.
    Bitmap page;
    page.width = page.height = 2048;
    page.rgba.resize(static_cast<size_t>(2048) * 2048 * 4);
    for (int y = 0; y < 2048; ++y) {
        for (int x = 0; x < 2048; ++x) {
            const bool right = x >= 1024, bottom = y >= 1024;
            uint8_t* p = &page.rgba[(static_cast<size_t>(y) * 2048 + x) * 4];
            p[0] = right && bottom ? 255 : 0;
            p[1] = !right && bottom ? 255 : 0;
            p[2] = right && !bottom ? 255 : 0;
            p[3] = 255;
        }
    }
    auto texture = r->CreateTexture(page, "page");
    // The output is only 16 pixels wide, so the drawing goes into a texture that holds all of the
    // turned square. Its corners reach 500 * (cos 10 + sin 10), about 579 pixels, from the centre
    // at 600 in x or y.
    auto target = r->CreateRenderTexture(1200, 1200);
    ASSERT_TRUE(texture && target);
    r->SetTarget(target);
    r->Clear(Color::Black());
    // A 1000-pixel square turned 10 degrees, showing the page's last eighth on each side.
    const engine::Affine map = engine::Affine::Translate({600, 600}) * engine::Affine::Rotate(10);
    const engine::Vec2 corners[4] = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}};
    // 0.875 * 2048 = 1792, so the square samples texels from 1792 up to the page's end both ways.
    // All of them lie in the red quarter, which starts at 1024, so any other colour means a wrong
    // texel.
    const engine::Vec2 uvs[4] = {{0.875f, 0.875f}, {1, 0.875f}, {1, 1}, {0.875f, 1}};
    engine::Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {map.Apply(corners[i]), Color::White(), uvs[i]};
    // Two triangles share the diagonal from corner 0 to corner 2. Each covers 1000 * 1000 / 2 =
    // 500,000 pixels, far beyond the size at which the rasterizer overflows.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    r->DrawGeometry(texture.get(), v, 4, indices, 6);
    // Read while the texture is still the target; after the switch back this would return the
    // small output instead.
    const Bitmap pixels = r->ReadPixels({});
    r->SetTarget(nullptr);
    int wrong = 0, samples = 0;
    // A grid of 19 by 19 points, 361 in all, 50 pixels apart and turned with the square. It
    // reaches 450 from the centre, which leaves 50 pixels to each edge, so border pixels can't
    // decide the result. Misses are counted so that one message reports them together.
    for (int gy = -9; gy <= 9; ++gy) {
        for (int gx = -9; gx <= 9; ++gx) {
            const engine::Vec2 at = map.Apply({gx * 50.0f, gy * 50.0f});
            const auto x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            ++samples;
            wrong += Near(PixelAt(pixels, x, y), {255, 0, 0, 255}) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << samples << " points inside the square";
}
