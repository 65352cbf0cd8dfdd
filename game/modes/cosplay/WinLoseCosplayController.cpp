/*
 * Runs the result view of a cosplay attempt: it shows the score, swings a needle that picks a
 * reward multiplier, pays out diamonds and goes back home. Init resets the state and starts the
 * needle, and Update then turns the needle's position into _rewardGem until StopSpin. Either
 * button leads to PayOut, whose coins add the prize to the balance piece by piece before
 * DelayClose ends the view. Callbacks that touch the controller hold a Ref and check it first,
 * since they may run after it is gone.
 */
#include "game/modes/cosplay/WinLoseCosplayController.h"

#include "game/modes/cosplay/CosplayChecklist.h"

#include <cmath>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/modes/cosplay/CosplayCoins.h"
#include "game/modes/cosplay/CosplayShell.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/startup/GameManager.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using LayoutHelpers::SetActive;

using QuillmereSDK::SDKManager;

// Rounds to the nearest whole number, halves away from zero, so 12.5 gives "13". The payouts use
// the same rounding, which keeps the paid amount equal to the number on the button.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

void WinLoseCosplayController::Awake() {
    if (EventManager* events = EventManager::Instance()) {
        engine::Ref<WinLoseCosplayController> self = this;
        _gemConnection = events->_updateGem.Connect([self] {
            if (WinLoseCosplayController* result = self.Get()) {
                result->UpdateGem();
            }
        });
    }
}

// Switches the first child, not the controller's own object. The view must therefore stay child 0,
// which IsShown reads as well.
void WinLoseCosplayController::Show(bool isShow) {
    if (engine::GameObject* view = Object().Child(0)) {
        view->SetActive(isShow);
    }
}

bool WinLoseCosplayController::IsShown() const {
    engine::GameObject* view = Object().Child(0);
    return view && view->ActiveSelf();
}

void WinLoseCosplayController::Init(const std::vector<std::string>& dollData, DollType dollType,
                                    float percent) {
    // Until the session hands over this attempt's ticks, none of an earlier one stay.
    if (CosplayChecklistView* view = checklist.Get()) {
        view->Object().SetActive(false);
    }
    _isMoveRight = true;
    _isClickedBtn = false;
    _isWin = false;
    _isSpin = false;
    _rewardGem = 0;
    _coinsLanded = 0;
    if (CoupleDollController* couple = coupleDoll.Get()) {
        couple->InitDoll(Configs::GAME_MODE::COSPLAY, -1, dollType);
        couple->InitDataSingleDoll(dollData, dollType);
    }
    // Must be set before the needle starts, as Update multiplies it on each frame of the spin.
    _baseGem = static_cast<float>(CosplayRules::BaseGem(percent));
    // Truncation makes only a full score a win: 0.99 becomes 0 and loses, 1.0 becomes 1 and wins.
    // RefreshUI and the sound below depend on this flag.
    _isWin = static_cast<int>(std::trunc(percent)) == 1;
    if (engine::Text* text = _txtBtnNoThankGem.Get()) {
        text->SetText(Whole(_baseGem));
    }
    StartSpin();
    ShowProgress(percent);
    RefreshUI();
    UpdateGem();
    if (GamePlay* gamePlay = ScreenRegistry::Find<GamePlay>(ScreenId::DressUp)) {
        gamePlay->OnOffGameplay(false);
    }
    if (_isWin) {
        CosplayShell::PlaySound(Configs::SOUND_INDEX::WIN);
        if (engine::ParticleSystem* confetti = ptcConfetti.Get()) {
            confetti->Object().SetActive(true);
            confetti->Play();
        }
        if (UserData* userData = UserData::Instance()) {
            SDKManager::AddTrackingEvent("win_level_" +
                                         std::to_string(userData->StartLevelCount()));
        }
    } else {
        CosplayShell::PlaySound(Configs::SOUND_INDEX::LOSE);
    }
}

