// Costs of the dress-up catalogue in the real game: opening a tab of 40 items in the item grid
// (every button set up again: picture, lock, new and hint marks, two task reports each) and one
// tap on an item up to the recomposed doll with its background layers.
//
// The game is started headless at 540 x 960 on the build's content (the generated Girl and her
// previews: 40 outfits), through loading to home; home's dress-up button opens the session
// behind the screen-change cover, and the session's own tab bar and item grid are driven from
// there. The player has saved a dress-up before, as most players opening a tab have.
// Allocations are counted by replacing the global operator new of this program.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemListController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/modes/MainView.h"
#include "game/shell/screens/Transition.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;
constexpr float kFrame = 1.0f / 60.0f;

using bench_alloc::Allocations;

// One run of the game in the dress-up session, entered from home as a player enters it.
struct CatalogueRun : BenchGame {
    GamePlay* gamePlay = nullptr;
    ItemListController* itemList = nullptr;
    CatalogueBtn* outfitTab = nullptr;
    CatalogueBtn* necklaceTab = nullptr;

    CatalogueRun() : BenchGame("sweetduo-bench-catalogue") {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        LoadUntilMainView();
        MainView* view = MainView::Instance();
        Home* home = view ? view->GetHome() : nullptr;
        gamePlay = view ? view->GetGamePlay() : nullptr;
        if (!home || !gamePlay) {
            error = "the main view did not come up";
            return;
        }
        if (UserData* data = UserData::Instance()) {
            data->SetSaveDressUpCount(1);
        }
        home->OnClickDressUp();
        // The cover closes, the session starts behind it, the cover opens and input is back.
        Run(Transition::kEndAt / 1000.0 + 0.5);
        if (!MainView::IsShowGameplay()) {
            error = "home's dress-up button did not open the session";
            return;
        }
        itemList = gamePlay->_itemList.Get();
        for (const auto& ref : gamePlay->ListCatalouge()) {
            CatalogueBtn* tab = ref.Get();
            if (!tab) continue;
            if (tab->GetCatalougeItemType() == ITEM_TYPE::OUTFIT) outfitTab = tab;
            if (tab->GetCatalougeItemType() == ITEM_TYPE::NECKLACE) necklaceTab = tab;
        }
        if (!itemList || !outfitTab || !necklaceTab) {
            error = "the session has no item grid or no outfit and necklace tabs";
            return;
        }
        // Both tabs once, so every length the grid needs has been seen.
        outfitTab->HandleChangeCatalouge();
        necklaceTab->HandleChangeCatalouge();
        outfitTab->HandleChangeCatalouge();
        Run(1.5);  // the buttons slide in, the layout settles
        if (itemList->ShownCount() != 40) {
            error =
                "the outfit tab shows " + std::to_string(itemList->ShownCount()) + " items, not 40";
        }
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Tick(kFrame);
    }
};

// Opening the outfit tab (40 items) right after the necklace tab, through the tab bar's own
// switch: the tab's border, the grid's fill, the grid back at its top, the previous tab's
// border off. The tap's click sound and analytics event are not in it. Every length has been
// seen before timing starts.
void BM_OpenTab40Items(benchmark::State& state) {
    CatalogueRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.necklaceTab->HandleChangeCatalouge();
        const long long before = Allocations();
        state.ResumeTiming();
        run.outfitTab->HandleChangeCatalouge();
        allocations += Allocations() - before;
    }
    if (run.gamePlay->CurrentCatalogueBtn() != run.outfitTab) {
        state.SkipWithError("the outfit tab did not become the open one");
    }
    state.counters["items"] = run.itemList->ShownCount();
    state.counters["allocs/open"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenTab40Items)->Unit(benchmark::kMicrosecond);

// The same open followed by the game's next frame: the visibility watch switches the content
// of the entries in view on, and everything else of a session frame runs (both dolls' idle
// animation, the star particles, routines, tweens, layout; nothing is drawn headless).
void BM_OpenTab40ItemsAndFrame(benchmark::State& state) {
    CatalogueRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.necklaceTab->HandleChangeCatalouge();
        run.engine->Tick(kFrame);
        const long long before = Allocations();
        state.ResumeTiming();
        run.outfitTab->HandleChangeCatalouge();
        run.engine->Tick(kFrame);
        allocations += Allocations() - before;
    }
    state.counters["allocs/open"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenTab40ItemsAndFrame)->Unit(benchmark::kMicrosecond);

// One tap on an outfit that is not worn, through the grid button's click handler: click sound,
// tap count, analytics event, vibration check, chosen border, sparkle, ChangeSkin with the whole
// recomposition and the four background layers, the session's selection. Two free outfits of
// the open tab take turns.
void BM_TapItemToRecomposedDoll(benchmark::State& state) {
    CatalogueRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    ItemBtn* buttons[2] = {nullptr, nullptr};
    int found = 0;
    for (int i = 1; i < run.itemList->ShownCount() && found < 2; ++i) {
        ItemBtn* button = run.itemList->ButtonAt(i);
        if (button && !button->IsLockedDailyReward()) buttons[found++] = button;
    }
    DollController* doll = run.gamePlay->GetDoll();
    if (found < 2 || !doll) {
        state.SkipWithError("the outfit tab has no two free outfits");
        return;
    }
    const std::string worn = doll->outfit();
    buttons[0]->OnClickBtn();
    if (doll->outfit() == worn) {
        state.SkipWithError("a tap on an outfit did not dress the doll");
        return;
    }
    size_t turn = 1;
    for (auto _ : state) {
        // Taps are far apart: the previous click sound has ended.
        state.PauseTiming();
        run.engine->Tick(0.3f);
        state.ResumeTiming();
        buttons[turn++ & 1]->OnClickBtn();
        benchmark::DoNotOptimize(doll->outfit().data());
    }
    state.counters["attachments"] =
        static_cast<double>(doll->GetAnim()->GetSkeleton()->GetSkin()->Size());
}
BENCHMARK(BM_TapItemToRecomposedDoll)->Unit(benchmark::kMicrosecond);

}  // namespace
