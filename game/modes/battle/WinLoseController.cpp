/*
 * Runs the battle result screen from the known outcome until the player leaves it. Init resets the
 * state, starts the needle and fires the win or lose effects; Update turns the needle's position
 * into a prize while it swings. Once a watched video or a refusal settles the prize, the needle
 * stops, PayCoins sends the diamonds flying, and DelayClose moves on. _isClickedBtn keeps a second
 * tap from paying again, and _resultSerial lets late callbacks notice that a newer result has
 * taken the screen.
 */
#include "game/modes/battle/WinLoseController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/FromToHome.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/modes/battle/BattleBreakdownView.h"
#include "game/modes/battle/CoinSplash.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/Screen.h"
#include "game/shell/startup/GameManager.h"

namespace {
void SetShown(engine::GameObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
}  // namespace

void WinLoseController::PlaySound(int soundIndex) {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(static_cast<Configs::SOUND_INDEX>(soundIndex), 1);
    }
}

// A needle exactly on a limit gets the lower multiplier: x = 64 gives 5, x = 65 gives 4, x = 192
// gives 3. The narrower band has to be tested first, since it lies inside the wider one.
int WinLoseController::MultiplierAt(float x) {
    if (-kBandFive < x && x < kBandFive) {
        return 5;
    }
    return (-kBandFour < x && x < kBandFour) ? 4 : 3;
}

void WinLoseController::Start() {
    if (EventManager* events = EventManager::Instance()) {
        engine::Ref<WinLoseController> self = this;
        _gemConnection = events->_updateGem.Connect([self] {
            if (WinLoseController* c = self.Get()) {
                c->UpdateGem();
            }
        });
    }
}

// _rewardGem follows the needle only while _isSpin is set, so StopSpin freezes the last value.
// With a base of 100 and the needle at x = 100 the button reads 400.
void WinLoseController::Update() {
    if (!_isSpin) {
        return;
    }
    engine::GameObject* needle = _indicator.Get();
    const float x = needle ? needle->Transform().anchoredPosition.x : 0.0f;
    _rewardGem = _baseGem * MultiplierAt(x);
    if (engine::Text* text = _txtBtnGem.Get()) {
        text->SetText(std::to_string(_rewardGem));
    }
}

void WinLoseController::Show(bool isShow) {
    Object().SetActive(isShow);
}

bool WinLoseController::IsShown() const {
    return Object().ActiveSelf();
}

void WinLoseController::ResetData() {
    _isMoveRight = true;
    _isClickedBtn = false;
    _rewardGem = 0;
    _isWin = false;
    _isSpin = false;
    for (engine::GameObject* button : {btnWatchAds.Get(), btnNoThank.Get()}) {
        if (button) {
            // PayCoins leaves these buttons shrunk to nothing; a shrink still running must be
            // killed first, or it would go on overwriting the restored scale.
            engine::tweens::Kill(button);
            button->Transform().localScale = {1, 1, 1};
        }
    }
}

// Prepares the screen for one result but does not show it, which is Show's part. ResetData has to
// come before _isWin is set, as it clears that flag, and RefreshUI after, as it picks ribbon and
// decor by it. ShowBreakdown belongs after this call, because the old card is hidden here.
void WinLoseController::Init(bool isWin, CoupleDollController* playerCoupleData, int scoreWin) {
    ++_resultSerial;
    ResetData();
    // Until the scoring hands over this battle's breakdown, none of an earlier one stays.
    if (BattleBreakdownView* view = breakdownView.Get()) {
        view->Object().SetActive(false);
    }
    UserData* user = UserData::Instance();
    if (isWin && user) {
        user->SetTimePlayShowRate(user->TimePlayShowRate() + 1);
    }
    _scoreWin = scoreWin;
    CoupleDollController* couple = coupleDoll.Get();
    if (couple && playerCoupleData && playerCoupleData->GetDollGirl() &&
        playerCoupleData->GetDollBoy()) {
        couple->InitDataCoupleDoll(playerCoupleData->GetDollGirl()->GetDollData(),
                                   playerCoupleData->GetDollBoy()->GetDollData());
    }
    _isWin = isWin;
    StartSpin();
    RefreshUI();
    UpdateGem();
    // Wins start from 100 diamonds and losses from 50. The prize is worked out at once, so
    // _rewardGem is valid before the next Update: with the needle at 0, 500 or 250.
    _baseGem = isWin ? 100 : 50;
    _rewardGem =
        _baseGem * MultiplierAt(_indicator ? _indicator->Transform().anchoredPosition.x : 0);
    if (user) {
        const int n = user->SaveDressUpCount() + 1;
        user->SetSaveDressUpCount(n);
        if (n >= 1 && n <= 20) {
            QuillmereSDK::SDKManager::PushAFEvent("completed_level_" + std::to_string(n));
        }
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_complete_level_" + std::to_string(n));
    }
    if (GamePlay* gamePlay = GamePlay::Instance()) {
        gamePlay->OnOffGameplay(false);
    }
    UIManager* ui = UIManager::Instance();
    if (isWin) {
        PlaySound(static_cast<int>(Configs::SOUND_INDEX::WIN));
        if (user) {
            user->SetNumWin(user->NumWin() + 1);
        }
        if (engine::ParticleSystem* confetti = ptcConfetti.Get()) {
            confetti->Play();
        }
        if (engine::ParticleSystem* firework = ptcConfettiFirework.Get()) {
            firework->Object().SetActive(true);
            firework->Play();
        }
        QuillmereSDK::SDKManager::AddTrackingEvent(
            "win_level_" + std::to_string(user ? user->StartLevelCount() : 0));
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_battle_mode_win");
        if (ui) {
            ui->CheckDoTask(TaskType::WIN_BATTLE_MODE);
        }
    } else {
        PlaySound(static_cast<int>(Configs::SOUND_INDEX::LOSE));
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_battle_mode_lose");
        if (user) {
            user->SetNumLose(user->NumLose() + 1);
        }
    }
    if (ui) {
        ui->CheckDoTask(TaskType::PLAY_BATTLE_MODE);
    }
    if (isWin) {
        // The popup waits half a second and looks the singletons up afresh when it fires. This win
        // has already raised TimePlayShowRate, so a count that stood at 4 is now 5 and passes the
        // test, unless the rating is done.
        engine::tweens::DelayedCall(0.5f, [] {
            UserData* data = UserData::Instance();
            if (data && !data->IsDoneRating() && data->TimePlayShowRate() > 4) {
                if (UIManager* hub = UIManager::Instance()) {
                    hub->Open(PopupId::Rating);
                }
            }
        }).SetUpdate(true);
    }
}

