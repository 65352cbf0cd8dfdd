/*
 * Offers a rewarded video and, if it succeeds, opens the received popup with the diamond amount
 * and hides this one. _isWaitingVideo is held from the tap until the result arrives, and a failed
 * video releases it too, so the player can try again.
 */
#include "game/progression/PopupFreeDiamondController.h"

#include "game/data/Configs.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"

void PopupFreeDiamondController::Init() {
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_open_popup_diamond");
}

void PopupFreeDiamondController::OnClickBtnWatch() {
    // One video at a time, so a double tap cannot earn twice.
    if (_isWaitingVideo) return;
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    _isWaitingVideo = true;
    engine::Ref<PopupFreeDiamondController> self = this;
    QuillmereSDK::MediationManager::ShowRewarded([self](bool isSuccess) {
        PopupFreeDiamondController* popup = self.Get();
        if (popup) popup->_isWaitingVideo = false;
        if (!isSuccess) return;
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_ads_free_diamond");
        // Does not depend on this popup still existing: a finished video opens the received popup
        // either way.
        if (UIManager* ui = UIManager::Instance()) {
            ui->Open(PopupId::FreeDiamondReceived, Configs::FREE_DIAMOND_NUM);
        }
        if (popup) popup->OnHide(nullptr);
    });
}
