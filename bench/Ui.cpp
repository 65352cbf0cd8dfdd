// UI input and list costs: a frame of a scrolling recycled list (which must not grow with the
// list's length), and raycasts through a screenful of objects.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/particles/ParticleSystem.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Simulated time advances by a fixed step however long the real frame took, so 150 ticks are 2.5 s
// on any machine.
constexpr float kFrame = 1.0f / 60.0f;

// The smallest scene the benchmarks here share. Members initialise in declaration order, so engine
// has to stay above events, whose initialiser already calls into it. The events reference points
// at a system the engine owns and is valid only as long as this struct.
struct UiWorld {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::EventSystem& events = engine->AddSystem(std::make_unique<engine::EventSystem>());
    engine::Canvas* canvas = nullptr;

    UiWorld() {
        engine->AddSystem(std::make_unique<engine::LayoutSystem>());
        engine::ObjectPool::Get();
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->Fit(1080, 1920);
    }
};

// The boxes carry no image; the RaycastArea is what gives them a surface to hit. The object is
// returned so that callers can add a component or set an anchor in the same expression.
GameObject* Box(GameObject* parent, const char* name, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->Transform().anchoredPosition = position;
    o->Transform().sizeDelta = size;
    o->AddComponent<engine::RaycastArea>();
    return o;
}

// A leaderboard-like row: background, avatar, a button.
GameObject* BuildRow(GameObject* parent) {
    GameObject* row = Box(parent, "ItemLeaderboard", {0, 0}, {900, 140});
    Box(row, "Avatar", {-350, 0}, {110, 110})->Transform().SetAnchor({0.5f, 0.5f});
    Box(row, "Name", {0, 0}, {400, 60})->AddComponent<engine::Button>();
    return row;
}

// One frame of a 900 x 1400 list of `rows` rows swinging over the same 9,000 units at up to
// about 1,000 units a second, so that both lengths bring in and drop the same rows.
void BM_ScrollRecycledList(benchmark::State& state) {
    UiWorld world;
    engine::ScrollView view =
        engine::CreateScrollView(&world.canvas->Object(), "List", {0, 0}, {900, 1400});
    auto* list = view.root->AddComponent<engine::RecyclingList>();
    // Row height and spacing make a pitch of 150 units, so 100 rows span 100 * 150 - 10 = 14,990.
    // Less the 1,400 of the view, that leaves 13,590 to scroll, which keeps the 9,000 unit swing
    // inside even the shorter list.
    list->cellSize = {900, 140};
    list->spacing = {0, 10};
    int binds = 0;
    list->Setup(view.scroll, {"BenchRow", BuildRow}, [&binds](int index, GameObject* cell) {
        ++binds;
        cell->SetName("ItemLeaderboard" + std::to_string(index));
    });
    list->SetCount(static_cast<int>(state.range(0)));
    // The loop below sets the content position itself, so the scroll view must not add motion of
    // its own.
    view.scroll->inertia = false;
    // One frame ahead of the timed loop, so the first frame's setup work is not measured.
    world.engine->Tick(kFrame);

    long frame = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(frame++) * 0.02f;
        // Runs from 0 at phase 0 to 9,000 at phase pi, about 157 frames later, and back. The
        // steepest step is 4500 * 0.02 = 90 units a frame, less than one 150 unit row.
        view.content->Transform().anchoredPosition.y = 4500 * (1 - std::cos(phase));
        world.engine->Tick(kFrame);
    }
    benchmark::DoNotOptimize(binds);
    state.counters["live"] = list->LiveCount();
    // An average over the run, to be compared between the two list lengths along with the live
    // count.
    state.counters["binds/frame"] =
        benchmark::Counter(static_cast<double>(binds) / static_cast<double>(frame));
}
BENCHMARK(BM_ScrollRecycledList)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 25 panels of 20 buttons (about 500 objects with a graphic): a pixel that lands on the first
// object drawn, so the walk visits everything above it first.
void BuildScreenful(UiWorld& world) {
    // Each panel adds itself and 19 buttons, so the screen holds 25 * 20 = 500 boxes, 475 of them
    // buttons.
    for (int p = 0; p < 25; ++p) {
        const int column = p % 5, row = p / 5;
        // Panels stand 200 by 300 apart around the canvas centre, leaving gaps of 10. For p = 7,
        // column 2 and row 1 give (0, -300).
        const Vec2 at{static_cast<float>(column * 200 - 400), static_cast<float>(row * 300 - 600)};
        GameObject* panel = Box(&world.canvas->Object(), "Panel", at, {190, 290});
        for (int b = 0; b < 19; ++b) {
            const int x = b % 4, y = b / 4;
            // Measured from the panel's centre, the lowest buttons end at -110 - 25 = -135 while
            // the panel reaches -145. BM_Raycast500 aims into that strip, at -140, so changing
            // these numbers or the panel size can put a button under its pixel.
            const Vec2 spot{static_cast<float>(x * 45 - 70), static_cast<float>(y * 55 - 110)};
            Box(panel, "Button", spot, {40, 50})->AddComponent<engine::Button>();
        }
    }
}