void WinLoseController::ShowBreakdown(const BattleBreakdown& breakdown) {
    if (BattleBreakdownView* view = breakdownView.Get()) {
        view->Show(breakdown);
    }
}

// First leg of the swing: the needle goes to the right end in half a second, from wherever it
// stands. From the middle that is 290 units in 0.5 s, the same average pace as SpinEffect's full
// 580 in 1 s.
void WinLoseController::StartSpin() {
    _isSpin = true;
    engine::GameObject* needle = _indicator.Get();
    if (!needle) {
        return;
    }
    // Init can run while an earlier swing is still going; two tweens would otherwise pull the same
    // needle.
    _spin.Kill();
    engine::Ref<WinLoseController> self = this;
    _spin = engine::tweens::DOAnchorPosX(needle, _maxPosX, 0.5f)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self] {
                    if (WinLoseController* c = self.Get(); c && c->_isSpin) {
                        c->SpinEffect();
                    }
                });
}

// Each finished sweep starts the next one the other way, until _isSpin is cleared. _isMoveRight
// tells where the needle has just arrived: true means the right end, so the first sweep goes from
// 290 to -290 and flips the flag.
void WinLoseController::SpinEffect() {
    const bool wasRight = _isMoveRight;
    _isMoveRight = !_isMoveRight;
    engine::GameObject* needle = _indicator.Get();
    if (!needle) {
        return;
    }
    engine::Ref<WinLoseController> self = this;
    _spin = engine::tweens::DOAnchorPosX(needle, wasRight ? -_maxPosX : _maxPosX, 1.0f)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self] {
                    if (WinLoseController* c = self.Get(); c && c->_isSpin) {
                        c->SpinEffect();
                    }
                });
}

void WinLoseController::StopSpin() {
    _isSpin = false;
    _spin.Kill();
}

void WinLoseController::OnScreenResized() {
    // Refreshing also replays the ribbon's entrance: only a change of layout is worth that.
    const bool tablet = GameManager::IsDeviceTablet(Screen::Width(), Screen::Height());
    if (Object().ActiveInHierarchy() && tablet != _tabletLayout) {
        RefreshUI();
    }
}

// Lays out and animates the ribbon for the current _isWin. Tablets get no ribbon and no glow;
// elsewhere a win grows its ribbon from zero scale while the glow fades in, and a loss fades its
// ribbon in after 0.3 s. The decor follows the outcome in both layouts.
void WinLoseController::RefreshUI() {
    const bool tablet = GameManager::IsDeviceTablet(Screen::Width(), Screen::Height());
    _tabletLayout = tablet;
    engine::GameObject* loseBar = _loseBar ? &_loseBar->Object() : nullptr;
    if (tablet) {
        SetShown(_winBar.Get(), false);
        SetShown(loseBar, false);
        // The glow belongs to the ribbon.
        if (engine::Image* aura = imgAuraWin.Get()) {
            // A fade started by the other layout may still be waiting out its delay and would
            // light the glow again.
            engine::tweens::Kill(aura);
            aura->color.a = 0;
        }
    } else {
        SetShown(_winBar.Get(), _isWin);
        SetShown(loseBar, !_isWin);
        if (engine::Image* aura = imgAuraWin.Get()) {
            aura->color.a = 0;
            if (_isWin) {
                engine::tweens::DOFade(aura, 1, 0.3f).SetDelay(0.2f);
            }
        }
        if (engine::GameObject* win = _winBar.Get(); win && _isWin) {
            win->Transform().localScale = {0, 0, 1};
            engine::tweens::DOScale(win, 1.0f, 0.5f);
        }
        if (engine::Image* lose = _loseBar.Get(); lose && !_isWin) {
            lose->color.a = 0;
            engine::tweens::DOFade(lose, 1, 1.0f).SetDelay(0.3f);
        }
    }
    SetShown(decorWin.Get(), _isWin);
    SetShown(decorLose.Get(), !_isWin);
}

