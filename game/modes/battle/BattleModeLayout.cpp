/*
 * Builds the battle mode's screens and joins them to the session. A start on the chooser hands its
 * background index and the bot's name to GamePlay, then MainView::ShowBattle brings the session to
 * the front. The versus, scoring and result screens are built inside the session's own view, so
 * that view must exist before Build runs.
 */
#include "game/modes/battle/BattleModeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DataCenter.h"
#include "game/dressing/ChooseBgController.h"
#include "game/dressing/ChooseBgLayout.h"
#include "game/modes/FromToHome.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/modes/MainView.h"
#include "game/modes/battle/BattleSceneController.h"
#include "game/modes/battle/BattleSceneLayout.h"
#include "game/modes/battle/ChooseBgScreen.h"
#include "game/modes/battle/CoinSplash.h"
#include "game/modes/battle/PopupHintBattle.h"
#include "game/modes/battle/PopupHintBattleLayout.h"
#include "game/modes/battle/VersusSceneController.h"
#include "game/modes/battle/VersusSceneLayout.h"
#include "game/modes/battle/WinLoseController.h"
#include "game/modes/battle/WinLoseLayout.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/ScreenRegistry.h"

namespace {

// Runs a change through the shell's transition when one is installed, otherwise at once, so a
// missing link does not block the way in. The link is looked up at each call and may therefore be
// installed after Build.
void MoveIn(std::function<void()> change) {
    ShellLinks* links = ShellLinks::Get();
    if (links && links->moveIn) {
        links->moveIn(std::move(change));
    } else if (change) {
        change();
    }
}

// Read once, when the chooser is built, so the battle backgrounds must be loaded by then. With no
// data or an empty list the count falls back to 10.
int BattleThemeCount() {
    DataCenter* data = DataCenter::Instance();
    const int count = data ? static_cast<int>(data->ListSpriteBgBattle.size()) : 0;
    return count > 0 ? count : 10;
}

}  // namespace

void BattleModeLayout::Build(MainView* mainView, GamePlay* gamePlay, engine::GameObject* canvas) {
    if (PopupRegistry* registry = PopupRegistry::Get()) {
        // Opened with the hint's index.
        registry->Register(PopupId::HintBattle,
                           {"PopupHintBattle", PopupHintBattleLayout::Template(),
                            [](PopupOpening& opening) {
                                // Opened without an index, the popup is still shown but Init is
                                // not called.
                                const int* index = opening.Args<int>();
                                auto* popup = opening.ShowAs<PopupHintBattle>();
                                if (popup && index) {
                                    popup->Init(*index);
                                }
                            }},
                           true);
    }

    engine::GameObject* screens = &mainView->Object();
    ChooseBgController* chooser = ChooseBgLayout::Build(screens, BattleThemeCount());
    auto* screen = chooser->Object().AddComponent<ChooseBgScreen>();
    screen->chooser = chooser;
    // The start callback outlives this call, so it holds both objects through Refs and does
    // nothing once either is gone.
    engine::Ref<MainView> view = mainView;
    engine::Ref<GamePlay> session = gamePlay;
    chooser->onStartBattle = [view, session](int indexBg, const std::string& nameBot) {
        GamePlay* g = session.Get();
        MainView* v = view.Get();
        if (!g || !v) {
            return;
        }
        // The battle info goes in first: ShowBattle leads to SetGameMode, whose arguments carry
        // neither the background nor the opponent's name.
        g->InitBattleInfo(indexBg, nameBot);
        v->ShowBattle();
    };
    chooser->moveIn = MoveIn;
    ScreenRegistry::Register(ScreenId::BattleChooser, screen);

    // The first child is taken to be the session's view, so a child placed ahead of it would
    // receive the battle screens instead. Without one, the hint popup and the chooser stay
    // registered but the three later screens are not built.
    engine::GameObject* sessionView = gamePlay->Object().Child(0);
    if (!sessionView) {
        engine::Log::Error(
            "BattleModeLayout: the dress-up session has no view; no battle screens.");
        return;
    }
    VersusSceneController* versus = VersusSceneLayout::Build(sessionView);
    BattleSceneController* battle = BattleSceneLayout::Build(sessionView, canvas);
    WinLoseController* result = WinLoseLayout::Build(sessionView);
    ScreenRegistry::Register(ScreenId::Versus, versus);
    ScreenRegistry::Register(ScreenId::BattleScoring, battle);
    ScreenRegistry::Register(ScreenId::BattleResult, result);

    // The result's coin fly and the leaderboard's ways into battle are progression's, beside
    // the modes: the game's set-up (game/setup) links them.
}
