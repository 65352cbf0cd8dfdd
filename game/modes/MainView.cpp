#include "game/modes/MainView.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/UserData.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/services/SDKManager.h"
#include "game/shell/ButtonAnimation.h"
#include "game/shell/SceneCamera.h"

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
    return _home.Get();
}
GamePlay* MainView::GetGamePlay() const {
    return _gamePlay.Get();
}

void MainView::Start() {
    ShowHome(FromToHome::Loading, true);
    std::vector<engine::Button*> buttons;
    Object().GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* button : buttons) {
        if (!button->Object().GetComponent<ButtonAnimation>()) {
            button->Object().AddComponent<ButtonAnimation>();
        }
    }
}

void MainView::ShowHome(FromToHome fromToHome, bool isRandomCharHome) {
    IsShowHome = true;
    Home* home = _home.Get();
    if (home) {
        home->Show(true);
    }
    if (GamePlay* gamePlay = _gamePlay.Get()) {
        gamePlay->Show(false);
    }
    if (home) {
        home->ShowHome(fromToHome);
        if (isRandomCharHome) {
            home->ChangeCharHome();
        }
    }
}

void MainView::HideHome() {
    IsShowHome = false;
    if (Home* home = _home.Get()) {
        home->Show(false);
    }
}

void MainView::StartSession(Configs::GAME_MODE mode, DollType dollType, int idDoll) {
    if (GamePlay* gamePlay = _gamePlay.Get()) {
        gamePlay->Show(true);
        gamePlay->SetGameMode(mode, dollType, idDoll);
    }
    LogEventStartLevel();
}

void MainView::ShowBattle() {
    HideHome();
    StartSession(Configs::GAME_MODE::BATTLE, DollType::GIRL, -1);
}

void MainView::ShowDressUp(int idDoll) {
    HideHome();
    StartSession(Configs::GAME_MODE::DRESS_UP, DollType::GIRL, idDoll);
}

void MainView::ShowCosplay(DollType dollType) {
    HideHome();
    if (Home* home = _home.Get()) {
        home->ShowHideCosplayScene(false);
    }
    StartSession(Configs::GAME_MODE::COSPLAY, dollType, -1);
}

void MainView::LogEventStartLevel() {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    const int count = userData->StartLevelCount() + 1;
    userData->SetStartLevelCount(count);
    if (count >= 1 && count <= kLastLoggedLevel) {
        QuillmereSDK::SDKManager::AddTrackingEvent("start_level_" + std::to_string(count));
    }
}
