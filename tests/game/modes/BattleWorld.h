#pragma once
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/ChooseBgController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/battle/BattleSceneController.h"
#include "game/modes/battle/VersusSceneController.h"
#include "game/modes/battle/WinLoseController.h"
#include "game/progression/leaderboard/ItemLeaderboard.h"
#include "game/progression/leaderboard/PopupLeaderboard.h"
#include "game/progression/leaderboard/ProgressGift.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/modes/ModesWorld.h"

namespace battle_tests {

// The whole game on its home screen with the battle mode built in, the daily reward claimed so
// no popup covers home. Helpers reach the battle screens and count what they played.
struct BattleWorld : modes_tests::ModesWorld {
    explicit BattleWorld(int width = 540, int height = 960) : ModesWorld(width, height) {
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    }

    ChooseBgController* Chooser() { return Find<ChooseBgController>(); }
    VersusSceneController* Versus() { return Find<VersusSceneController>(); }
    BattleSceneController* Battle() { return Find<BattleSceneController>(); }
    WinLoseController* Result() { return Find<WinLoseController>(); }
    PopupLeaderboard* Leaderboard() { return Find<PopupLeaderboard>(); }

    int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& call : run.audio->CallsOf(engine::AudioCall::Kind::Play)) {
            n += call.clipPath.ends_with("/" + clip) ? 1 : 0;
        }
        return n;
    }

    // Dresses the session's couple with these links on top of its current data.
    void Wear(const std::vector<std::pair<int, std::string>>& girl,
              const std::vector<std::pair<int, std::string>>& boy = {}) {
        CoupleDollController* couple = Session()->coupleDoll.Get();
        std::vector<std::string> g = couple->GetDollGirl()->GetDollData();
        std::vector<std::string> b = couple->GetDollBoy()->GetDollData();
        for (const auto& [type, link] : girl) g[static_cast<size_t>(type)] = link;
        for (const auto& [type, link] : boy) b[static_cast<size_t>(type)] = link;
        couple->InitDataCoupleDoll(g, b);
    }

    // A battle session on theme `theme` as the chooser leaves it, its hint popup read and
    // closed.
    void EnterSession(int theme, const std::string& bot = "Rival") {
        Session()->InitBattleInfo(theme, bot);
        View()->ShowBattle();
        Advance(1.2);  // the hint opens 0.5 s in, then plays its entrance
        if (::Popup* hint = UIManager::Instance()->LoadedPopup("PopupHintBattle")) {
            if (hint->Object().ActiveSelf()) hint->OnClickClose();
        }
        Advance(0.6);
    }

    // Starts the scoring directly with the session's couple and a randomly dressed opponent.
    void StartScoring(const std::string& bot = "Rival") {
        VersusSceneController* versus = Versus();
        versus->botCoupleDoll->RandomSkinSetVersus();
        versus->playerCoupleDoll->InitDataCoupleDoll(
            Session()->coupleDoll->GetDollGirl()->GetDollData(),
            Session()->coupleDoll->GetDollBoy()->GetDollData());
        Battle()->Show(true);
        Battle()->Init(versus->playerCoupleDoll.Get(), versus->botCoupleDoll.Get(), Result(), bot);
    }
};

}  // namespace battle_tests
