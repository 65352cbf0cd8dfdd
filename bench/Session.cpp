// The dress-up session in full: the game started headless at 540 x 960 on the built content,
// through loading to home, then into dress-up mode with the outfit tab open (40 items for the
// girl), both dolls idling behind the tab bar and the item grid. One frame of logic (input,
// components, the dolls' animation, routines, tweens, layout) and one frame drawn.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemColorBar.h"
#include "game/dressing/ItemListController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/startup/RunSetup.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// One run of the game in a dress-up session, torn down in the right order.
struct SessionRun : BenchGame {
    GamePlay* gamePlay = nullptr;

    SessionRun() : BenchGame("sweetduo-bench-session") {
        engine::Engine& e = *engine;
        LoadUntilMainView();
        MainView* view = MainView::Instance();
        gamePlay = view ? view->GetGamePlay() : nullptr;
        if (!gamePlay) {
            error = "the main view did not come up";
            return;
        }
        view->ShowDressUp(-1);
        for (const auto& tab : gamePlay->ListCatalouge()) {
            if (tab->GetCatalougeItemType() == Configs::ITEM_TYPE::OUTFIT) {
                tab->HandleChangeCatalouge();
            }
        }
        // Let the buttons slide in and the layout settle.
        for (int i = 0; i < 90; ++i) e.Tick(kFrame);
        if (gamePlay->_itemList->ShownCount() != 40) {
            error = "the outfit tab shows " + std::to_string(gamePlay->_itemList->ShownCount()) +
                    " items, not 40";
        }
    }
};

void BM_SessionFrameLogic(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const auto drawnBefore = run.ui->FramesDrawn();
    for (auto _ : state) {
        run.engine->Tick(kFrame);
    }
    // Headless, nothing draws unless asked: the figure is logic only.
    if (run.ui->FramesDrawn() != drawnBefore) state.SkipWithError("a frame was drawn");
}
BENCHMARK(BM_SessionFrameLogic)->Unit(benchmark::kMillisecond);

void BM_SessionFrameRender(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) {
        run.ui->RequestFrame();
        run.engine->Tick(kFrame);
    }
    benchmark::DoNotOptimize(run.ui->FramesDrawn());
}
BENCHMARK(BM_SessionFrameRender)->Unit(benchmark::kMillisecond);

// One item tap, as the road of a tap goes: the outfit changes, the doll recomposes its skin
// and its background layers, the grid's selection moves.
void BM_SessionItemTap(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const auto& buttons = run.gamePlay->ListButtonItems();
    size_t next = 0;
    for (auto _ : state) {
        ItemBtn* button = buttons[next % 10].Get();
        ++next;
        button->ChooseItem();
        run.engine->Tick(kFrame);
    }
}
BENCHMARK(BM_SessionItemTap)->Unit(benchmark::kMillisecond);

// Opening a tab: the grid is set up afresh for the category's 40 items.
void BM_SessionOpenTab(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) {
        run.gamePlay->LoadItemButton(Configs::ITEM_TYPE::OUTFIT);
    }
}
BENCHMARK(BM_SessionOpenTab)->Unit(benchmark::kMillisecond);

// One undo or redo of an item tap, to the doll with its skin composed again and the grid's
// mark moved (target: 0.2 ms of logic). Taps, undos and redos alternate over two steps.
void BM_SessionUndoRedo(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const auto& buttons = run.gamePlay->ListButtonItems();
    buttons[3]->OnClickBtn();
    buttons[4]->OnClickBtn();
    if (run.gamePlay->GetHistory().Size() != 2) {
        state.SkipWithError("the two taps did not make two steps");
        return;
    }
    bool undo = true;
    for (auto _ : state) {
        if (undo) {
            run.gamePlay->OnClickUndo();
        } else {
            run.gamePlay->OnClickRedo();
        }
        undo = !undo;
    }
    if (run.gamePlay->GetHistory().Size() != 2) state.SkipWithError("a step was lost");
}
BENCHMARK(BM_SessionUndoRedo)->Unit(benchmark::kMicrosecond);

// A swatch tap on the outfit (target: 0.5 ms, no new texture page): the colour goes on the
// slots of the worn outfit, drawn from the grey copy of the doll's page that the dots fetched
// when they showed. Taps walk the own colours and the eight swatches; every tap is also drawn
// once afterwards, outside the timing, and the pages resident must stay the same.
void BM_SessionSwatchTap(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    ItemColorBar* bar = run.gamePlay->itemColorBar.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (!bar || !bar->ShownCategory() || !resources) {
        state.SkipWithError("the outfit tab shows no colour dots");
        return;
    }
    // The first coloured frame, then the page count every later tap must keep.
    bar->OnClickItemColor(1);
    run.ui->RequestFrame();
    run.engine->Tick(kFrame);
    const size_t pages = resources->LoadedTextureCount();
    int next = 2;
    size_t grown = 0;
    for (auto _ : state) {
        bar->OnClickItemColor(next % (ItemColorBar::kDotCount));
        ++next;
        state.PauseTiming();
        run.ui->RequestFrame();
        run.engine->Tick(kFrame);
        const size_t now = resources->LoadedTextureCount();
        if (now > pages) grown = std::max(grown, now - pages);
        state.ResumeTiming();
    }
    state.counters["new_pages"] = static_cast<double>(grown);
    if (grown > 0) state.SkipWithError("a swatch tap made a texture page resident");
}
// Each timed tap draws a frame untimed: a fixed count keeps the run short.
BENCHMARK(BM_SessionSwatchTap)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same tap with the frame that shows it: what the player waits for.
void BM_SessionSwatchTapShown(benchmark::State& state) {
    SessionRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    ItemColorBar* bar = run.gamePlay->itemColorBar.Get();
    if (!bar || !bar->ShownCategory()) {
        state.SkipWithError("the outfit tab shows no colour dots");
        return;
    }
    int next = 1;
    for (auto _ : state) {
        bar->OnClickItemColor(next % (ItemColorBar::kDotCount));
        ++next;
        run.ui->RequestFrame();
        run.engine->Tick(kFrame);
    }
}
BENCHMARK(BM_SessionSwatchTapShown)->Unit(benchmark::kMillisecond);

}  // namespace
