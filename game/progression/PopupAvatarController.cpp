/*
 * Runs the avatar picker: it spawns one button per avatar, marks the current one and saves a new
 * choice. UserData holds the current index, and RefreshUI redraws from it rather than from a copy
 * kept here. A tap comes back from the button through ChooseAvatar, which then also updates the
 * profile popup and home.
 */
#include "game/progression/PopupAvatarController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/progression/BtnAvatarController.h"
#include "game/progression/PopupProfileController.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/popups/UIManager.h"

void PopupAvatarController::SpawnButtons() {
    DataCenter* dataCenter = DataCenter::Instance();
    engine::GameObject* content = scrAvatars.Get();
    // Returning here leaves the button list empty, so the next Init tries again.
    if (!dataCenter || !content || !_btnAvatarTemplate.build) return;
    for (size_t i = 0; i < dataCenter->_listAvatar.size(); ++i) {
        engine::GameObject* object = engine::ObjectPool::Get().Spawn(_btnAvatarTemplate, content);
        auto* button = object ? object->GetComponent<BtnAvatarController>() : nullptr;
        if (!button) continue;
        object->SetName("BtnAvatar" + std::to_string(i));
        // The button gets the avatar's own index, not its place in _listBtnAvatar, so the two may
        // differ after a failed spawn without mixing up the pictures.
        button->Init(static_cast<int>(i), this);
        _listBtnAvatar.emplace_back(button);
    }
}

void PopupAvatarController::Init() {
    // Buttons are spawned once and reused each time the popup is set up; only the ticks and the
    // current picture are redrawn.
    if (_listBtnAvatar.empty()) SpawnButtons();
    RefreshUI();
}

void PopupAvatarController::RefreshUI() {
    UserData* userData = UserData::Instance();
    if (!userData) return;
    const int current = userData->CurrentAvatarIndex();
    DataCenter* dataCenter = DataCenter::Instance();
    engine::Image* image = _imgCurrentAvatar.Get();
    if (dataCenter && image && current >= 0 &&
        static_cast<size_t>(current) < dataCenter->_listAvatar.size()) {
        image->sprite = dataCenter->_listAvatar[static_cast<size_t>(current)];
    }
    for (auto& ref : _listBtnAvatar) {
        if (BtnAvatarController* button = ref.Get()) button->ShowTick(current);
    }
}

void PopupAvatarController::ChooseAvatar(int avatarIndex) {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_change_avatar");
    // The choice is saved before the refreshes, since RefreshUI reads the index back from
    // UserData.
    if (UserData* userData = UserData::Instance()) userData->SetCurrentAvatarIndex(avatarIndex);
    RefreshUI();
    if (UIManager* ui = UIManager::Instance()) {
        if (auto* profile =
                dynamic_cast<PopupProfileController*>(ui->LoadedPopup("PopupProfile"))) {
            profile->RefreshUI();
        }
    }
    HomeLinks::Call(&HomeLinks::setAvatar);
}
