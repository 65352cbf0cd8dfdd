// The battle mode in full: the game started headless at 540 x 960 on the built content, then a
// battle session. Three figures: one frame of the scoring show at its busiest (bullets, bursts,
// rising numbers and cheer labels of both sides, 60 comment lines, both couples idling), the
// objects a whole battle builds once the first one has run (everything should come from the
// pool), and building the leaderboard's after-battle view of 18 rows.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/modes/battle/BattleSceneController.h"
#include "game/modes/battle/BattleSceneLayout.h"
#include "game/modes/battle/CommentController.h"
#include "game/modes/battle/ItemCommentController.h"
#include "game/modes/battle/VersusSceneController.h"
#include "game/modes/battle/WinLoseController.h"
#include "game/progression/leaderboard/ItemLeaderboard.h"
#include "game/progression/leaderboard/PopupLeaderboard.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/startup/RunSetup.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

template <class T>
T* FindIn(engine::Engine& e) {
    T* found = nullptr;
    e.ForEachRoot([&](engine::GameObject& root) {
        if (!found) found = root.GetComponentInChildren<T>(true);
    });
    return found;
}

// Resident memory of this process in kB (Linux), or -1.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// One run of the game in a battle session, torn down in the right order.
struct BattleRun : BenchGame {
    GamePlay* gamePlay = nullptr;
    BattleSceneController* battle = nullptr;
    VersusSceneController* versus = nullptr;
    WinLoseController* result = nullptr;

    BattleRun() : BenchGame("sweetduo-bench-battle") {
        engine::Engine& e = *engine;
        LoadUntilMainView();
        MainView* view = MainView::Instance();
        gamePlay = view ? view->GetGamePlay() : nullptr;
        battle = FindIn<BattleSceneController>(e);
        versus = FindIn<VersusSceneController>(e);
        result = FindIn<WinLoseController>(e);
        if (!gamePlay || !battle || !versus || !result) {
            error = "the battle screens did not come up";
            return;
        }
        UserData::Instance()->SetIsDoneRating(true);
        gamePlay->InitBattleInfo(3, "Rival");
        view->ShowBattle();
        gamePlay->SetChoiceItemCount(1);
        Run(1.5);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Tick(kFrame);
    }
    void StartScoring() {
        versus->botCoupleDoll->RandomSkinSetVersus();
        battle->Show(true);
        battle->Init(versus->playerCoupleDoll.Get(), versus->botCoupleDoll.Get(), result, "Rival");
    }
    // Versus, scoring and the result's no-thanks, as a player plays them.
    void WholeBattle() {
        gamePlay->OnClickBtnPK();
        gamePlay->OnClickBtnEnterPK();
        Run(7.5);
        for (int i = 0; i < 3; ++i) battle->OnClickBtnLove();
        Run(16);
        result->OnClickNothank();
        Run(2.5);
        PopupLeaderboard* board = FindIn<PopupLeaderboard>(*engine);
        if (board && board->Object().ActiveSelf()) {
            Run(6);
            board->OnClickClose();
        }
        Run(3);
        MainView::Instance()->ShowBattle();
        Run(1.5);
    }
};

