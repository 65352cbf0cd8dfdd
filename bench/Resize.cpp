// A window resized: the game started headless on the built content, in the dress-up session
// over home (every screen of the main scene built), then the frame switched between a 9:16
// phone and a landscape 4:3 window. One iteration is the resize and the next frame's logic: the
// canvases refitted, every screen's size-dependent layout redone (the session's studio picture
// baked again at the new size), the layout groups. Target: at most 30 ms.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "game/modes/GamePlay.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_ResizeToNextFrame(benchmark::State& state) {
    BenchGame run("sweetduo-bench-resize");
    run.LoadUntilMainView(true);
    MainView* view = MainView::Instance();
    if (!view) {
        state.SkipWithError("the main view did not come up");
        return;
    }
    view->ShowDressUp(-1);
    for (int i = 0; i < 90; ++i) run.engine->Tick(kFrame);
    const uint64_t resizesBefore = run.ui->Resizes();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        run.renderer->ResizeOutput(wide ? 1200 : 540, wide ? 900 : 960);
        run.engine->Tick(kFrame);
    }
    if (run.ui->Resizes() - resizesBefore != static_cast<uint64_t>(state.iterations())) {
        state.SkipWithError("not every resize was handled");
    }
}
BENCHMARK(BM_ResizeToNextFrame)->Unit(benchmark::kMillisecond);

}  // namespace
