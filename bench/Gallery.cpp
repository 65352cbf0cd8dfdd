// The photo screen and the gallery, in the game started headless at 540 x 960 on the built
// content: the export of a 1080 x 1400 frame (drawing, PNG encoding, the cache copy and the
// album's file), the memory that 50 exports leave behind, and the gallery with 10, 100 and 1,000
// saved couples: opening it (first and again), one drawn frame while it scrolls and one frame's
// logic while it sits still. Its costs must not grow with the number of couples; compare the
// medians of one run with repetitions.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/gallery/CaptureController.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/GallerySceneController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/startup/RunSetup.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// One run of the game on its home screen, torn down in the right order.
struct GalleryRun : BenchGame {
    MainView* view = nullptr;

    GalleryRun() : BenchGame("sweetduo-bench-gallery") {
        LoadUntilMainView();
        view = MainView::Instance();
        if (!view || !Capture() || !Gallery()) {
            error = "the screens did not come up";
        }
    }
    CaptureController* Capture() {
        return ScreenRegistry::Find<CaptureController>(ScreenId::Capture);
    }
    GallerySceneController* Gallery() {
        return ScreenRegistry::Find<GallerySceneController>(ScreenId::Gallery);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Tick(kFrame);
    }
    // The session's photo screen with a 1080 x 1400 frame.
    void OpenPhotoScreen() {
        view->ShowDressUp(-1);
        Frames(30);
        view->GetGamePlay()->HandleShowCapture(-1, std::nullopt, std::nullopt);
        Capture()->_rectCaptureFrame->Transform().sizeDelta = {1080, 1400};
        Frames(60);
    }
    void AddCouples(int count) {
        CoupleDollController* couple = view->GetGamePlay()->coupleDoll.Get();
        GalleryData& gallery = UserData::Instance()->GalleryData;
        for (int i = 0; i < count; ++i) {
            couple->RandomSkinCouple();
            gallery.AddDoll(
                UserData::ConvertListToStringSkinData(couple->GetDollGirl()->GetDollData()),
                UserData::ConvertListToStringSkinData(couple->GetDollBoy()->GetDollData()),
                "Couple " + std::to_string(i + 1), FilterColor::Green, 0.5f, i % 2 ? -1.0f : 1.0f);
        }
    }
    // The gallery open on `count` couples, settled for `frames` frames.
    GallerySceneController* OpenGallery(int count, int frames) {
        AddCouples(count);
        GallerySceneController* gallery = Gallery();
        gallery->Show(true);
        gallery->Init();
        Frames(frames);
        return gallery;
    }
};

void BM_PhotoExport(benchmark::State& state) {
    GalleryRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.OpenPhotoScreen();
    run.Capture()->ExportNow();  // the first export makes the toast and the folders
    run.Frames(2);
    for (auto _ : state) {
        if (!run.Capture()->ExportNow()) state.SkipWithError("the export failed");
    }
    state.counters["width"] = run.Capture()->LastPictureWidth();
    state.counters["height"] = run.Capture()->LastPictureHeight();
}
BENCHMARK(BM_PhotoExport)->Unit(benchmark::kMillisecond);

// The larger exports at the photo screen's own 740 x 980 frame: 2x (1480 x 1960) and 4x
// (2960 x 3920), transparent (RGBA, no backdrop or filter), drawn, encoded, written to the cache
// and the album. Resident memory is read before the first of them and after the last, each after
// a frame, so the counters show whether a picture's tens of megabytes are let go.
void BM_PhotoExportLarge(benchmark::State& state) {
    GalleryRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.view->ShowDressUp(-1);
    run.Frames(30);
    run.view->GetGamePlay()->HandleShowCapture(-1, std::nullopt, std::nullopt);
    run.Frames(60);
    CaptureController* capture = run.Capture();
    capture->ExportNow();  // the first export makes the toast and the folders
    run.Frames(2);
    capture->SetExportScale(static_cast<int>(state.range(0)));
    capture->SetExportTransparent(true);
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        if (!capture->ExportNow()) state.SkipWithError("the export failed");
    }
    run.Frames(2);
    const double after = ResidentMegabytes();
    state.counters["width"] = capture->LastPictureWidth();
    state.counters["height"] = capture->LastPictureHeight();
    state.counters["rss_before_MB"] = before;
    state.counters["rss_after_MB"] = after;
    state.counters["png_MB"] = static_cast<double>(capture->imageBytes.size()) / 1e6;
}
BENCHMARK(BM_PhotoExportLarge)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// 50 exports in a row, with a frame between them as a player would tap; the counter is the
// growth of resident memory over the 50.
void BM_PhotoExportMemory(benchmark::State& state) {
    GalleryRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.OpenPhotoScreen();
    run.Capture()->ExportNow();  // the first export makes what every later one reuses
    run.Frames(2);
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        for (int i = 0; i < 50; ++i) {
            run.Capture()->ExportNow();
            run.Frames(1);
        }
        growth = ResidentMegabytes() - before;
    }
    state.counters["rss_growth_MB"] = growth;
}
BENCHMARK(BM_PhotoExportMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GalleryOpen(benchmark::State& state) {
    GalleryRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.AddCouples(static_cast<int>(state.range(0)));
    GallerySceneController* gallery = run.Gallery();
    gallery->Show(true);
    for (auto _ : state) {
        gallery->Init();
    }
}
BENCHMARK(BM_GalleryOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The first opening of a run, when every entry is built (no pooled copies yet), and the frame
// drawn after it.
void BM_GalleryOpenFirst(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<GalleryRun>();
        if (!run->error.empty()) {
            state.SkipWithError(run->error.c_str());
            return;
        }
        run->AddCouples(static_cast<int>(state.range(0)));
        GallerySceneController* gallery = run->Gallery();
        // Home drawn once: the run's first drawing puts every atlas page on the renderer,
        // which is not the gallery's cost.
        run->ui->RequestFrame();
        run->engine->Tick(kFrame);
        state.ResumeTiming();
        gallery->Show(true);
        gallery->Init();
        run->ui->RequestFrame();
        run->engine->Tick(kFrame);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GalleryOpenFirst)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One drawn frame while the list scrolls up and down.
void BM_GalleryScrollFrame(benchmark::State& state) {
    GalleryRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    GallerySceneController* gallery = run.OpenGallery(static_cast<int>(state.range(0)), 60);
    engine::ScrollRect* scroll = gallery->_scroll.Get();
    // Two rows' travel back and forth in a second, whatever the list's length.
    const float travel =
        2 * (GallerySceneController::kCellSize.y + GallerySceneController::kSpacing.y);
    const float scrollable =
        gallery->_contentHolder->Transform().sizeDelta.y - scroll->Transform().sizeDelta.y;
    const float span = scrollable > 0 ? std::min(1.0f, travel / scrollable) : 0.0f;
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 60) / 30.0f;
        scroll->SetVerticalNormalizedPosition(1.0f - span * (t < 1 ? t : 2 - t));
        run.ui->RequestFrame();
        run.engine->Tick(kFrame);
    }
}
BENCHMARK(BM_GalleryScrollFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One frame's logic of the open gallery with nothing moving and nothing to draw: what every
// entry costs each frame whether it is in view or not.
void BM_GalleryIdleFrame(benchmark::State& state) {
    GalleryRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.OpenGallery(static_cast<int>(state.range(0)), 120);
    for (auto _ : state) {
        run.engine->Tick(kFrame);
    }
}
BENCHMARK(BM_GalleryIdleFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
