/*
 * Declares the introduction's controller: the references filled when the scene is built, the two
 * battle targets looked up at each Init, and the handles of the two animations that have to be
 * stopped before a new run.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "game/modes/IVersusSceneController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BattleSceneController;
class CoupleDollController;
class WinLoseController;

// The versus introduction: the player's couple, the opponent's couple dressed at random and
// revealed after a "Waiting" countdown, then the scoring.
class VersusSceneController : public engine::Component, public IVersusSceneController {
  public:
    // The moment the sequence in Init reaches its last callback with a 3 s countdown: 1 + 0.5 +
    // 3.5 + 0.5 + 1.5 = 7.
    static constexpr float kMoveToBattleAt = 7.0f;

    engine::Ref<CoupleDollController> playerCoupleDoll;
    engine::Ref<CoupleDollController> botCoupleDoll;
    engine::Ref<engine::Text> txtPlayerName;
    engine::Ref<engine::Text> txtBotName;
    engine::Ref<engine::SkeletonGraphic> skeVs;
    engine::Ref<engine::Image> imgBgBolt;
    engine::Ref<engine::GameObject> playerHolder;
    engine::Ref<engine::GameObject> botHolder;
    engine::Ref<engine::Text> txtCountdown;
    // Init looks up this and the next reference again on each call; each becomes null when its
    // object is not given or lacks the component.
    engine::Ref<BattleSceneController> _battleSceneController;
    engine::Ref<WinLoseController> _winLoseController;
    std::string _botName;
    std::string _textCountdownDefault = "Waiting\n";
    // In whole seconds. It feeds the label, the count and the wait after it, so 4 would move the
    // start of scoring to 8 s.
    int timeCountdown = 3;

    void Show(bool isShow) override;
    bool IsShown() const override;
    void Init(CoupleDollController* coupleDollData, const std::string& nameBot,
              engine::GameObject* battleScene, engine::GameObject* winLose) override;
    void Reset();
    void SetUpPlayerDoll(CoupleDollController* coupleDollData);
    void SetUpBotDoll();
    void MoveToBattleScene();

  private:
    engine::Sequence _sequence;
    // Holds only the delayed start of the emblem, apart from _sequence, so Reset can cancel it by
    // itself.
    engine::Sequence _emblem;
};