void BM_Raycast500(benchmark::State& state) {
    UiWorld world;
    BuildScreenful(world);
    // The first panel's bottom-left corner: under no button and drawn first.
    const Vec2 pixel = world.canvas->CanvasToScreen({-400 - 90, -600 - 140});
    for (auto _ : state) {
        const engine::RaycastHit hit = world.events.Raycast(pixel);
        benchmark::DoNotOptimize(hit.object);
    }
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

// What `--list-buttons` and `tap NAME` cost on the same screen (475 buttons).
void BM_CollectTappables500(benchmark::State& state) {
    UiWorld world;
    BuildScreenful(world);
    // Kept outside the loop so that one vector serves all iterations and its size can be reported
    // at the end.
    std::vector<engine::Tappable> tappables;
    for (auto _ : state) {
        world.events.CollectTappables(tappables);
        benchmark::DoNotOptimize(tappables.data());
    }
    state.counters["tappables"] = static_cast<double>(tappables.size());
}
BENCHMARK(BM_CollectTappables500)->Unit(benchmark::kMillisecond);

// A frame of the dress-up item grid: 40 cells under a grid layout, nothing changing, so the
// layout only confirms its result.
void BM_LayoutGrid40IdleFrame(benchmark::State& state) {
    UiWorld world;
    GameObject* grid = Box(&world.canvas->Object(), "Content", {0, 0}, {1000, 3000});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Four columns take 4 * 230 + 3 * 10 = 950 of the 1,000 width, and the 40 cells make 10 rows,
    // 2,390 high, within the 3,000.
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->cellSize = {230, 230};
    layout->spacing = {10, 10};
    for (int i = 0; i < 40; ++i) {
        // Each row brings two children, so 120 objects hang below the grid although it arranges
        // only 40.
        BuildRow(grid);
    }
    // The first layout pass happens here, which leaves the timed frames with an arrangement that
    // is already settled.
    world.engine->Tick(kFrame);
    for (auto _ : state) {
        world.engine->Tick(kFrame);
    }
}
BENCHMARK(BM_LayoutGrid40IdleFrame)->Unit(benchmark::kMicrosecond);

// A texture with a size and no pixels. The 64 by 64 is large enough to contain the 32 by 16 sprite
// rectangle used below.
class NullTexture : public engine::Texture {
  public:
    int Width() const override { return 64; }
    int Height() const override { return 64; }
};

// Counts what would be drawn.
class NullRenderer : public engine::Renderer {
  public:
    // The output size equals the size UiWorld fits its canvas to.
    int OutputWidth() const override { return 1080; }
    int OutputHeight() const override { return 1920; }
    std::shared_ptr<engine::Texture> CreateTexture(const engine::Bitmap&,
                                                   const std::string&) override {
        return std::make_shared<NullTexture>();
    }
    std::shared_ptr<engine::Texture> CreateRenderTexture(int, int) override {
        return std::make_shared<NullTexture>();
    }
    void SetTarget(const std::shared_ptr<engine::Texture>&) override {}
    void Clear(const engine::Color&) override {}
    void DrawTexture(const engine::Texture&, const engine::Rect&, const engine::Rect&,
                     const engine::Color&, engine::BlendMode, bool, bool) override {
        ++draws;
    }
    void FillRect(const engine::Rect&, const engine::Color&) override { ++draws; }
    void DrawGeometry(const engine::Texture*, const engine::Vertex*, int vertexCount, const int*,
                      int, engine::BlendMode) override {
        // Geometry is tallied by vertex, apart from draws, because one call can carry many shapes.
        vertices += vertexCount;
    }
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    engine::Bitmap ReadPixels(const engine::Rect&) override { return {}; }
    void Present() override {}
    long draws = 0, vertices = 0;
};

// A confetti shower at its fullest: 500 spinning, falling, fading particles simulated and drawn.
void BM_Particles500(benchmark::State& state) {
    UiWorld world;
    GameObject* object = Box(&world.canvas->Object(), "PtcConfetti", {0, 800}, {10, 10});
    auto* ps = object->AddComponent<engine::ParticleSystem>();
    // Playing starts with the explicit call below, once all settings are in place.
    ps->playOnAwake = false;
    ps->looping = true;
    // 250 particles a second living exactly 2 s settle at 500, which is also the cap. Rate,
    // lifetime and maxParticles have to change together to keep the load full.
    ps->rateOverTime = 250;
    ps->maxParticles = 500;
    ps->startLifetime = {2, 2};
    ps->startSpeed = {200, 600};
    ps->spread = 60;
    ps->angularVelocity = {-180, 180};
    ps->startRotation = {0, 360};
    ps->gravityModifier = 0.5f;
    // Keys are fractions of a lifetime: opaque until 0.7, which is 1.4 s here, then fading out by
    // the end at 2 s.
    ps->colorOverLifetime = {{0, engine::Color::White()},
                             {0.7f, engine::Color::White()},
                             {1, engine::Color::White().WithAlpha(0)}};
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<NullTexture>();
    sprite->rect = {0, 0, 32, 16};
    ps->sprites = {sprite};
    ps->Play();
    // 2.5 s of warm-up outlasts the 2 s lifetime, so timing starts with particles being born and
    // dying at a steady rate.
    for (int i = 0; i < 150; ++i) {
        world.engine->Tick(kFrame);
    }
    NullRenderer renderer;
    engine::DrawContext context{renderer, world.canvas->CanvasToScreenMatrix(), 1};
    for (auto _ : state) {
        // Called directly instead of through Tick, so the rest of the engine's frame stays out of
        // the measurement.
        ps->Simulate(kFrame);
        ps->Draw(context);
    }
    state.counters["particles"] = ps->ParticleCount();
}
BENCHMARK(BM_Particles500)->Unit(benchmark::kMicrosecond);

}  // namespace