// The show at its busiest: both sides' bullets, bursts, numbers and cheer labels in flight
// at once and the comment window full with 60 lines, frame after frame.
void BM_BattleScoringBusiestFrame(benchmark::State& state) {
    BattleRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.StartScoring();
    run.Run(1.2);
    CommentController* comments = run.battle->_commentController.Get();
    engine::GameObject* holder = comments->_contentHolder.Get();
    // The window as it is after a minute: 60 lines, each still rising.
    auto fillComments = [&] {
        for (int i = static_cast<int>(holder->ChildCount()); i < CommentController::kMaxComments;
             ++i) {
            engine::GameObject* line =
                engine::ObjectPool::Get().Spawn(comments->_itemCommentPrefab, holder);
            line->GetComponent<ItemCommentController>()->Init("Love this look!", {0, 1, 2}, 120,
                                                              300 + 1000.0f * i);
        }
    };
    fillComments();
    BattleSceneController* battle = run.battle;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 20 == 0) {
            for (engine::GameObject* side : {battle->playerHolder.Get(), battle->botHolder.Get()}) {
                battle->SpawnBullet(side, &battle->_txtPlayerScore->Object(), 42, nullptr);
                battle->SpawnTextBonus(side, CheerType::Gorgeous, 70);
                battle->SpawnScoreFly(side, {0, 0}, 42);
                battle->SpawnStarExplosion(side);
            }
        }
        ++frame;
        run.engine->Tick(kFrame);
        // Keep the show from ending: its comparison would hand over to the result.
        if (battle->IsCompared() || frame % (60 * 9) == 0) {
            state.PauseTiming();
            run.StartScoring();
            run.Run(1.2);
            fillComments();
            state.ResumeTiming();
        }
    }
    // What was on screen at the end, to see the show was running.
    state.counters["in_flight"] =
        static_cast<double>(battle->playerHolder->ChildCount() + battle->botHolder->ChildCount());
    state.counters["comment_lines"] = static_cast<double>(holder->ChildCount());
    state.counters["shown"] = battle->Object().ActiveInHierarchy() ? 1 : 0;
}
BENCHMARK(BM_BattleScoringBusiestFrame)->Unit(benchmark::kMillisecond);

// A whole battle after the first: the copies the scoring show's templates had to build.
void BM_BattleWholeBattleNewObjects(benchmark::State& state) {
    BattleRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    run.WholeBattle();
    long built = 0;
    long battles = 0;
    const int playedBefore = UserData::Instance()->CountPlayBattle();
    for (auto _ : state) {
        const long before = BattleSceneLayout::BuiltCopies();
        run.WholeBattle();
        built += BattleSceneLayout::BuiltCopies() - before;
        ++battles;
    }
    state.counters["new_copies_per_battle"] = battles ? static_cast<double>(built) / battles : 0;
    state.counters["battles_scored"] = UserData::Instance()->CountPlayBattle() - playedBefore;
    if (built != 0) state.SkipWithError("a battle after the first built new objects");
}
BENCHMARK(BM_BattleWholeBattleNewObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

// The soak: 100 battles in a row in one run. Resident memory should stay flat from battle 10
// on (at most 2 MB of growth to battle 100); the wall time is recorded.
void BM_BattleSoak100(benchmark::State& state) {
    BattleRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int playedBefore = UserData::Instance()->CountPlayBattle();
        long atTen = -1;
        for (int battle = 1; battle <= 100; ++battle) {
            run.WholeBattle();
            if (battle == 10) atTen = ResidentKb();
        }
        const long atHundred = ResidentKb();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["battles"] = UserData::Instance()->CountPlayBattle() - playedBefore;
        state.counters["rss_kb_at_10"] = static_cast<double>(atTen);
        state.counters["rss_kb_at_100"] = static_cast<double>(atHundred);
        state.counters["rss_growth_kb"] = static_cast<double>(atHundred - atTen);
        state.counters["wall_s"] = wall;
        if (atHundred - atTen > 2048) state.SkipWithError("resident memory grew by more than 2 MB");
    }
}
BENCHMARK(BM_BattleSoak100)->Unit(benchmark::kSecond)->Iterations(1);

// The leaderboard's after-battle view: the window of 18 rows spawned and filled.
void BM_LeaderboardView18Rows(benchmark::State& state) {
    BattleRun run;
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    PopupLeaderboard* board = FindIn<PopupLeaderboard>(*run.engine);
    UIManager::Instance()->Open(PopupId::Leaderboard, Configs::NUM_SHOW_LEADERBOARD);
    run.Run(0.5);
    UserData::SetHeart(400);
    for (auto _ : state) {
        board->InitListLeaderboard(Configs::NUM_SHOW_LEADERBOARD);
        board->InitListLeaderboard(Configs::NUM_SHOW_LEADERBOARD_IN_BATTLE);
    }
    state.counters["rows"] = static_cast<double>(board->Items().size());
}
BENCHMARK(BM_LeaderboardView18Rows)->Unit(benchmark::kMillisecond);

}  // namespace
