/*
 * Applies taps on the settings rows and draws their state. The click handlers follow one path:
 * play the button sound, change the setting, then call ShowSwitches, which reads the settings back
 * and redraws the rows. No copy of a setting is kept here, so the popup cannot drift from the
 * stored values once redrawn. ShowSwitches also places the lower rows, since the vibration row
 * depends on the device.
 */
#include "game/progression/PopupSettingController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/Miku.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/ui/Fullscreen.h"
#include "game/shell/ui/TextSize.h"

namespace {
constexpr float kMusicFadeSeconds = 1;

void PlayButton() {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
}
}  // namespace

void PopupSettingController::Init() {
    ShowSwitches();
}

void PopupSettingController::ShowSwitches() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    // The order must match the index the layout gives each row, 0 to 3. Fullscreen is asked from
    // the display helper and not from UserData.
    const bool on[4] = {userData->IsSound(), userData->IsMusic(), userData->IsVibrate(),
                        Fullscreen::IsOn()};
    for (size_t i = 0; i < 4; ++i) {
        // The two faces lie on the same spot, so exactly one of them is made active.
        if (engine::GameObject* object = _btnOnList[i].Get()) object->SetActive(on[i]);
        if (engine::GameObject* object = _btnOffList[i].Get()) object->SetActive(!on[i]);
    }
    engine::Platform* platform = engine::Platform::Get();
    // A missing platform or haptics object counts as a device that cannot vibrate.
    const bool canVibrate = platform && platform->haptics && platform->haptics->HasDevice();
    if (engine::GameObject* row = _rowVibrate.Get()) row->SetActive(canVibrate);
    if (engine::GameObject* row = _rowFullscreen.Get()) {
        // Without vibration the rows below move up one place: fullscreen from -300 to -100, text
        // size from -500 to -300. Both cases set the height, so a device that appears later moves
        // them back at the next redraw.
        row->Transform().anchoredPosition.y = canVibrate ? kFullscreenRowY : kVibrateRowY;
    }
    if (engine::GameObject* row = _rowTextSize.Get()) {
        row->Transform().anchoredPosition.y = canVibrate ? kTextSizeRowY : kFullscreenRowY;
    }
    if (engine::Text* value = _txtTextSize.Get()) {
        value->SetText(std::to_string(TextSize::Current()) + "%");
    }
}

void PopupSettingController::OnClickSFX() {
    PlayButton();
    UserData* userData = UserData::Instance();
    if (!userData) return;
    userData->SetIsSound(!userData->IsSound());
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_sfx");
    ShowSwitches();
}

void PopupSettingController::OnClickMusic() {
    PlayButton();
    UserData* userData = UserData::Instance();
    if (!userData) return;
    // The new value is kept, because it also decides below whether music starts or stops.
    const bool on = !userData->IsMusic();
    userData->SetIsMusic(on);
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_bgm");
    if (SFXManager* sfx = SFXManager::Instance()) {
        if (on) {
            sfx->PlayMusic(Configs::MUSIC_TYPE::HOMEGAMEPLAY);
            // Follows PlayMusic, so the fade works on the music just started. Without a Miku the
            // music simply plays with no fade from here.
            if (Miku* miku = Miku::Instance()) miku->FadeInAudio(sfx->BgMusic(), kMusicFadeSeconds);
        } else {
            sfx->StopMusic();
        }
    }
    ShowSwitches();
}

void PopupSettingController::OnClickVibrate() {
    PlayButton();
    UserData* userData = UserData::Instance();
    if (!userData) return;
    userData->SetIsVibrate(!userData->IsVibrate());
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_vibration");
    ShowSwitches();
}

void PopupSettingController::OnClickTextSize() {
    PlayButton();
    // TextSize keeps the value itself; ShowSwitches then reads the new percentage back through
    // Current.
    TextSize::Next();
    ShowSwitches();
}

void PopupSettingController::OnClickFullscreen() {
    PlayButton();
    Fullscreen::Toggle();
    ShowSwitches();
}
