#include <benchmark/benchmark.h>

#include <memory>

#include "app/Showcase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiRenderSystem.h"

namespace {

// A component with a little per-frame work, standing in for the game's controllers.
class Spinner : public engine::Component {
  public:
    void Update() override {
        angle += engine::Engine::Current()->Time().deltaTime * 30.0f;
        if (angle > 360) angle -= 360;
    }
    float angle = 0;
};

void BM_Frame2000Objects200Tweens(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        // Groups of ten under a parent, as screens nest their widgets.
        engine::GameObject* parent = i % 10 == 0 ? root : objects[static_cast<size_t>(i / 10 * 10)];
        engine::GameObject* go = engine::GameObject::Create("Object" + std::to_string(i), parent);
        go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    for (int i = 0; i < 200; ++i) {
        engine::tweens::DOAnchorPosX(objects[static_cast<size_t>(i * 10)], 300, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine.Tick(1.0f / 60);
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::Get().Count());
}
BENCHMARK(BM_Frame2000Objects200Tweens)->Unit(benchmark::kMicrosecond);

// A headless run of a real scene that draws nothing: how much faster than real time a script's
// virtual clock runs (one frame is 1/60 s of game time).
void BM_HeadlessShowcaseFrame(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateHeadless(540, 960);
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
    engine.AddSystem(std::make_unique<engine::EventSystem>());
    engine.AddSystem(std::make_unique<engine::LayoutSystem>());
    engine.AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
    app::RegisterShowcaseScene(engine, 0);
    engine.Scenes().LoadScene(0);
    for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60);
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["speedup"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessShowcaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
