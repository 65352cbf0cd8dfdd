// Drawing costs of the headless software renderer, the slowest of the two back ends: a busy
// interface frame, a photo export (read-back and PNG) and texts that did not change.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::GameObject;
using engine::Image;

// One atlas-like page of soft round shapes with alpha, as the interface art is.
std::shared_ptr<engine::Texture> MakePage(engine::Renderer& renderer) {
    Bitmap page;
    page.width = page.height = 512;
    page.rgba.resize(512 * 512 * 4);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const float cx = static_cast<float>(x % 128) - 63.5f,
                        cy = static_cast<float>(y % 128) - 63.5f;
            const float edge = std::clamp(60.0f - std::sqrt(cx * cx + cy * cy), 0.0f, 1.0f);
            uint8_t* p = &page.rgba[(static_cast<size_t>(y) * 512 + x) * 4];
            p[0] = static_cast<uint8_t>(x / 2);
            p[1] = static_cast<uint8_t>(y / 2);
            p[2] = 200;
            p[3] = static_cast<uint8_t>(edge * 255);
        }
    }
    return renderer.CreateTexture(page, "BenchPage");
}

std::shared_ptr<engine::Sprite> Cut(const std::shared_ptr<engine::Texture>& page, int index,
                                    bool border) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = page;
    sprite->rect = {static_cast<float>(index % 4) * 128, static_cast<float>(index / 4 % 4) * 128,
                    128, 128};
    if (border) {
        for (float& b : sprite->border) b = 40;
    }
    return sprite;
}

// A portrait window's worth of interface: the engine, the headless renderer, one canvas.
struct Scene {
    explicit Scene(int width = 540, int height = 960)
        : renderer(engine::SdlRenderer::CreateHeadless(width, height)) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        world = std::make_unique<engine::Engine>();
        ui = &world->AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
        root = GameObject::Create("Canvas");
        root->AddComponent<engine::Canvas>();
        page = MakePage(*renderer);
    }
    ~Scene() { world.reset(); }
    GameObject* Add(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
        GameObject* go = GameObject::Create(name, root);
        go->Transform().anchoredPosition = at;
        go->Transform().sizeDelta = size;
        return go;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::Engine> world;
    engine::UiRenderSystem* ui = nullptr;
    GameObject* root = nullptr;
    std::shared_ptr<engine::Texture> page;
};

// A full-screen background, 10 nine-slice panels and 49 icons: 60 sprites, all axis-aligned.
void BuildSixtySprites(Scene& scene) {
    auto* background = scene.Add("Background", {0, 0}, {1080, 1920})->AddComponent<Image>();
    background->sprite = Cut(scene.page, 0, false);
    for (int i = 0; i < 10; ++i) {
        auto* panel = scene.Add("Panel", {(i % 2) * 500.0f - 250, i * 170.0f - 800}, {460, 150})
                          ->AddComponent<Image>();
        panel->sprite = Cut(scene.page, i + 1, true);
        panel->type = Image::Type::Sliced;
    }
    for (int i = 0; i < 49; ++i) {
        auto* icon =
            scene.Add("Icon", {(i % 7) * 150.0f - 450, (i / 7) * 250.0f - 750}, {128, 128})
                ->AddComponent<Image>();
        icon->sprite = Cut(scene.page, i, false);
        icon->color = Color(1, 1, 1, 0.9f);
    }
}

void BM_SixtySpritesFrame540x960(benchmark::State& state) {
    Scene scene;
    BuildSixtySprites(scene);
    for (auto _ : state) {
        scene.ui->RenderNow();
        scene.renderer->Present();
    }
}
BENCHMARK(BM_SixtySpritesFrame540x960)->Unit(benchmark::kMillisecond);

// The same frame with every sprite turned a little: the triangle path, for comparison.
void BM_SixtyRotatedSpritesFrame540x960(benchmark::State& state) {
    Scene scene;
    BuildSixtySprites(scene);
    for (const auto& child : scene.root->Children()) child->Transform().localRotation = 5;
    scene.root->Children()[0]->Transform().localRotation = 0;  // the background stays straight
    for (auto _ : state) {
        scene.ui->RenderNow();
        scene.renderer->Present();
    }
}
BENCHMARK(BM_SixtyRotatedSpritesFrame540x960)->Unit(benchmark::kMillisecond);

