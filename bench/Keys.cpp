// Keys in the dress-up session over home (every screen of the main scene built, the grid full):
// one key press handled as the window delivers it, from the shortcut entry point to the ring
// moved: the front screen's buttons collected by raycast and put in reading order, the nearest
// grid cell found. Tab goes through the screen; Right and Left go along the item grid.
// Target: at most 0.1 ms a key.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "game/modes/GamePlay.h"
#include "game/shell/screens/KeyFocus.h"
#include "game/shell/screens/KeyboardShortcuts.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <class T>
T* FindInScenes(engine::Engine& engine) {
    T* found = nullptr;
    engine.ForEachRoot([&](engine::GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(true);
    });
    return found;
}

void RunKeys(benchmark::State& state, engine::InputEvent::Key first,
             engine::InputEvent::Key second) {
    BenchGame run("sweetduo-bench-keys");
    run.LoadUntilMainView(true);
    MainView* view = MainView::Instance();
    if (!view) {
        state.SkipWithError("the main view did not come up");
        return;
    }
    view->ShowDressUp(-1);
    for (int i = 0; i < 180; ++i) run.engine->Tick(kFrame);
    auto* keys = FindInScenes<KeyboardShortcuts>(*run.engine);
    auto* focus = FindInScenes<KeyFocus>(*run.engine);
    if (!keys || !focus) {
        state.SkipWithError("no keyboard shortcuts in the scenes");
        return;
    }
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    // Onto a grid cell first: Tab until the ring sits inside the item grid.
    e.key = engine::InputEvent::Key::Tab;
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* f = focus->Focused();
        if (f && f->Name().rfind("Girl", 0) == 0) break;
        keys->OnKey(e);
    }
    if (!focus->Focused()) {
        state.SkipWithError("the ring did not come up");
        return;
    }
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        e.key = odd ? first : second;
        benchmark::DoNotOptimize(keys->OnKey(e));
    }
    if (!focus->Focused()) {
        state.SkipWithError("the ring was lost");
    }
}

void BM_KeyTab(benchmark::State& state) {
    RunKeys(state, engine::InputEvent::Key::Tab, engine::InputEvent::Key::Tab);
}
BENCHMARK(BM_KeyTab)->Unit(benchmark::kMicrosecond);

void BM_KeyArrowInTheGrid(benchmark::State& state) {
    RunKeys(state, engine::InputEvent::Key::Right, engine::InputEvent::Key::Left);
}
BENCHMARK(BM_KeyArrowInTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