// Starts the first swing, towards +_maxPosX, which matches the _isMoveRight = true set by Init.
// The old tween is killed first, so a second Init does not leave two tweens moving one needle.
void WinLoseCosplayController::StartSpin() {
    _isSpin = true;
    engine::GameObject* needle = _indicator.Get();
    if (!needle) {
        return;
    }
    _needleTween.Kill();
    engine::Ref<WinLoseCosplayController> self = this;
    _needleTween = engine::tweens::DOAnchorPosX(needle, _maxPosX, kFirstSwingSeconds)
                       .SetEase(engine::Ease::InOutSine)
                       .OnComplete([self] {
                           WinLoseCosplayController* result = self.Get();
                           if (result && result->_isSpin) {
                               result->SpinEffect();
                           }
                       });
}

// Makes one swing to the other side and calls itself again when it ends, so the needle goes back
// and forth until _isSpin is cleared. The flag is flipped before the tween starts: after the first
// swing it was true, so this one goes to -_maxPosX, and the next call finds false and goes to
// +_maxPosX.
void WinLoseCosplayController::SpinEffect() {
    const bool wasMovingRight = _isMoveRight;
    _isMoveRight = !_isMoveRight;
    engine::GameObject* needle = _indicator.Get();
    if (!needle) {
        return;
    }
    engine::Ref<WinLoseCosplayController> self = this;
    _needleTween =
        engine::tweens::DOAnchorPosX(needle, wasMovingRight ? -_maxPosX : _maxPosX, kSwingSeconds)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([self] {
                WinLoseCosplayController* result = self.Get();
                if (result && result->_isSpin) {
                    result->SpinEffect();
                }
            });
}

void WinLoseCosplayController::StopSpin() {
    // Cleared before the kill, so a completion callback that still runs sees false and starts no
    // new swing. Update stops too, which freezes _rewardGem at its last value.
    _isSpin = false;
    _needleTween.Kill();
}

void WinLoseCosplayController::Update() {
    if (!_isSpin) {
        return;
    }
    engine::GameObject* needle = _indicator.Get();
    // Without a needle the position counts as 0, the middle of the swing, and the reward is still
    // worked out.
    const float x = needle ? needle->Transform().anchoredPosition.x : 0;
    _rewardGem = _baseGem * static_cast<float>(CosplayRules::MultiplierAt(x));
    if (engine::Text* text = _txtBtnGem.Get()) {
        text->SetText(Whole(_rewardGem));
    }
}

void WinLoseCosplayController::ShowProgress(float percent) {
    if (engine::Text* text = txtPercent.Get()) {
        // The percentage is cut, not rounded: 2 of 3 categories give 66%, and 100% cannot appear
        // before the score is full.
        text->SetText(std::to_string(static_cast<int>(std::trunc(percent * 100))) + "%");
        // The text rides on the top of the bar: at 0.5 it stands half of _heightBarProgress above
        // its base. At a full score it is hidden and the star takes over.
        text->Transform().anchoredPosition = {0, kTextBaseY + _heightBarProgress * percent};
        text->Object().SetActive(percent < 1);
    }
    if (engine::Image* bar = imgProgress.Get()) {
        bar->fillAmount = percent;
        bar->Object().SetActive(true);
        bar->Transform().sizeDelta = {CosplayRules::kBarWidth, percent * CosplayRules::kBarHeight};
    }
    if (engine::Image* light = imgStarLight.Get()) {
        const auto& sprite = starList[percent < 1 ? 0 : 1];
        if (sprite) {
            light->sprite = sprite;
        }
    }
    if (engine::GameObject* eff = starEff.Get()) {
        eff->SetActive(percent >= 1);
        eff->Transform().localScale = {1, 1, 1};
    }
}

void WinLoseCosplayController::RefreshUI() {
    const bool isTablet = GameManager::IsDeviceTablet(Screen::Width(), Screen::Height());
    // On a tablet both bars stay hidden, whatever the result.
    SetActive(_winBar, !isTablet && _isWin);
    SetActive(_loseBar, !isTablet && !_isWin);
}