// A photo export: draw 1080x1400 canvas units into a render texture, read it back, encode it
// as 24-bit PNG.
void BM_PhotoReadBackAndPng1080x1400(benchmark::State& state) {
    Scene scene;
    BuildSixtySprites(scene);
    size_t bytes = 0;
    for (auto _ : state) {
        const Bitmap photo = scene.ui->CaptureArea({-540, -700, 1080, 1400}, 1080, 1400);
        const std::vector<uint8_t> png = engine::EncodePng(photo, false);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_PhotoReadBackAndPng1080x1400)->Unit(benchmark::kMillisecond);

// Only the encoding of that picture.
void BM_PngEncode1080x1400(benchmark::State& state) {
    Scene scene;
    BuildSixtySprites(scene);
    const Bitmap photo = scene.ui->CaptureArea({-540, -700, 1080, 1400}, 1080, 1400);
    for (auto _ : state) benchmark::DoNotOptimize(engine::EncodePng(photo, false).data());
}
BENCHMARK(BM_PngEncode1080x1400)->Unit(benchmark::kMillisecond);

// 20 labels as on a busy screen, drawn again unchanged: one copy each, no rasterising.
void BuildLabels(Scene& scene, std::vector<engine::Text*>& labels) {
    for (int i = 0; i < 20; ++i) {
        auto* text =
            scene.Add("Label", {0, i * 90.0f - 900}, {900, 80})->AddComponent<engine::Text>();
        text->SetText("Daily reward " + std::to_string(i + 1) + ": 50 diamonds");
        text->fontSize = 48;
        text->outline = i % 2 == 0;
        labels.push_back(text);
    }
}

void BM_TwentyTextsCacheHit(benchmark::State& state) {
    Scene scene;
    std::vector<engine::Text*> labels;
    BuildLabels(scene, labels);
    scene.ui->RenderNow();
    for (auto _ : state) scene.ui->RenderNow();
}
BENCHMARK(BM_TwentyTextsCacheHit)->Unit(benchmark::kMicrosecond);

// The same texts, each changing every frame (a running counter): layout and rasterising each
// time, for texts of the same length as above.
void BM_TwentyTextsChangingEveryFrame(benchmark::State& state) {
    Scene scene;
    std::vector<engine::Text*> labels;
    BuildLabels(scene, labels);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetText("Daily reward " + std::to_string(i + 1) + ": " +
                               std::to_string(10 + frame % 90) + " diamonds");
        }
        scene.ui->RenderNow();
    }
}
BENCHMARK(BM_TwentyTextsChangingEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// An empty frame: clearing 540x960, what every frame pays before drawing anything.
void BM_EmptyFrame540x960(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.ui->RenderNow();
}
BENCHMARK(BM_EmptyFrame540x960)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// Every sprite of the built content, decoded: load time and the decoded texture memory of all
// pages (the content must have been generated; skipped otherwise).
void BM_LoadEveryContentSprite(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateHeadless(16, 16);
    size_t bytes = 0, sprites = 0, pages = 0;
    for (auto _ : state) {
        engine::Resources resources(SWEET_CONTENT_DIR, *renderer);
        const auto paths = resources.AtlasSpritePaths();
        if (paths.empty()) {
            state.SkipWithError("no sprite atlas in the content folder");
            return;
        }
        std::vector<std::shared_ptr<engine::Sprite>> all;
        all.reserve(paths.size());
        for (const auto& path : paths) all.push_back(resources.LoadSprite(path));
        // Sprites are decoded when first drawn; this decodes them all at once.
        resources.DecodeNow(all);
        bytes = resources.LoadedTextureBytes();
        pages = resources.LoadedTextureCount();
        sprites = paths.size();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["texture_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    // The floor, in the same run: the same bytes copied between two warm buffers.
    std::vector<uint8_t> from(bytes, 7), to(bytes, 0);
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
    state.counters["memcpy_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
BENCHMARK(BM_LoadEveryContentSprite)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
