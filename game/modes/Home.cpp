/*
 * Runs the home screen: it fills the avatar, diamonds, couple, rank and badges from UserData, and
 * leads its buttons to screens and popups. ShowHome refreshes all of these at once and starts a
 * routine that waits for loading to end before it slides the bars in or opens a popup. Between
 * visits the diamond count follows an event that Start subscribes to. Managers are fetched anew at
 * each use and checked, so a missing one skips its step and the rest goes on.
 */
#include "game/modes/Home.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/modes/MainView.h"
#include "game/modes/TutorialController.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_Data.h"
#include "game/services/RewardedLink.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/IGalleryScreen.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using QuillmereSDK::SDKManager;

using LayoutHelpers::SetActive;

// May find nothing. The callbacks look the screen up again through this when they run and check
// it, so they hold no pointer across the switch.
ISceneScreen* FindScreen(ScreenId id) {
    return ScreenRegistry::Find<ISceneScreen>(id);
}

IGalleryScreen* FindGallery() {
    return ScreenRegistry::Find<IGalleryScreen>(ScreenId::Gallery);
}

// Runs outside Home, so it holds only a reference. The pointer is fetched again after the first
// delay of each round and not used past the second, because home can go away during either. The
// wait comes first, so nothing plays right at the start.
engine::Routine ParticlesLoop(engine::Ref<Home> home) {
    while (true) {
        co_await engine::Delay(Home::kParticlesWaitMs);
        Home* self = home.Get();
        if (!self) {
            co_return;
        }
        for (const auto& particle : self->listPtcHome) {
            if (engine::ParticleSystem* p = particle.Get()) {
                p->Object().SetActive(true);
                p->Play();
            }
        }
        // Only spaces the rounds: the systems are neither stopped nor hidden here.
        co_await engine::Delay(Home::kParticlesPlayMs);
    }
}

}  // namespace

// No loading screen counts as finished; otherwise the routines that wait on this would never go
// on.
bool Home::IsLoadingFinished() {
    LoadingUI* loading = LoadingUI::Instance();
    return !loading || loading->IsLoadingComplete;
}

void Home::PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
}

// Hands the change to the screen transition, which decides when it runs, so code after a MoveIn
// call cannot count on the new screen being there. Without a transition the change runs before
// this returns.
void Home::MoveIn(std::function<void()> change) {
    ShellLinks* links = ShellLinks::Get();
    if (links && links->moveIn) {
        // The change has been moved away here, so the return is needed: the fallback below would
        // find it empty.
        links->moveIn(std::move(change));
        return;
    }
    engine::Log::Warning("Home: there is no screen transition; the screen changes at once.");
    if (change) {
        change();
    }
}

void Home::Start() {
    if (EventManager* events = EventManager::Instance()) {
        // The event can outlive home, so the callback holds a reference and does nothing once home
        // is gone.
        engine::Ref<Home> self = this;
        _gemConnection = events->_updateGem.Connect([self] {
            if (Home* home = self.Get()) {
                home->UpdateGem();
            }
        });
    }
    StartRoutine(ShowCosplayBarWhenLoaded());
}

// The two bars stand in for each other: the plain one shows during loading, then the one with
// cosplay replaces it. Started once from Start, so later visits do not repeat it.
engine::Routine Home::ShowCosplayBarWhenLoaded() {
    co_await engine::WaitUntil([] { return IsLoadingFinished(); });
    SetActive(middleBarHasCosplay, true);
    SetActive(middleBar, false);
}

// Switches only the first child, the view. The Home object stays active, so its routines keep
// running while the screen is hidden. The view must therefore remain the first child.
void Home::Show(bool isShow) {
    if (engine::GameObject* view = Object().Child(0)) {
        view->SetActive(isShow);
    }
}

bool Home::IsShown() const {
    engine::GameObject* view = Object().Child(0);
    return view && view->ActiveSelf();
}

// Call it at each arrival on home. The origin matters only to DelayedStep, which uses it to choose
// between the slide and the popups.
void Home::ShowHome(FromToHome fromToHome) {
    SetAvatar();
    // The flag holds back only this refresh; the diamond event still updates the text while it is
    // set.
    if (!_isCancelUpdateGem) {
        UpdateGem();
    }
    SetDoll();
    ShowIndexPlayerLeaderboard();
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->Init();
    }
    // Started and not waited for: the rest of this method does not depend on loading having
    // finished.
    StartRoutine(DelayedStep(fromToHome));
    SetActive(_handTutTouch, false);
    SetActive(_handTutTouch2, false);
    ShowHideNotiTask();
    ShowHideNotiDaily();
}

