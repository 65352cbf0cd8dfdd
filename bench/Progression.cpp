// The progression popups and the coin fly in a run of the game started headless at 540 x 960 on
// the built content and brought to the home screen: opening each popup for the first time in a
// run (its building included), a frame of 20 coins flying with the allocations it makes, and
// claiming a daily task down to the saved table. Allocations are counted by a replacement of the
// global operator new of this program.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/modes/MainView.h"
#include "game/progression/ItemTaskController.h"
#include "game/progression/PopupTaskController.h"
#include "game/progression/ProgressionSetup.h"
#include "game/progression/SplashCoin.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/popups/IPopupDailyReward.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/IPopupInitNumber.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/startup/LoadingUI.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// One run of the game at home with the progression popups registered.
struct HomeRun : BenchGame {
    HomeRun() : BenchGame("sweetduo-bench-progression") {
        LoadUntilMainView(true);
        if (!UIManager::Instance()) error = "the popup hub did not come up";
        Ticks(60);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) engine->Tick(kFrame);
    }
};

// Builds the popup from its template, places it as the hub does, shows it and initialises it.
engine::GameObject* OpenFresh(const engine::ObjectTemplate& popupTemplate,
                              engine::GameObject* parent) {
    engine::GameObject* object = popupTemplate.build(parent);
    Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
    if (!popup) return object;
    popup->InitPopup(parent);
    UIManager::Instance()->ShowPopup(object);
    if (auto* p = dynamic_cast<IPopupInit*>(popup)) p->Init();
    if (auto* p = dynamic_cast<IPopupDailyReward*>(popup)) p->SetInfoDailyReward();
    if (auto* p = dynamic_cast<IPopupGift*>(popup)) p->Init({}, 200);
    if (auto* p = dynamic_cast<IPopupInitNumber*>(popup)) p->Init(300);
    return object;
}

void BM_OpenPopupFirstTime(benchmark::State& state, const char* name) {
    HomeRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const engine::ObjectTemplate* popupTemplate =
        PopupRegistry::Get()->Find(std::string("Popups\\") + name);
    if (!popupTemplate) {
        state.SkipWithError("no template");
        return;
    }
    engine::GameObject* parent = UIManager::Instance()->PopupParent();
    for (auto _ : state) {
        engine::GameObject* object = OpenFresh(*popupTemplate, parent);
        run.engine->Tick(kFrame);
        state.PauseTiming();
        engine::GameObject::Destroy(object);
        run.Ticks(2);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, Task, "PopupTask")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, DailyReward, "PopupDailyReward")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, Gift, "PopupGift")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, GiftReceived, "PopupGiftReceived")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, ClaimGift, "PopupClaimGift")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, FreeDiamond, "PopupFreeDiamond")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, FreeDiamondReceived, "PopupFreeDiamondReceived")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, Profile, "PopupProfile")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, Avatar, "PopupAvatar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, Setting, "PopupSetting")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, Rating, "PopupRating")->Unit(benchmark::kMillisecond);

// The same in a fresh run each time, so the pictures the popup is the first to use are decoded
// in the timed part too.
void BM_OpenPopupColdRun(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<HomeRun>();
        const engine::ObjectTemplate* popupTemplate =
            PopupRegistry::Get()->Find(std::string("Popups\\") + name);
        if (!run->error.empty() || !popupTemplate) {
            state.SkipWithError("no run or no template");
            break;
        }
        engine::GameObject* parent = UIManager::Instance()->PopupParent();
        state.ResumeTiming();
        OpenFresh(*popupTemplate, parent);
        run->engine->Tick(kFrame);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenPopupColdRun, Task, "PopupTask")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenPopupColdRun, DailyReward, "PopupDailyReward")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenPopupColdRun, Avatar, "PopupAvatar")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenPopupColdRun, Profile, "PopupProfile")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The coins' own frame: 20 coins in the air moved once. Flies are started again (untimed) as
// they land; the first fly fills the pool and is not counted.
void BM_CoinFlyFrame(benchmark::State& state) {
    HomeRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    SplashCoin* coins = SplashCoin::inst();
    engine::GameObject* from = engine::GameObject::Create("From", &coins->Object());
    engine::GameObject* to = engine::GameObject::Create("To", &coins->Object());
    from->Transform().SetPosition({0, -500});
    to->Transform().SetPosition({300, 800});
    int landed = 0;
    auto perCoin = [&landed] { ++landed; };
    coins->SplashCoinEffect(to, from, perCoin);
    while (coins->FlyingCount() > 0) run.engine->Tick(kFrame);
    long long frameAllocations = 0;
    long long flyAllocations = 0;
    long long flies = 0;
    for (auto _ : state) {
        if (coins->FlyingCount() == 0) {
            state.PauseTiming();
            const long long before = bench_alloc::Allocations();
            coins->SplashCoinEffect(to, from, perCoin);
            flyAllocations += bench_alloc::Allocations() - before;
            ++flies;
            // Past the random start delays, so that all 20 are moving.
            for (int i = 0; i < 20; ++i) run.engine->Tick(kFrame);
            state.ResumeTiming();
        }
        const long long before = bench_alloc::Allocations();
        coins->Update();
        frameAllocations += bench_alloc::Allocations() - before;
        state.PauseTiming();
        run.engine->Tick(kFrame);
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
    state.counters["allocations_per_fly"] = benchmark::Counter(
        flies ? static_cast<double>(flyAllocations) / static_cast<double>(flies) : 0);
    benchmark::DoNotOptimize(landed);
}
BENCHMARK(BM_CoinFlyFrame)->Unit(benchmark::kMicrosecond);

// A claim: the row shows done, the claimed bar moves, the table is written to the preference
// store, and the coins are sent off.
void BM_ClaimTask(benchmark::State& state) {
    HomeRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    UserData* data = UserData::Instance();
    data->SetIsClaimedTaskFull(true);  // no all-tasks gift in the way
    UIManager::Instance()->Open(PopupId::Task);
    run.Ticks(30);
    auto* popup =
        dynamic_cast<PopupTaskController*>(UIManager::Instance()->LoadedPopup("PopupTask"));
    if (!popup || popup->_taskList.empty()) {
        state.SkipWithError("no task popup");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        popup->_taskDone.assign(popup->_taskDone.size(), 0);
        ItemTaskController* row = popup->_taskList[0].Get();
        row->_progress = row->_progressMax;
        row->_state = ItemTaskState::Claim;
        while (SplashCoin::inst()->FlyingCount() > 0) run.engine->Tick(kFrame);
        state.ResumeTiming();
        popup->ClaimTask(*row);
    }
}
BENCHMARK(BM_ClaimTask)->Unit(benchmark::kMillisecond);

}  // namespace
