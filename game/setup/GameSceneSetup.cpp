/*
 * Registers the game's scenes and connects the main scene's screens through link objects that hold
 * callbacks. RegisterGameScenes installs the link systems on the engine first, because the main
 * scene's builder later fetches them with Get and fills them. Inside the builder the screens come
 * first, then the gallery, then the four Install helpers, three of which need the MainView that
 * the screen build hands back. Callbacks that use the view hold it as an engine::Ref and check it
 * at each call before touching it.
 */
#include "game/setup/GameSceneSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/Configs.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/GalleryLinks.h"
#include "game/dressing/startup/GameScenes.h"
#include "game/dressing/startup/MainSceneLayout.h"
#include "game/gallery/GalleryScreensLayout.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/modes/MainScreensLayout.h"
#include "game/modes/MainView.h"
#include "game/modes/battle/CoinSplash.h"
#include "game/progression/BuyItemUseGemController.h"
#include "game/progression/ProgressionSetup.h"
#include "game/progression/SplashCoin.h"
#include "game/progression/SplashCoinLayout.h"
#include "game/progression/leaderboard/LeaderboardLinks.h"
#include "game/progression/leaderboard/LeaderboardSetup.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/screens/TransactionScene.h"

namespace game {
namespace {

// The gallery's ways to the session, the main view and home.
void InstallGalleryLinks(MainView* mainView) {
    GalleryLinks* links = GalleryLinks::Get();
    // Both are needed: without the links system there is nowhere to put the callbacks, and without
    // a view they would have nothing to act on.
    if (!links || !mainView) {
        return;
    }
    // Copied into the callbacks below. The links belong to the engine and not to the scene, so a
    // callback may be called when the view is gone, and each use has to check Get() for null.
    engine::Ref<MainView> view = mainView;
    // Callers must expect null: it comes back when the view, its session or the session's
    // coupleDoll is missing.
    links->sessionCouple = [view]() -> CoupleDollController* {
        MainView* v = view.Get();
        GamePlay* session = v ? v->GetGamePlay() : nullptr;
        return session ? session->coupleDoll.Get() : nullptr;
    };
    links->showHomeAfterSave = [view](bool isShowGallery) {
        MainView* v = view.Get();
        if (!v) {
            return;
        }
        // The flag picks both the origin and what follows: true shows home as coming from DressUp
        // and then opens the gallery on it, while false passes DressUpII and leaves home null
        // below, so no gallery opens.
        v->ShowHome(isShowGallery ? FromToHome::DressUp : FromToHome::DressUpII, isShowGallery);
        if (Home* home = isShowGallery ? v->GetHome() : nullptr) {
            home->HandleOpenGallery();
        }
    };
    links->showHome = [view] {
        // Back to home as it was left, without showing it afresh.
        ScreenRegistry::Show(ScreenId::Home, {.then = [] {
                                 ScreenRegistry::Find<Home>(ScreenId::Home)->RunFxButtons();
                             }});
    };
    links->showDressUp = [view](int indexDollEdit) {
        if (MainView* v = view.Get()) {
            v->ShowDressUp(indexDollEdit);
        }
    };
    // Both dolls have the same type, so the compiler does not catch a swap: here girl comes before
    // boy, while showCapture below takes boy first.
    links->editCoupleDoll = [view](int index, const GalleryLinks::DollData& girl,
                                   const GalleryLinks::DollData& boy) {
        GamePlay* session = view.Get() ? view->GetGamePlay() : nullptr;
        if (session) {
            session->EditCoupleDoll(index, girl, boy);
        }
    };
    links->showCapture = [view](int index, const GalleryLinks::DollData& boy,
                                const GalleryLinks::DollData& girl) {
        GamePlay* session = view.Get() ? view->GetGamePlay() : nullptr;
        if (session) {
            session->HandleShowCapture(index, boy, girl);
        }
    };
}

// The session's redo and mix buttons go to the diamonds layer's controller.
void InstallDiamondButtons(MainView* mainView) {
    GamePlay* session = mainView ? mainView->GetGamePlay() : nullptr;
    if (!session) {
        return;
    }
    // The controller lives on the session's own object and shares its two buttons; registering it
    // lets it be found under ScreenId::DiamondButtons.
    auto* controller = session->Object().AddComponent<BuyItemUseGemController>();
    controller->_btnRedo = session->_btnRedo;
    controller->_btnMix = session->_btnMix;
    ScreenRegistry::Register(ScreenId::DiamondButtons, controller);
}

// The battle result and the cosplay prize pay with progression's coin fly; without the
// effect the battle pays without a picture.
void InstallCoinFly() {
    // The overlay the coins fly on, once per run (it outlives the scene).
    if (!SplashCoin::inst()) {
        SplashCoinLayout::Build();
    }
    CoinSplash* splash = CoinSplash::Get();
    if (!splash) {
        return;
    }
    splash->fly = [](engine::GameObject* target, engine::GameObject* from,
                     std::function<void()> perCoin, std::function<void()> first,
                     std::function<void()> last) {
        // Looked up at each flight rather than captured, so the callback keeps no pointer to the
        // overlay.
        SplashCoin* coins = SplashCoin::inst();
        if (!coins) {
            CoinSplash::PayWithoutPicture(perCoin, first, last);
            return;
        }
        coins->SplashCoinEffect(target, from, std::move(perCoin), std::move(first),
                                std::move(last));
    };
}

// The leaderboard's ways to a new battle and back home after one.
void InstallLeaderboardLinks(MainView* mainView) {
    LeaderboardLinks* links = LeaderboardLinks::Get();
    if (!links || !mainView) {
        return;
    }
    engine::Ref<MainView> view = mainView;
    links->startBattle = [view] {
        if (Home* h = view.Get() ? view->GetHome() : nullptr) {
            h->HandleShowBattle();
        }
    };
    links->showHomeFromBattle = [view] {
        // Kept in a variable because it either goes to the cover as its callback or runs at once
        // when no cover is installed, so home is asked for both ways. It copies view, since the
        // cover may call it after this function has returned.
        auto home = [view] {
            if (MainView* v = view.Get()) {
                v->ShowHome(FromToHome::Battle, true);
            }
        };
        ShellLinks* shell = ShellLinks::Get();
        if (shell && shell->moveIn) {
            shell->moveIn(home);
        } else {
            home();
        }
    };
}

}  // namespace

void RegisterGameScenes(engine::Engine& engine, const StartupOptions& options) {
    // The links the main scene fills for the screens above the shell.
    engine.Install<GalleryLinks>();
    engine.Install<CoinSplash>();
    engine.Install<LeaderboardLinks>();
    RegisterScenes(engine, options);
    engine.Scenes().Register(
        static_cast<int>(Configs::SCENE_INDEX::MAIN), "Main", [](engine::Scene&) {
            // Set through the reference capture while Build runs and read once Build has returned.
            // If it stayed null, the helpers that take it would return without installing
            // anything.
            MainView* mainView = nullptr;
            MainSceneLayout layout = MainSceneLayout::Build([&mainView](MainSceneLayout& main) {
                // Before the popup hub is made, which happens after the screens.
                if (PopupRegistry* registry = PopupRegistry::Get()) {
                    LeaderboardSetup::Register(*registry);
                }
                mainView = MainScreensLayout::Build(main);
            });
            // Under the screen registry's object, over home and the session.
            if (layout.transactionScene) {
                GalleryScreensLayout::Build(layout.transactionScene->GetGameObject());
            }
            InstallGalleryLinks(mainView);
            InstallDiamondButtons(mainView);
            InstallCoinFly();
            InstallLeaderboardLinks(mainView);
        });
}

void InstallGame(engine::Engine& engine, const StartupOptions& options) {
    // This stores the main scene's builder without running it, so the progression layer is
    // installed before the first scene is loaded.
    RegisterGameScenes(engine, options);
    ProgressionSetup::Install(engine);
}

}  // namespace game