// Opens at most one popup per visit. Coming from loading, the bars do not slide and only the daily
// reward can open. From elsewhere the bars slide first, then the daily reward has precedence over
// the rating.
engine::Routine Home::DelayedStep(FromToHome fromToHome) {
    co_await engine::WaitUntil([] { return IsLoadingFinished(); });
    // Fetched after the wait, not before, so that managers set up during loading are found.
    UserData* userData = UserData::Instance();
    UIManager* ui = UIManager::Instance();
    if (!userData) {
        co_return;
    }
    const bool dailyUnclaimed = !userData->IsClaimedDailyRewardNormal();
    if (fromToHome == FromToHome::Loading) {
        // Offered by itself once in the life of this object: the flag is shared with the branch
        // below, so a later return does not open it again even if the reward is still unclaimed.
        if (dailyUnclaimed && !userData->IsShowTut() && !_isShowPopupDaily) {
            if (ui) {
                ui->Open(PopupId::DailyReward);
            }
            _isShowPopupDaily = true;
        }
        co_return;
    }
    RunFxButtons();
    // A pending daily reward puts the rating off to a later return. The rating needs a return from
    // DressUpII and a TimePlayShowRate above 4, so 4 is not enough and 5 is.
    if (dailyUnclaimed && !_isShowPopupDaily) {
        if (ui) {
            ui->Open(PopupId::DailyReward);
        }
        _isShowPopupDaily = true;
    } else if (fromToHome == FromToHome::DressUpII && !userData->IsDoneRating() &&
               userData->TimePlayShowRate() > 4) {
        if (ui) {
            ui->Open(PopupId::Rating);
        }
    }
}

void Home::HandleShowBattle() {
    // Checked before the cover starts, so a missing chooser leaves the player on home.
    if (!ScreenRegistry::Require<ISceneScreen>(ScreenId::BattleChooser)) {
        return;
    }
    ScreenRegistry::Show(ScreenId::BattleChooser,
                         {.behindCover = true, .then = [] {
                              if (ISceneScreen* chooser = FindScreen(ScreenId::BattleChooser)) {
                                  chooser->Init();
                              }
                          }});
}

// OnClickGallery opens the same screen differently: behind the cover and with a tracking event,
// neither of which happens here.
void Home::HandleOpenGallery() {
    // Over home, which keeps running under it, as a saved couple's way to the gallery shows it.
    ScreenRegistry::Show(ScreenId::Gallery, {.over = true, .then = [] {
                                                 if (IGalleryScreen* gallery = FindGallery()) {
                                                     gallery->Init();
                                                 }
                                             }});
}

void Home::HandleRemoveItemGallery(int indexItem) {
    if (IGalleryScreen* gallery = ScreenRegistry::Require<IGalleryScreen>(ScreenId::Gallery)) {
        gallery->HandleRemoveItemGallery(indexItem);
    }
}

void Home::ChangeCharHome() {
    UserData* userData = UserData::Instance();
    // A random couple appears only until IsSaveImageFirstTime turns true; after that the couple on
    // home is left alone.
    if (userData && !userData->IsSaveImageFirstTime()) {
        if (CoupleDollController* couple = coupleDoll.Get()) {
            couple->RandomSkinSetHome();
        }
    }
}

void Home::SetAvatar() {
    UserData* userData = UserData::Instance();
    DataCenter* dataCenter = DataCenter::Instance();
    engine::Image* avatar = _currentProfileAvatar.Get();
    if (!userData || !dataCenter || !avatar) {
        return;
    }
    // An index outside the list leaves the avatar shown before.
    const std::optional<int> index = userData->ChosenAvatarIndex();
    if (index && *index < static_cast<int>(dataCenter->_listAvatar.size())) {
        // An empty slot in the list also keeps the former avatar.
        if (const auto& sprite = dataCenter->_listAvatar[static_cast<size_t>(*index)]) {
            avatar->sprite = sprite;
        }
    }
}

