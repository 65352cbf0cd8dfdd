#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Signal.h"
#include "engine/ui/ScreenResizeHandler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/Configs.h"
#include "game/modes/IWinLoseCosplayController.h"
#include "game/modes/cosplay/CosplayRules.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
struct Sprite;
}  // namespace engine

class CosplayChecklistView;
class CoupleDollController;

// The cosplay result: the player's doll, how much of the target it matched, win or lose, and
// the prize in diamonds that a rewarded video multiplies by the needle's band. Then home.
class WinLoseCosplayController : public engine::Component,
                                 public IWinLoseCosplayController,
                                 public engine::IScreenResizeHandler {
  public:
    // Half of kSwingSeconds, because the needle covers only half the way when it starts from the
    // centre; the average pace stays the same.
    static constexpr float kFirstSwingSeconds = 0.5f;
    static constexpr float kSwingSeconds = 1.0f;
    static constexpr float kCloseDelay = 0.5f;
    // Height of the percentage text at zero progress. On a bar 300 high, 0.5 puts it at 20 + 150 =
    // 170.
    static constexpr float kTextBaseY = 20;

    engine::Ref<engine::GameObject> _winBar;
    engine::Ref<engine::GameObject> _loseBar;
    engine::Ref<engine::GameObject> _indicator;
    engine::Ref<engine::Text> _txtBtnGem;
    engine::Ref<CoupleDollController> coupleDoll;
    engine::Ref<engine::GameObject> btnNoThank;
    engine::Ref<engine::GameObject> btnWatchAds;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::ParticleSystem> ptcConfetti;
    engine::Ref<engine::Text> txtPercent;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Image> imgStarLight;
    engine::Ref<engine::Image> imgStar;
    engine::Ref<engine::GameObject> starEff;
    std::array<std::shared_ptr<engine::Sprite>, 2> starList;
    // The prize without video, shown on the no-thanks button.
    engine::Ref<engine::Text> _txtBtnNoThankGem;
    // Beside the doll: per category of the target a tick or a cross, the worn and wanted item.
    engine::Ref<CosplayChecklistView> checklist;
    float _heightBarProgress = CosplayRules::kBarHeight;

    void Awake() override;
    void Update() override;

    void Show(bool isShow) override;
    void Init(const std::vector<std::string>& dollData, DollType dollType, float percent) override;
    void ShowChecklist(const std::vector<CosplayCheck>& checks, DollType dollType) override;
    void OnClickReward();
    void OnClickNothank();
    void UpdateGem();
    bool IsShown() const override;

    bool IsWin() const { return _isWin; }
    bool IsSpin() const { return _isSpin; }
    float BaseGem() const { return _baseGem; }
    float RewardGem() const { return _rewardGem; }
    bool IsClickedBtn() const { return _isClickedBtn; }

  private:
    engine::Connection _gemConnection;  // ends the subscription with this component
    void StartSpin();
    void SpinEffect();
    void StopSpin();
    void ShowProgress(float percent);
    void RefreshUI();
    // The tablet layout is chosen by the screen's shape.
    void OnScreenResized() override {
        if (IsShown()) RefreshUI();
    }
    void PayOut(engine::GameObject* from, int prize);
    engine::Routine DelayClose();

    bool _isWin = false;
    bool _isSpin = false;
    float _baseGem = 0;
    // Base prize times the current band; holds its last value once the spin stops.
    float _rewardGem = 0;
    float _maxPosX = CosplayRules::kNeedleMaxX;
    // Direction of the swing under way, flipped by SpinEffect.
    bool _isMoveRight = true;
    bool _isClickedBtn = false;
    int _coinsLanded = 0;
    engine::Tween _needleTween;
};
