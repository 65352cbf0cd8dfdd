// Cold start: from nothing to the first drawn frame of the loading scene, as the executable
// does it headless: the renderer, the engine and its systems on the built content, the scenes
// registered, the loading scene built (content tables, the two doll skeletons, the art of the
// loading screen and the cover), one frame run and one picture drawn.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/PageCache.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/dressing/startup/GameScenes.h"
#include "game/shell/startup/RunSetup.h"

namespace {

namespace fs = std::filesystem;

// Everything a run holds, torn down in the right order (objects before the renderer).
struct Run {
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    engine::UiRenderSystem* ui = nullptr;

    ~Run() {
        engine.reset();
        renderer.reset();
    }
};

// A data folder of its own per start, so every start is a first launch.
fs::path FreshDataDir(int n) {
    fs::path dir = fs::temp_directory_path() / ("sweetduo-bench-startup-" + std::to_string(n));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void StartToFirstFrame(Run& run, const fs::path& dataDir) {
    run.renderer = engine::SdlRenderer::CreateHeadless(540, 960);
    run.engine = std::make_unique<engine::Engine>();
    engine::Engine& e = *run.engine;
    engine::AppInfo info;
    info.version = SWEET_VERSION;
    info.dataDir = dataDir;
    info.contentDir = SWEET_CONTENT_DIR;
    game::RunParts parts;
    parts.platform = engine::MakeDesktopPlatform(info, true);
    parts.renderer = run.renderer.get();
    parts.contentDir = SWEET_CONTENT_DIR;
    parts.dataDir = dataDir;
    run.ui = game::SetUpRun(e, std::move(parts)).ui;
    game::RegisterScenes(e);
    e.Scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
    run.ui->RequestFrame();
    e.Tick(1.0f / 60.0f);
}

// What is resident once the frame is drawn, against the texture budget.
void ReportTextures(benchmark::State& state, Run& run) {
    const engine::PageCache& pages = run.engine->GetSystem<engine::Resources>()->Pages();
    state.counters["resident_MiB"] = static_cast<double>(pages.ResidentBytes()) / (1 << 20);
    state.counters["resident_pages"] = static_cast<double>(pages.ResidentCount());
    state.counters["budget_MiB"] = static_cast<double>(pages.Budget()) / (1 << 20);
}

void BM_ColdStartToFirstLoadingFrame(benchmark::State& state) {
    engine::Log::ClearSinks();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dataDir = FreshDataDir(n++);
        auto run = std::make_unique<Run>();
        state.ResumeTiming();

        StartToFirstFrame(*run, dataDir);
        benchmark::DoNotOptimize(run->ui->FramesDrawn());

        state.PauseTiming();
        if (run->ui->FramesDrawn() != 1) {
            state.SkipWithError("no frame was drawn");
        }
        ReportTextures(state, *run);
        run.reset();
        fs::remove_all(dataDir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstLoadingFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same start with the first frame of the main scene too: the load happens 0.2 s later.
void BM_ColdStartToMainScene(benchmark::State& state) {
    engine::Log::ClearSinks();
    int n = 100;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dataDir = FreshDataDir(n++);
        auto run = std::make_unique<Run>();
        state.ResumeTiming();

        StartToFirstFrame(*run, dataDir);
        while (run->engine->Scenes().ActiveIndex() != 1 && run->engine->Time().unscaledTime < 1) {
            run->engine->Tick(1.0f / 60.0f);
        }
        run->ui->RenderNow();

        state.PauseTiming();
        if (run->engine->Scenes().ActiveIndex() != 1) {
            state.SkipWithError("no main scene");
        }
        ReportTextures(state, *run);
        run.reset();
        fs::remove_all(dataDir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToMainScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