void Home::UpdateGem() {
    UserData* userData = UserData::Instance();
    engine::Text* text = _txtGem.Get();
    if (userData && text) {
        // The amount is rounded to the nearest whole number, not cut off: 99.6 shows as 100.
        text->SetText(std::to_string(static_cast<long long>(std::lround(userData->Gem()))));
    }
}

// Dresses the couple in the saved look chosen for home. The default index and an index whose
// gallery entry no longer exists both end at the reset below, so the dolls never keep the look of
// a removed entry.
void Home::SetDoll() {
    CoupleDollController* couple = coupleDoll.Get();
    UserData* userData = UserData::Instance();
    if (!couple || !userData) {
        return;
    }
    const int index = userData->IndexCoupleShowHome();
    if (index != Configs::INDEX_DEFAULT_COUPLE_SHOW_HOME) {
        if (const DollGalleryData* saved = userData->GalleryData.GetDollByIndex(index)) {
            couple->InitDataCoupleDoll(
                UserData::ConvertStringToListSkinData(saved->DollGirlData, DollType::GIRL),
                UserData::ConvertStringToListSkinData(saved->DollBoyData, DollType::BOY));
            return;
        }
    }
    couple->ResetSkinCoupleDoll();
}

// The stored index is shown as it is, without adding one: 57 gives "#57". Both labels get the same
// text, and either may be missing.
void Home::ShowIndexPlayerLeaderboard() {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    // Appended rather than concatenated: GCC 12 sees a false overlap in "#" + text.
    std::string rank = "#";
    rank += std::to_string(userData->IndexCurLeaderboard());
    if (engine::Text* text = txtCurIndexLeaderboard.Get()) {
        text->SetText(rank);
    }
    if (engine::Text* text = txtCurIndexLeaderboard2.Get()) {
        text->SetText(rank);
    }
}

void Home::ShowHideNotiTask() {
    UserData* userData = UserData::Instance();
    // _taskNoti decides for both badges: without it the second is not touched either.
    if (!_taskNoti.Get() || !userData) {
        return;
    }
    const bool show = userData->UnClaimTaskLeft() > 0;
    SetActive(_taskNoti, show);
    SetActive(_taskNoti1, show);
}

// The badges show while the normal daily reward is unclaimed. They change only when this is
// called, so it has to run again after a claim.
void Home::ShowHideNotiDaily() {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    const bool show = !userData->IsClaimedDailyRewardNormal();
    SetActive(_dailyNoti, show);
    SetActive(_dailyNoti1, show);
}

// Hides the hands without ending the tutorial; OnClickBattle and OnClickDressUp do that themselves
// through EndTut.
void Home::OffHand() {
    SetActive(_handTutTouch, false);
    SetActive(_handTutTouch2, false);
}

void Home::RunFxButtons() {
    // The bars rest where the layout put them (recorded on the first slide) and come in from
    // beyond the screen's edges.
    using Axis = SlideIn::Axis;
    // Each offset is the start minus the end position, the distance from the resting place at
    // which a bar begins. A start of 200 and an end of -100 would let it come in from 300 above.
    // Only the difference counts, so the layout may move a bar without a change here.
    _slide.Add(topBar.Get(), Axis::Y, kTopBarStartY - kTopBarEndY);
    _slide.Add(bottomBar.Get(), Axis::Y, kBottomBarStartY - kBottomBarEndY);
    _slide.Add(middleLeftBar.Get(), Axis::X, kMiddleLeftStartX - kMiddleLeftEndX);
    _slide.Add(middleRightBar.Get(), Axis::X, kMiddleRightStartX - kMiddleRightEndX);
    _slide.Run(Configs::TIME_MOVE_BUTTON, kSlideSeconds);
}

// The colour is set before Play so that the new hearts are born with it. The theme switch is read
// each time, so a change shows at the next run.
void Home::RunHeartParticle() {
    engine::ParticleSystem* hearts = heartParticle.Get();
    if (!hearts) {
        return;
    }
    hearts->startColor = QuillmereSDK::QM_Data::GetBoolData(kRemoteThemeChristmas)
                             ? engine::Color{1, 0.4609507f, 0.4609507f, 1}
                             : engine::Color{0.9931225f, 0.4377358f, 1, 1};
    hearts->Play();
}

