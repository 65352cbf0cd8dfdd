/*
 * Fills one avatar button with its picture, toggles its tick and passes taps on to the picker
 * popup. Init has to run first, because ShowTick and OnClick both work from the index it stores.
 */
#include "game/progression/BtnAvatarController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/progression/PopupAvatarController.h"

void BtnAvatarController::Init(int avatarIndex, PopupAvatarController* popup) {
    _avatarIndex = avatarIndex;
    _popupAvatarController = popup;
    DataCenter* dataCenter = DataCenter::Instance();
    engine::Image* image = _imgAvatar.Get();
    // An index outside the avatar list leaves the picture as it was, but the index is still
    // stored.
    if (dataCenter && image && avatarIndex >= 0 &&
        static_cast<size_t>(avatarIndex) < dataCenter->_listAvatar.size()) {
        image->sprite = dataCenter->_listAvatar[static_cast<size_t>(avatarIndex)];
    }
}

void BtnAvatarController::ShowTick(int currentAvatarIndex) {
    if (engine::GameObject* tick = _tickObject.Get())
        tick->SetActive(currentAvatarIndex == _avatarIndex);
}

void BtnAvatarController::OnClick() {
    if (PopupAvatarController* popup = _popupAvatarController.Get())
        popup->ChooseAvatar(_avatarIndex);
}
