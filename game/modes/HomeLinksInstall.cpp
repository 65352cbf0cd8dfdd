/*
 * Fills the shell's HomeLinks with small functions that forward to Home, GamePlay, MainView or
 * TutorialController, so that popups can reach them without knowing these classes. The targets are
 * looked up anew at each call, and a link whose target is absent does nothing or returns null.
 * HomeLinks has to exist before the install, which otherwise leaves without setting anything.
 */
#include "game/modes/HomeLinksInstall.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/modes/MainView.h"
#include "game/modes/TutorialController.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/links/ShellLinks.h"

namespace {
// The diamond icon of a counter bar, where the coins land; the text itself without one.
engine::GameObject* CounterOf(engine::Text* text) {
    if (!text) return nullptr;
    engine::GameObject* bar = text->Object().Parent();
    engine::GameObject* icon = bar ? bar->Find("IconDiamond") : nullptr;
    return icon ? icon : &text->Object();
}
}  // namespace

void InstallHomeLinks(MainView* mainView) {
    HomeLinks* links = HomeLinks::Get();
    if (!links || !mainView) return;
    // Captured as a Ref and tested at every call, since the links may be called long after this
    // function has returned.
    engine::Ref<MainView> view = mainView;
    auto home = [view]() -> Home* {
        MainView* v = view.Get();
        return v ? v->GetHome() : nullptr;
    };
    links->showHideNotiTask = [home] {
        if (Home* h = home()) h->ShowHideNotiTask();
    };
    links->showHideNotiDaily = [home] {
        if (Home* h = home()) h->ShowHideNotiDaily();
    };
    links->setAvatar = [home] {
        if (Home* h = home()) h->SetAvatar();
    };
    links->showTapHand = [home](bool show) {
        Home* h = home();
        if (engine::GameObject* hand = h ? h->HandTutTouch() : nullptr) hand->SetActive(show);
    };
    links->showRewardHand = [home] {
        Home* h = home();
        engine::GameObject* hand = h ? h->HandTutTouch2() : nullptr;
        engine::Button* reward = h ? h->ButtonReward() : nullptr;
        if (!hand || !reward) return;
        // The hand and the button have different parents, so their anchored offsets cannot be
        // compared. The position is copied once, before the hand shows; it does not follow the
        // button afterwards.
        hand->Transform().SetPosition(reward->Object().Transform().Position());
        hand->SetActive(true);
    };
    links->offHand = [home] {
        if (Home* h = home()) h->OffHand();
    };
    links->handleShowBattle = [home] {
        if (Home* h = home()) h->HandleShowBattle();
    };
    links->openAvatarMode = [view] {
        ShellLinks* shell = ShellLinks::Get();
        auto open = [view] {
            if (MainView* shown = view.Get()) shown->ShowDressUp(-1);
        };
        // Without a cover to run it behind, the change is made at once.
        if (shell && shell->moveIn) {
            shell->moveIn(open);
        } else {
            open();
        }
    };
    links->endTutorial = [] {
        if (TutorialController* tutorial = TutorialController::Instance()) tutorial->EndTut();
    };
    links->diamondCounter = [view]() -> engine::GameObject* {
        MainView* v = view.Get();
        if (!v) return nullptr;
        // The session's counter counts only while home is hidden and gameplay is shown; if there
        // is no GamePlay, the search falls through to home's counter.
        if (!MainView::IsShowHome() && MainView::IsShowGameplay()) {
            if (GamePlay* g = v->GetGamePlay()) return CounterOf(g->_gemText.Get());
        }
        Home* h = v->GetHome();
        return h ? CounterOf(h->TxtGem()) : nullptr;
    };
    links->refreshItemButton = [view](const ItemData& item) {
        MainView* v = view.Get();
        if (!v || !MainView::IsShowGameplay()) return;
        if (GamePlay* g = v->GetGamePlay()) g->CheckBtnItem(item);
    };
}