// Each call starts another endless loop that stops only when home is gone, so call it once; a
// second call would play the particles twice a round.
void Home::RunParticles() {
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(ParticlesLoop(engine::Ref<Home>(this)));
    }
}

void Home::OnClickBattle() {
    PlayButtonSound();
    OffHand();
    // Reported at the press, before it is known whether the chooser can open.
    // OpenScreenBehindCover instead reports from its callback.
    SDKManager::AddTrackingEvent("ev_open_battle_mode");
    HandleShowBattle();
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->EndTut();
    }
}

void Home::OnClickDressUp() {
    PlayButtonSound();
    OffHand();
    SDKManager::AddTrackingEvent("ev_open_avatar_mode");
    // MainView is looked up inside the change, because the transition may run it later. The
    // tutorial ends below without waiting for that.
    MoveIn([] {
        if (MainView* mainView = MainView::Instance()) {
            mainView->ShowDressUp(-1);
        }
    });
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->EndTut();
    }
}

void Home::OnClickCosplay() {
    PlayButtonSound();
    OpenScreenBehindCover(ScreenId::CosplayList, "ev_open_cosplay_mode");
}

void Home::OnClickGallery() {
    PlayButtonSound();
    OpenScreenBehindCover(ScreenId::Gallery, "ev_open_popup_gallery");
}

// The event is kept as a bare pointer until the callback runs, so pass a string literal or text
// that lives as long. A missing screen returns early and is not reported.
void Home::OpenScreenBehindCover(ScreenId screen, const char* event) {
    if (!ScreenRegistry::Require<ISceneScreen>(screen)) {
        return;
    }
    ScreenRegistry::Show(screen, {.behindCover = true, .then = [screen, event] {
                                      if (ISceneScreen* opened = FindScreen(screen)) {
                                          opened->Init();
                                      }
                                      SDKManager::AddTrackingEvent(event);
                                  }});
}

void Home::OnClickLeaderboard() {
    PlayButtonSound();
    OffHand();
    SDKManager::AddTrackingEvent("ev_open_popup_leaderboard");
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::Leaderboard, Configs::NUM_SHOW_LEADERBOARD);
    }
}

void Home::OnClickBtnSetting() {
    PlayButtonSound();
    OffHand();
    SDKManager::AddTrackingEvent("ev_open_popup_settings");
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::Setting);
    }
}

void Home::OnClickBtnProfile() {
    PlayButtonSound();
    OffHand();
    SDKManager::AddTrackingEvent("ev_open_popup_profile");
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::Profile);
    }
}

// Opening the popup by hand neither reads nor sets _isShowPopupDaily, so the automatic offer in
// DelayedStep can still come later.
void Home::OnClickDailyReward() {
    PlayButtonSound();
    OffHand();
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::DailyReward);
    }
    SDKManager::AddTrackingEvent("ev_open_popup_daily");
}

void Home::OnClickTask() {
    PlayButtonSound();
    OffHand();
    SDKManager::AddTrackingEvent("ev_open_popup_task");
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::Task);
    }
}

void Home::OnClickBtnFreeDiamond() {
    PlayButtonSound();
    OffHand();
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::FreeDiamond);
    }
}

void Home::OnClickBtnGiftDiamond() {
    PlayButtonSound();
    OffHand();
    // The popup credits the diamonds: without it a watched video would pay nothing.
    const PopupRegistry* popups = PopupRegistry::Get();
    // The path must match the registered name of the popup exactly, or no video is ever offered.
    if (!popups || !popups->Has("Popups\\PopupFreeDiamondReceived")) {
        engine::Log::Warning("The gift popup is not available yet; no video is played for it.");
        return;
    }
    // The answer comes after the video, so the callback captures nothing of home and fetches the
    // UIManager then. A video that fails or is broken off gives no reward and no event.
    QuillmereSDK::MediationManager::ShowRewarded([](bool isSuccess) {
        if (!isSuccess) {
            return;
        }
        SDKManager::AddTrackingEvent("ev_ads_free_diamond");
        if (UIManager* ui = UIManager::Instance()) {
            ui->Open(PopupId::FreeDiamondReceived, Configs::FREE_DIAMOND_NUM);
        }
    });
}
