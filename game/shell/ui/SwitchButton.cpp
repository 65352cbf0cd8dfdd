/*
 * Runs a two-state switch for the sound or music setting in UserData. Init reads the setting and
 * sets the knob and pictures to match. A click mirrors the knob's position, takes the new state
 * from the sign of the target and saves it, so Init must first have moved the knob off centre.
 */
#include "game/shell/ui/SwitchButton.h"

#include "engine/core/Services.h"
#include "engine/tween/Tweens.h"
#include "game/data/UserData.h"
#include "game/shell/audio/SFXManager.h"

SwitchButton* SwitchButton::Instance() {
    return engine::Services::FindCurrent<SwitchButton>();
}

void SwitchButton::Awake() {
    // The latest one built is the one reached.
    engine::Services::PutCurrent<SwitchButton>(this);
}

float SwitchButton::TrackHalfWidth() const {
    engine::Image* track = switchBG.Get();
    return track ? track->Transform().Size().x / 2 : 0;
}

bool SwitchButton::ReadSetting() const {
    UserData* data = UserData::Instance();
    // Without user data the switch reads as off, and WriteSetting drops the change.
    if (!data) {
        return false;
    }
    return switchType == Switch_type::sound ? data->IsSound() : data->IsMusic();
}

void SwitchButton::WriteSetting(bool on) const {
    UserData* data = UserData::Instance();
    if (!data) {
        return;
    }
    if (switchType == Switch_type::sound) {
        data->SetIsSound(on);
    } else {
        data->SetIsMusic(on);
    }
}

void SwitchButton::ShowState(int state) {
    // State 1 uses slot 1 and any other state slot 0, so 1 - slot below is the opposite status
    // object.
    const size_t slot = state == 1 ? 1 : 0;
    if (engine::Image* track = switchBG.Get()) {
        track->sprite = bgList[slot];
        if (track->sprite) {
            track->SetNativeSize();
        }
    }
    if (engine::GameObject* shown = status[slot].Get()) {
        shown->SetActive(true);
    }
    if (engine::GameObject* hidden = status[1 - slot].Get()) {
        hidden->SetActive(false);
    }
}

void SwitchButton::Init() {
    switchState = ReadSetting() ? 1 : -1;
    // A track 200 wide with an offset of 30 gives 100 - 30 = 70: the knob sits at 70 when on and
    // -70 when off.
    const float onX = TrackHalfWidth() - offset;
    if (engine::GameObject* knob = switchBtn.Get()) {
        knob->Transform().anchoredPosition.x = switchState == 1 ? onX : -onX;
    }
    ShowState(switchState);
}

void SwitchButton::OnSwitchButtonClicked() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
    engine::GameObject* knob = switchBtn.Get();
    if (!knob) {
        return;
    }
    const float target = -knob->Transform().anchoredPosition.x;
    // A tap during the slide starts from where the knob is; the two slides must not fight.
    _slide.Kill();
    _slide = engine::tweens::DOAnchorPosX(knob, target, kSlideTime);
    // The state follows the target, not the knob, which is still sliding: from 70 the target is
    // -70, so the state becomes -1 and false is saved at once.
    switchState = target > 0 ? 1 : -1;
    ShowState(switchState);
    WriteSetting(switchState == 1);
}
