/*
 * Builds the main screens under the canvas and wires them together. The home screen and the
 * dress-up session come first, because the cosplay and battle builders take the session as an
 * argument and the scene's couple is read from home. The shell's links are filled last, with
 * functions that look their screen up again at each call.
 */
#include "game/modes/MainScreensLayout.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/startup/MainSceneLayout.h"
#include "game/modes/GamePlay.h"
#include "game/modes/GamePlayLayout.h"
#include "game/modes/Home.h"
#include "game/modes/HomeLayout.h"
#include "game/modes/HomeLinksInstall.h"
#include "game/modes/MainView.h"
#include "game/modes/battle/BattleModeLayout.h"
#include "game/modes/cosplay/CosplayScreensLayout.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/screens/ScreenRegistry.h"

MainView* MainScreensLayout::Build(MainSceneLayout& layout) {
    engine::GameObject* root = &layout.canvas->Object();
    engine::GameObject* object = engine::GameObject::Create("MainView", root);
    object->Transform().StretchToParent();
    auto* mainView = object->AddComponent<MainView>();
    mainView->_mainCamera = layout.camera;

    Home* home = HomeLayout::Build(object);
    GamePlay* gamePlay = GamePlayLayout::Build(object);
    ScreenRegistry::Register(ScreenId::Home, home);
    ScreenRegistry::Register(ScreenId::DressUp, gamePlay);
    CosplayScreensLayout::Build(object, gamePlay);
    layout.coupleDoll = home->coupleDoll.Get();
    BattleModeLayout::Build(mainView, gamePlay, root);

    if (ShellLinks* links = ShellLinks::Get()) {
        // The links may be called after the screens are gone, so they hold a Ref and check it.
        // Without a session the mode reads as DRESS_UP.
        engine::Ref<GamePlay> session = gamePlay;
        links->sessionMode = [session] {
            GamePlay* g = session.Get();
            return g ? g->_gameMode : Configs::GAME_MODE::DRESS_UP;
        };
        engine::Ref<MainView> view = mainView;
        links->showHomeFromDressUp = [view] {
            if (MainView* v = view.Get()) {
                // The true picks a new random couple for home on the way back.
                v->ShowHome(FromToHome::DressUp, true);
            }
        };
    }
    InstallHomeLinks(mainView);
    return mainView;
}