void WinLoseCosplayController::UpdateGem() {
    UserData* userData = UserData::Instance();
    if (engine::Text* text = txtGem.Get(); text && userData) {
        text->SetText(Whole(userData->Gem()));
    }
}

void WinLoseCosplayController::OnClickReward() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    if (_isClickedBtn) {
        return;
    }
    // Set before the video is requested, so further taps on either button are ignored while it is
    // pending.
    _isClickedBtn = true;
    engine::Ref<WinLoseCosplayController> self = this;
    QuillmereSDK::MediationManager::ShowRewarded([self](bool isSuccess) {
        WinLoseCosplayController* result = self.Get();
        if (!result) {
            return;
        }
        if (!isSuccess) {
            // A failed video pays nothing and frees both buttons, so the player can try again or
            // take the base reward.
            result->_isClickedBtn = false;
            return;
        }
        SDKManager::AddTrackingEvent("ev_ads_diamond_multiply");
        // The spin ends before the prize is read, so the amount paid is the last one Update wrote.
        result->StopSpin();
        result->PayOut(result->btnWatchAds.Get(),
                       static_cast<int>(std::lround(result->_rewardGem)));
    });
}

void WinLoseCosplayController::OnClickNothank() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    if (_isClickedBtn) {
        return;
    }
    _isClickedBtn = true;
    SDKManager::AddTrackingEvent("ev_btn_no_thanks");
    StopSpin();
    // Pays the plain base amount, wherever the needle stopped. _isClickedBtn stays true until the
    // next Init, so the other button cannot pay a second time.
    PayOut(btnNoThank.Get(), static_cast<int>(std::lround(_baseGem)));
}

// The prize is copied into the coin callback, so later changes to _rewardGem do not alter a payout
// in flight. _coinsLanded starts from 0, as it tells CoinShare which coin's part is due.
void WinLoseCosplayController::PayOut(engine::GameObject* from, int prize) {
    _coinsLanded = 0;
    engine::Ref<WinLoseCosplayController> self = this;
    engine::GameObject* target = txtGem.Get() ? &txtGem->Object() : nullptr;
    CosplayCoins::Fly(
        target, from,
        [self, prize] {
            WinLoseCosplayController* result = self.Get();
            UserData* userData = UserData::Instance();
            if (!result || !userData) {
                return;
            }
            // Whole diamonds per coin that add up to the prize exactly, so the balance never
            // drifts off a whole number.
            const int share =
                CosplayRules::CoinShare(prize, result->_coinsLanded++, Configs::MAX_COIN_FLY);
            userData->SetGem(userData->Gem() + static_cast<float>(share));
        },
        [] { CosplayShell::PlaySound(Configs::SOUND_INDEX::DIAMOND); },
        [self] {
            WinLoseCosplayController* result = self.Get();
            // If the view was hidden in the meantime, nothing is left to close and no trip home is
            // started.
            if (result && result->IsShown()) {
                result->StartRoutine(result->DelayClose());
            }
        });
}

engine::Routine WinLoseCosplayController::DelayClose() {
    co_await engine::WaitSeconds(kCloseDelay);
    engine::Ref<WinLoseCosplayController> self = this;
    CosplayShell::MoveIn([self] {
        if (WinLoseCosplayController* result = self.Get()) {
            result->Show(false);
        }
        // Outside the check above on purpose of order: the view is hidden first, and home is shown
        // even if the controller no longer exists.
        if (MainView* view = MainView::Instance()) {
            view->ShowHome(FromToHome::Battle, true);
        }
    });
}

// Call this after Init, which hides the checklist; in the reverse order the new ticks would vanish
// again.
void WinLoseCosplayController::ShowChecklist(const std::vector<CosplayCheck>& checks,
                                             DollType dollType) {
    if (CosplayChecklistView* view = checklist.Get()) {
        view->Show(checks, dollType);
    }
}
