// Cosplay mode: the game started headless at 540 x 960 on the built content, through loading to
// home. Opening the target list (the twelve entries set up, each target's doll in its picture,
// and the list drawn once), the first time in a run and again; and the cosplay logic of one
// wearing tap in a cosplay session, from the session's selection to the updated bar (the doll's
// own recomposition is the session's item tap, measured in Session.cpp).

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/ItemBtn.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/modes/cosplay/CosplaySceneController.h"
#include "game/modes/cosplay/CosplayUI.h"
#include "game/modes/cosplay/ItemCosplay.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/startup/LoadingUI.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// One run of the game on its home screen, torn down in the right order.
struct CosplayRun : BenchGame {
    CosplaySceneController* list = nullptr;

    CosplayRun() : BenchGame("sweetduo-bench-cosplay") {
        engine::Engine& e = *engine;
        LoadUntilMainView();
        // Home on screen for a second, drawn as it would be before anyone opens the list.
        for (int i = 0; i < 60; ++i) {
            ui->RequestFrame();
            e.Tick(kFrame);
        }
        list = ScreenRegistry::Find<CosplaySceneController>(ScreenId::CosplayList);
        if (!list) error = "there is no cosplay list";
    }
    // What home's cosplay button does behind the cover, and the first frame drawn.
    void OpenList() {
        list->Show(true);
        list->Init();
        ui->RequestFrame();
        engine->Tick(kFrame);
    }
    bool ListFilled() const { return list->ListItemCosplay().size() == 12; }
};

void BM_CosplayListFirstOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<CosplayRun>();
        if (!run->error.empty()) {
            state.SkipWithError(run->error.c_str());
            return;
        }
        state.ResumeTiming();
        run->OpenList();
        state.PauseTiming();
        if (!run->ListFilled()) state.SkipWithError("the list does not hold twelve targets");
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CosplayListFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CosplayListFirstOpenLogic(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<CosplayRun>();
        if (!run->error.empty()) {
            state.SkipWithError(run->error.c_str());
            return;
        }
        state.ResumeTiming();
        run->list->Show(true);
        run->list->Init();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CosplayListFirstOpenLogic)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CosplayListReopen(benchmark::State& state) {
    CosplayRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.OpenList();
    for (auto _ : state) {
        run.list->Show(false);
        run.OpenList();
    }
    if (!run.ListFilled()) state.SkipWithError("the list does not hold twelve targets");
}
BENCHMARK(BM_CosplayListReopen)->Unit(benchmark::kMillisecond);

// The same without the drawing: what the list's own code costs.
void BM_CosplayListReopenLogic(benchmark::State& state) {
    CosplayRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.OpenList();
    for (auto _ : state) {
        run.list->Show(false);
        run.list->Show(true);
        run.list->Init();
    }
}
BENCHMARK(BM_CosplayListReopenLogic)->Unit(benchmark::kMillisecond);

// Target 0 (item 5 of the girl) in a session; the tap alternates its eye and another one, so
// every tap moves the count and the bar.
void BM_CosplayWearingTapLogic(benchmark::State& state) {
    CosplayRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    UserData* userData = UserData::Instance();
    const UserCosplayData* record = userData->cosplayData.GetCosplayByIndex(0);
    GamePlay* gamePlay = ScreenRegistry::Find<GamePlay>(ScreenId::DressUp);
    auto* panel = ScreenRegistry::Find<CosplayUI>(ScreenId::CosplayPanel);
    if (!record || !gamePlay || !panel) {
        state.SkipWithError("no cosplay session");
        return;
    }
    MainView::Instance()->ShowCosplay(record->dollType);
    run.list->Init();
    const auto& entry = run.list->ListItemCosplay().front();
    gamePlay->InitModeCosplay(entry->DollData(), 0, *record, record->dollType);
    for (const auto& tab : gamePlay->ListCatalouge()) {
        if (tab->GetCatalougeItemType() == Configs::ITEM_TYPE::EYE) tab->HandleChangeCatalouge();
    }
    for (int i = 0; i < 30; ++i) run.engine->Tick(kFrame);
    ItemBtn* match = nullptr;
    ItemBtn* other = nullptr;
    for (const auto& button : gamePlay->ListButtonItems()) {
        if (!button || !button->Object().ActiveSelf()) continue;
        if (button->GetItemIndex() == record->cosplayId) match = button.Get();
        if (button->GetItemIndex() == 2) other = button.Get();
    }
    if (!match || !other) {
        state.SkipWithError("the eye tab lacks the target's item");
        return;
    }
    bool wearMatch = true;
    int taps = 0;
    for (auto _ : state) {
        gamePlay->SelectItemPreview(wearMatch ? match : other, true, true);
        wearMatch = !wearMatch;
        // The killed tweens and routines go at the next frame, as they would between taps.
        if (++taps % 64 == 0) {
            state.PauseTiming();
            run.engine->Tick(kFrame);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(panel->CountItemPick());
}
BENCHMARK(BM_CosplayWearingTapLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
