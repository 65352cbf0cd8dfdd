/*
 * Moves the main scene between home and the dress-up session by asking the ScreenRegistry to show
 * a screen and finishing the set-up in the callback handed to Show. Battle, dress-up and cosplay
 * all pass through one private starter, which gives mode, doll type and doll id to the session and
 * then counts the start. The screens are looked up at each use and not kept here, so each must be
 * registered before it is shown.
 */
#include "game/modes/MainView.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/UserData.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/services/SDKManager.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/ui/ButtonAnimation.h"

namespace {
constexpr int kLastLoggedLevel = 100;
}

SceneCamera* MainView::CaptureCamera() const {
    return _captureCamera.Get();
}
SceneCamera* MainView::MainCamera() const {
    return _mainCamera.Get();
}
Home* MainView::GetHome() const {
    return ScreenRegistry::Find<Home>(ScreenId::Home);
}
GamePlay* MainView::GetGamePlay() const {
    return ScreenRegistry::Find<GamePlay>(ScreenId::DressUp);
}
bool MainView::IsShowHome() {
    return ScreenRegistry::IsShown(ScreenId::Home);
}
bool MainView::IsShowGameplay() {
    return ScreenRegistry::IsShown(ScreenId::DressUp);
}

void MainView::Start() {
    ShowHome(FromToHome::Loading, true);
    // The buttons are collected once, so one created later gets no press animation from here. The
    // check below keeps a button that already has one from getting a second.
    std::vector<engine::Button*> buttons;
    Object().GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* button : buttons) {
        if (!button->Object().GetComponent<ButtonAnimation>()) {
            button->Object().AddComponent<ButtonAnimation>();
        }
    }
}

void MainView::ShowHome(FromToHome fromToHome, bool isRandomCharHome) {
    ScreenRegistry::Show(ScreenId::Home, {.then = [fromToHome, isRandomCharHome] {
                             Home* home = ScreenRegistry::Find<Home>(ScreenId::Home);
                             home->ShowHome(fromToHome);
                             if (isRandomCharHome) {
                                 home->ChangeCharHome();
                             }
                         }});
}

void MainView::StartSession(Configs::GAME_MODE mode, DollType dollType, int idDoll) {
    // The callback holds the view through a Ref and tests it: if the view is gone by then, the
    // session is still set up and only the count is skipped.
    engine::Ref<MainView> self = this;
    ScreenRegistry::Show(
        ScreenId::DressUp, {.then = [self, mode, dollType, idDoll] {
            ScreenRegistry::Find<GamePlay>(ScreenId::DressUp)->SetGameMode(mode, dollType, idDoll);
            if (MainView* view = self.Get()) {
                view->LogEventStartLevel();
            }
        }});
}

void MainView::ShowBattle() {
    StartSession(Configs::GAME_MODE::BATTLE, DollType::GIRL, -1);
}

void MainView::ShowDressUp(int idDoll) {
    // A new couple starts without filter or mirror whichever screen starts it; an edited one
    // keeps what its gallery popup restored.
    UserData* userData = UserData::Instance();
    // The reset comes before StartSession, so the defaults are in place when SetGameMode runs.
    if (idDoll == -1 && userData) {
        userData->currentColorFilter = FilterColor::None;
        userData->currentAlphaFilter = 1;
        userData->currentFlip = 1;
    }
    StartSession(Configs::GAME_MODE::DRESS_UP, DollType::GIRL, idDoll);
}

void MainView::ShowCosplay(DollType dollType) {
    // The cosplay list the target was chosen on goes with home: the switch hides both.
    StartSession(Configs::GAME_MODE::COSPLAY, dollType, -1);
}

void MainView::LogEventStartLevel() {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    // One counter serves all three modes. It keeps growing past the limit and only the event
    // stops: a stored 99 becomes 100 and sends start_level_100, a stored 100 becomes 101 and sends
    // nothing.
    const int count = userData->StartLevelCount() + 1;
    userData->SetStartLevelCount(count);
    if (count >= 1 && count <= kLastLoggedLevel) {
        QuillmereSDK::SDKManager::AddTrackingEvent("start_level_" + std::to_string(count));
    }
}
