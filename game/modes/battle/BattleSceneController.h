#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/Configs.h"
#include "game/data/ListName.h"
#include "game/modes/battle/BattleBreakdown.h"
#include "game/shell/screens/IScreen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CommentController;
class CoupleDollController;
class WinLoseController;

// The scoring of a battle: both couples side by side, the score sheets played out step by step
// with flying bullets, cheer labels and rising numbers, the like button, the spectator
// comments, the winner and the hand-over to the result. Everything that flies comes from the
// object pool.
class BattleSceneController : public engine::Component, public IScreen {
  public:
    static constexpr int kDraws = 4;
    static constexpr float kStepTime = 2;
    static constexpr float kBulletTime = 0.5f;
    static constexpr float kScoreFlyRise = 200;  // canvas units a "+N" rises over one second

    engine::Ref<CoupleDollController> playerCoupleDoll;
    engine::Ref<CoupleDollController> botCoupleDoll;
    engine::Ref<engine::Text> txtPlayerName;
    engine::Ref<engine::Text> txtBotName;
    engine::Ref<engine::Text> _txtPlayerScore;
    engine::Ref<engine::Text> _txtBotScore;
    engine::Ref<engine::GameObject> _winBanner;
    engine::Ref<engine::GameObject> _loseBanner;
    engine::Ref<CommentController> _commentController;
    engine::Ref<engine::GameObject> playerHolder;
    engine::Ref<engine::GameObject> botHolder;
    engine::ObjectTemplate ptcBullet;
    engine::ObjectTemplate ptcStarExplosion;
    engine::Ref<engine::GameObject> btnLove;
    engine::ObjectTemplate txtFly;
    engine::ObjectTemplate textBonusController;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> _playerScorePanel;
    engine::Ref<engine::GameObject> _botScorePanel;
    engine::Ref<engine::Image> imgBackground;
    std::vector<CheerData> _listPlayerCheerData;
    std::vector<CheerData> _listBotCheerData;
    int _playerScore = 0;
    int _botScore = 0;
    int _playerScoreHint = 0;
    engine::Ref<WinLoseController> _winLoseController;
    ListName _listNameFake;
    bool _canLove = false;

    void Awake() override;

    void Show(bool isShow) override;
    bool IsShown() const override;
    void Init(CoupleDollController* playerCoupleData, CoupleDollController* botCoupleData,
              WinLoseController* winLoseController, const std::string& botName);
    void OnClickBtnLove();

    // Draws both sheets (done once at the start of the show).
    void CalculatePlayerAnhBotScore();
    int CalculateScoreBonus(CoupleDollController* coupleDoll, bool isBot);
    void CompareScoreWithBot();

    void SpawnBullet(engine::GameObject* parent, engine::GameObject* target, int scoreFly,
                     std::function<void()> callback);
    void SpawnStarExplosion(engine::GameObject* parent);
    void SpawnScoreFly(engine::GameObject* parent, engine::Vec2 localPos, int score);
    void SpawnTextBonus(engine::GameObject* parent, CheerType cheerType, int score);

    // What the two totals are made of, line by line; the player's lines add up to _playerScore
    // and the bot's to _botScore once every step has landed.
    BattleBreakdown Breakdown() const;
    int Likes() const { return _likes; }

    bool IsCompared() const { return _isCompared; }
    bool LastIsWin() const { return _lastIsWin; }

  private:
    engine::Routine ScoringShow();
    engine::Routine NameSlideIn();
    engine::Routine HandOver(bool isWin);
    void RefreshScores();

    bool _isCompared = false;
    bool _lastIsWin = false;
    std::string _botName;
    int _likes = 0;
    // Recorded as the bonuses are computed, for the breakdown.
    int _playerItemsWorn = 0;
    int _botItemsWorn = 0;
    bool _playerFirstBattleBonus = false;
    std::vector<std::shared_ptr<engine::Sprite>> _playerThemeItems;
    engine::RoutineId _show{};
};
