#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modes/FromToHome.h"
#include "game/shell/screens/IScreen.h"
#include "game/shell/screens/ScreenId.h"
#include "game/shell/ui/SlideIn.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

class CoupleDollController;

// The home screen: the couple, the player's avatar, diamonds and rank, the buttons to the three
// modes, the gallery, the leaderboard and the popups, and what happens each time it is shown
// (the tutorial highlight, the badges, the slide-in of the buttons, the daily reward popup and
// the rating request). MainView shows it; the screens it opens come back through MainView or
// by Show(true) and RunFxButtons.
class Home : public Singleton<Home>, public IScreen {
  public:
    // Where the layout places the four button groups, and where their slide-in starts
    // (anchored positions); a slide ends where the layout put the group.
    static constexpr float kTopBarStartY = 300;
    static constexpr float kTopBarEndY = -140;
    static constexpr float kBottomBarStartY = -300;
    static constexpr float kBottomBarEndY = 330;
    static constexpr float kMiddleLeftStartX = -300;
    static constexpr float kMiddleLeftEndX = 50;
    static constexpr float kMiddleRightStartX = 300;
    static constexpr float kMiddleRightEndX = -50;
    static constexpr float kSlideSeconds = 0.5f;
    // The ambient particle loop: hidden for this long, then shown and played for this long.
    static constexpr int kParticlesWaitMs = 2100;
    static constexpr int kParticlesPlayMs = 2900;
    static constexpr const char* kRemoteThemeChristmas = "ui_theme_christmas";

    // ---- Scene references, in the screen's order ----
    engine::Ref<engine::Image> _currentProfileAvatar;
    engine::Ref<CoupleDollController> coupleDoll;
    engine::Ref<engine::Text> _txtGem;
    engine::Ref<engine::GameObject> _taskNoti;
    engine::Ref<engine::GameObject> _taskNoti1;
    engine::Ref<engine::GameObject> _handTutTouch;
    engine::Ref<engine::GameObject> _handTutTouch2;
    engine::Ref<engine::Button> _buttonReward;
    engine::Ref<engine::GameObject> _dailyNoti;
    engine::Ref<engine::GameObject> _dailyNoti1;
    engine::Ref<engine::GameObject> middleBar;
    engine::Ref<engine::GameObject> middleBarHasCosplay;
    engine::Ref<engine::Text> txtCurIndexLeaderboard;
    engine::Ref<engine::Text> txtCurIndexLeaderboard2;
    engine::Ref<engine::GameObject> topBar;
    engine::Ref<engine::GameObject> bottomBar;
    engine::Ref<engine::GameObject> middleLeftBar;
    engine::Ref<engine::GameObject> middleRightBar;
    std::vector<engine::Ref<engine::ParticleSystem>> listPtcHome;
    engine::Ref<engine::ParticleSystem> heartParticle;
    // Parts of the screen no code of it uses.
    engine::Ref<engine::GameObject> _buttonWatchAdsEarnCoin;
    engine::Ref<engine::GameObject> _iconPlus;
    engine::Ref<engine::ParticleSystem> confettiStar;
    engine::Ref<engine::GameObject> rectCanvas;

    // When true, showing home leaves the balance as it is; nothing sets it.
    bool _isCancelUpdateGem = false;
    // The daily reward popup has been opened by itself once in this run.
    bool _isShowPopupDaily = false;

    engine::Text* TxtGem() const { return _txtGem.Get(); }
    engine::GameObject* HandTutTouch() const { return _handTutTouch.Get(); }
    engine::GameObject* HandTutTouch2() const { return _handTutTouch2.Get(); }
    engine::Button* ButtonReward() const { return _buttonReward.Get(); }

    void Start() override;

    // Shows or hides the screen's view (the first child).
    void Show(bool isShow) override;
    bool IsShown() const override;
    void ShowHome(FromToHome fromToHome);
    // The battle background chooser, behind the screen-change cover.
    void HandleShowBattle();
    void HandleOpenGallery();
    void HandleRemoveItemGallery(int indexItem);
    // A random item set on both dolls while no couple was ever added to home.
    void ChangeCharHome();
    void SetAvatar();
    void UpdateGem();
    void SetDoll();
    void ShowIndexPlayerLeaderboard();
    void ShowHideNotiTask();
    void ShowHideNotiDaily();
    void OffHand();
    // The four button groups slide in from off-screen (an async step).
    void RunFxButtons();
    void RunHeartParticle();
    // The ambient particle loop (an async step); nothing starts it.
    void RunParticles();

    void OnClickBattle();
    void OnClickDressUp();
    void OnClickCosplay();
    void OnClickGallery();
    void OnClickLeaderboard();
    void OnClickBtnSetting();
    void OnClickBtnProfile();
    void OnClickDailyReward();
    void OnClickTask();
    void OnClickBtnFreeDiamond();
    void OnClickBtnGiftDiamond();

    // Whether the loading screen has finished (also when there never was one).
    static bool IsLoadingFinished();

  private:
    engine::Connection _gemConnection;  // ends the subscription with this component
    engine::Routine ShowCosplayBarWhenLoaded();
    engine::Routine DelayedStep(FromToHome fromToHome);
    static void PlayButtonSound();
    // Runs the change behind the screen-change cover (at once, logged, without one).
    static void MoveIn(std::function<void()> change);
    // Hides home and opens a screen behind the cover, or logs that it is not there yet.
    void OpenScreenBehindCover(ScreenId screen, const char* event);

    SlideIn _slide;
};