// Payouts add fractions of a prize per coin, so the balance is rounded for display.
void WinLoseController::UpdateGem() {
    UserData* user = UserData::Instance();
    if (engine::Text* text = txtGem.Get(); text && user) {
        text->SetText(std::to_string(static_cast<long long>(std::lround(user->Gem()))));
    }
}

// Hands the prize over in equal parts: each coin callback adds perCoin, so a prize of 500 is
// credited in steps of 500 / CoinSplash::kCoins. Crediting goes straight to UserData and needs no
// live screen, but closing does, and only for the result that started the payout.
void WinLoseController::PayCoins(engine::GameObject* from, float perCoin, bool isReward) {
    // The prize is taken: both buttons shrink away, so the diamonds fly over nothing to tap.
    for (engine::GameObject* button : {btnWatchAds.Get(), btnNoThank.Get()}) {
        if (button) {
            engine::tweens::DOScale(button, 0.0f, kButtonsAwayTime).SetEase(engine::Ease::InBack);
        }
    }
    engine::Ref<WinLoseController> self = this;
    const unsigned serial = _resultSerial;
    engine::GameObject* target = txtGem ? &txtGem->Object() : nullptr;
    CoinSplash::SplashCoinEffect(
        target, from,
        [perCoin] {
            if (UserData* user = UserData::Instance()) {
                user->SetGem(user->Gem() + perCoin);
            }
        },
        [] { PlaySound(static_cast<int>(Configs::SOUND_INDEX::DIAMOND)); },
        [self, serial, isReward] {
            if (WinLoseController* c = self.Get(); c && c->_resultSerial == serial) {
                c->DelayClose(isReward);
            }
        });
}

void WinLoseController::OnClickReward() {
    PlaySound(static_cast<int>(Configs::SOUND_INDEX::BUTTON));
    if (_isClickedBtn) {
        return;
    }
    _isClickedBtn = true;
    engine::Ref<WinLoseController> self = this;
    const unsigned serial = _resultSerial;
    // The answer may come after the screen is gone or shows another battle, so both are checked
    // before anything is touched.
    QuillmereSDK::MediationManager::ShowRewarded([self, serial](bool isSuccess) {
        WinLoseController* c = self.Get();
        if (!c || c->_resultSerial != serial) {
            return;
        }
        if (!isSuccess) {
            // Nothing is paid and both buttons work again; the needle was not stopped, so the
            // prize goes on changing.
            c->_isClickedBtn = false;
            return;
        }
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_ads_diamond_multiply");
        // The needle stops only now, so the prize is the one from the last Update before this
        // callback, not the one at the tap.
        c->StopSpin();
        c->PayCoins(c->btnWatchAds.Get(), static_cast<float>(c->_rewardGem) / CoinSplash::kCoins,
                    true);
    });
}

void WinLoseController::OnClickNothank() {
    PlaySound(static_cast<int>(Configs::SOUND_INDEX::BUTTON));
    if (_isClickedBtn) {
        return;
    }
    _isClickedBtn = true;
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_no_thanks");
    StopSpin();
    PayCoins(btnNoThank.Get(), static_cast<float>(_baseGem) / CoinSplash::kCoins, false);
}

void WinLoseController::DelayClose(bool isReward) {
    if (Object().ActiveInHierarchy()) {
        StartRoutine(DelayCloseSteps(isReward));
    }
}

engine::Routine WinLoseController::DelayCloseSteps(bool /*isReward*/) {
    co_await engine::WaitSeconds(0.5);
    if (engine::ParticleSystem* firework = ptcConfettiFirework.Get()) {
        firework->Object().SetActive(false);
    }
    // Only a win adds hearts, _scoreWin of them, before the leaderboard opens.
    if (_isWin) {
        UserData::SetHeart(UserData::Heart() + _scoreWin);
        if (UIManager* ui = UIManager::Instance()) {
            ui->Open(PopupId::Leaderboard, Configs::NUM_SHOW_LEADERBOARD_IN_BATTLE);
        }
    } else {
        HandleBackHome();
    }
}

void WinLoseController::HandleBackHome() {
    engine::Ref<WinLoseController> self = this;
    // Hiding this screen and showing home are one step, so a moveIn link can run both together;
    // without the link they happen at once.
    auto change = [self] {
        if (WinLoseController* c = self.Get()) {
            c->Show(false);
        }
        if (MainView* view = MainView::Instance()) {
            view->ShowHome(FromToHome::Battle, true);
        }
    };
    ShellLinks* links = ShellLinks::Get();
    if (links && links->moveIn) {
        links->moveIn(change);
    } else {
        change();
    }
}
