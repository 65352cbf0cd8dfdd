#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modes/GamePlay.h"
#include "game/modes/Home.h"
#include "game/modes/MainView.h"
#include "game/progression/ProgressionPopups.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/popups/IPopupDailyReward.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/startup/LoadingUI.h"
#include "tests/game/shell/StartupWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace modes_tests {

// A popup of a later screen that only records that the hub opened it.
class RecordingPopup : public Popup, public IPopupDailyReward {
  public:
    void SetInfoDailyReward() override { ++opened; }
    int opened = 0;
};

// The whole game headless, as the executable runs it: loading scene, then the main scene with
// the home screen and the dress-up session, on the built content. The daily reward and rating
// popups are recording stand-ins. Events reach the recorder at once; the remote values are
// answered at the start unless a test wants them never to arrive.
class ModesWorld {
  public:
    enum class Remote { Answered, Never };

    explicit ModesWorld(int width = 540, int height = 960) : run(width, height) {}

    void Start(Remote remote = Remote::Answered) {
        for (const char* name : {"PopupDailyReward", "PopupRating"}) {
            PopupRegistry::Get()->Register(std::string("Popups\\") + name, Recording(name));
        }
        // The progression screens are not built here: their popups open as they would, on the
        // stand-ins above.
        ProgressionPopups::RegisterOpenings(*PopupRegistry::Get());
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
        if (remote == Remote::Answered) AnswerRemote();
        game::RegisterGameScenes(run.Engine());
        run.Engine().Scenes().LoadScene(0);
    }
    static void AnswerRemote() {
        QuillmereSDK::CloudServiceManager::SetIsDoneRemote(true);
        QuillmereSDK::ConsentManager::SetIsDoneConsent(true);
    }
    void SetOnline(bool online) {
        run.platform.network->reachability =
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable;
    }
    // Runs until the loading screen has gone and the home screen is in front.
    void RunUntilHome() {
        for (int frame = 0; frame < 60 * 30 && LoadingUI::Instance(); ++frame) Frames(1);
        Frames(2);
    }
    void Frames(int count) { run.world->Frames(count); }
    void Advance(double seconds) { run.world->Advance(seconds); }
    bool Tap(const std::string& name) { return testing_support::TapName(*run.world, name); }
    // Taps and waits until the screen-change cover is gone again.
    bool TapThroughTransition(const std::string& name) {
        const bool tapped = Tap(name);
        Advance(2.5);
        return tapped;
    }
    // Home's dress-up button, through the screen transition.
    bool EnterDressUp() { return TapThroughTransition("OnClickDressUp"); }

    // A component of the loaded scenes, found by walking them rather than among the services.
    template <class T>
    T* Find() {
        T* found = nullptr;
        run.Engine().ForEachRoot([&](engine::GameObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(true);
        });
        return found;
    }
    // Runs until the main scene (behind the loading screen) is there.
    void RunUntilMainScene() {
        for (int frame = 0; frame < 60 * 5 && !Find<MainView>(); ++frame) Frames(1);
        Frames(1);
    }
    // The texts of the toasts on screen.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        run.Engine().ForEachRoot([&](engine::GameObject& root) {
            std::vector<Toast*> toasts;
            root.GetComponentsInChildren<Toast>(toasts);
            for (Toast* toast : toasts) {
                if (toast->GetText()) texts.push_back(toast->GetText()->GetText());
            }
        });
        return texts;
    }
    MainView* View() { return Find<MainView>(); }
    Home* GetHome() { return View() ? View()->GetHome() : nullptr; }
    GamePlay* Session() { return View() ? View()->GetGamePlay() : nullptr; }
    std::vector<std::string> EventNames() const { return run.events->Names(); }
    int CountEvent(const std::string& name) const {
        int n = 0;
        for (const auto& e : run.events->Names()) n += e == name ? 1 : 0;
        return n;
    }
    RecordingPopup* Popup(const std::string& name) {
        RecordingPopup* found = nullptr;
        run.Engine().ForEachRoot([&](engine::GameObject& root) {
            if (found) return;
            if (engine::GameObject* o = root.FindDeep(name))
                found = o->GetComponent<RecordingPopup>();
        });
        return found;
    }
    bool PopupShown(const std::string& name) {
        RecordingPopup* popup = Popup(name);
        return popup && popup->Object().ActiveSelf();
    }

    startup_tests::StartupWorld run;

  private:
    static engine::ObjectTemplate Recording(const std::string& name) {
        return {name, [name](engine::GameObject* parent) {
                    PopupLayout layout = PopupLayout::Build(parent, name, name, {700, 600});
                    auto* popup = layout.root->AddComponent<RecordingPopup>();
                    layout.Wire(*popup);
                    layout.AddCloseButton(*popup);
                    return layout.root;
                }};
    }
};

}  // namespace modes_tests
