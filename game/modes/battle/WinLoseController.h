#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenResizeHandler.h"
#include "game/shell/screens/IScreen.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class BattleBreakdownView;
class CoupleDollController;
struct BattleBreakdown;

// The battle result: win or lose, the counters, and the diamond prize a swinging needle
// multiplies when the player watches a rewarded video; then the leaderboard (after a win) or
// home (after a loss).
class WinLoseController : public engine::Component,
                          public engine::IScreenResizeHandler,
                          public IScreen {
  public:
    static constexpr float kMaxPosX = 290;
    static constexpr float kBandFive = 65;
    static constexpr float kBandFour = 192;
    static constexpr float kButtonsAwayTime = 0.25f;

    engine::Ref<CoupleDollController> coupleDoll;
    engine::Ref<engine::GameObject> _winBar;
    engine::Ref<engine::Image> imgAuraWin;
    engine::Ref<engine::Image> _loseBar;
    engine::Ref<engine::GameObject> decorWin;
    engine::Ref<engine::GameObject> decorLose;
    engine::Ref<engine::GameObject> _indicator;
    engine::Ref<engine::Text> _txtBtnGem;
    engine::Ref<engine::GameObject> btnNoThank;
    engine::Ref<engine::GameObject> btnWatchAds;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::ParticleSystem> ptcConfetti;
    engine::Ref<engine::ParticleSystem> ptcConfettiFirework;
    // How both totals were made, under the couple.
    engine::Ref<BattleBreakdownView> breakdownView;

    // The multiplier under the needle at local x: the bands are open intervals.
    static int MultiplierAt(float x);

    void Start() override;
    void Update() override;

    void Show(bool isShow) override;
    bool IsShown() const override;
    void Init(bool isWin, CoupleDollController* playerCoupleData, int scoreWin);
    // Fills the breakdown card with the battle just played.
    void ShowBreakdown(const BattleBreakdown& breakdown);
    void OnClickReward();
    void OnClickNothank();
    void UpdateGem();
    void StartSpin();
    void StopSpin();
    void SpinEffect();
    void RefreshUI();
    // The tablet layout is chosen by the screen's shape.
    void OnScreenResized() override;
    void ResetData();
    void DelayClose(bool isReward);
    void HandleBackHome();

    bool IsWin() const { return _isWin; }
    bool IsSpin() const { return _isSpin; }
    int BaseGem() const { return _baseGem; }
    int RewardGem() const { return _rewardGem; }
    bool IsClickedBtn() const { return _isClickedBtn; }

  private:
    engine::Connection _gemConnection;  // ends the subscription with this component
    engine::Routine DelayCloseSteps(bool isReward);
    void PayCoins(engine::GameObject* from, float perCoin, bool isReward);
    static void PlaySound(int soundIndex);

    bool _isWin = false;
    bool _tabletLayout = false;  // the layout RefreshUI last chose
    bool _isSpin = false;
    int _baseGem = 100;
    int _rewardGem = 0;
    float _maxPosX = kMaxPosX;
    bool _isMoveRight = true;
    bool _isClickedBtn = false;
    int _scoreWin = 0;
    engine::Tween _spin;
    // Guards callbacks of a result that has since been replaced by the next one.
    unsigned _resultSerial = 0;
};
