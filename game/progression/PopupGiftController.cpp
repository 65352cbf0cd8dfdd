/*
 * Fills a gift popup with items and bonus diamonds, and pays them out once a rewarded video
 * reports success. Init stores the gift as well as drawing it, and the video callback later pays
 * from the stored fields, so Init has to run before the watch button is used. Slots are reached by
 * index through SetSlotShown and IsSlotShown, and the last image is kept apart for the set
 * picture. After paying, the popup opens the received popup with the same items and bonus and then
 * hides itself.
 */
#include "game/progression/PopupGiftController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/UIManager.h"

// Switches the slot's frame if the index has one, and the bare image only for an index past the
// end of _listItemSlot. A null frame does not fall back to the image, and an index past both lists
// does nothing.
void PopupGiftController::SetSlotShown(size_t slot, bool shown) {
    if (slot < _listItemSlot.size()) {
        if (engine::GameObject* object = _listItemSlot[slot].Get()) object->SetActive(shown);
    } else if (slot < _listItemImage.size()) {
        if (engine::Image* image = _listItemImage[slot].Get()) image->Object().SetActive(shown);
    }
}

// Chooses between frame and image exactly as SetSlotShown does, so it reads the same object that
// was switched. A null or missing slot counts as hidden.
bool PopupGiftController::IsSlotShown(size_t slot) const {
    if (slot < _listItemSlot.size()) {
        engine::GameObject* object = _listItemSlot[slot].Get();
        return object && object->ActiveSelf();
    }
    engine::Image* image = slot < _listItemImage.size() ? _listItemImage[slot].Get() : nullptr;
    return image && image->Object().ActiveSelf();
}

void PopupGiftController::Init(const std::vector<ItemData>& listItemData, int bonusDiamond) {
    // OnClickBtnWatch pays from these two fields, not from what the slots show.
    _listItemToUnlock = listItemData;
    _bonusDiamond = bonusDiamond;
    // Init can run again on the same popup; without this, a gift of one item after a gift of two
    // would leave the second slot showing.
    for (size_t i = 0; i < _listItemImage.size(); ++i) SetSlotShown(i, false);
    if (engine::GameObject* box = _diamondBox.Get()) box->SetActive(false);
    DataCenter* dataCenter = DataCenter::Instance();
    // The last slot is the set picture; items take the others.
    const size_t itemSlots = _listItemImage.empty() ? 0 : _listItemImage.size() - 1;
    // With three images itemSlots is 2, so slots 0 and 1 can be filled. The empty check above
    // keeps size() - 1 from wrapping round to a huge number.
    for (size_t i = 0; i < listItemData.size() && i < itemSlots; ++i) {
        engine::Image* image = _listItemImage[i].Get();
        if (!image) continue;
        const ItemData& item = listItemData[i];
        if (dataCenter) {
            const auto& previews = dataCenter->GetPreview(item.ItemType, item.ItemDollType);
            // The sign is tested before the cast, because -1 as size_t would be a huge index. An
            // index outside the previews leaves the image's sprite as it was.
            if (item.ItemIndex >= 0 && static_cast<size_t>(item.ItemIndex) < previews.size()) {
                image->sprite = previews[static_cast<size_t>(item.ItemIndex)];
            }
        }
        SetSlotShown(i, true);
    }
    // One item stands in the middle; two side by side.
    const size_t shown = std::min(listItemData.size(), itemSlots);
    // Only x is set, so the height given by the layout stays. One item goes to 0, two go to -180
    // and 180.
    for (size_t i = 0; i < shown && i < _listItemSlot.size(); ++i) {
        if (engine::GameObject* slot = _listItemSlot[i].Get()) {
            slot->Transform().anchoredPosition.x =
                shown == 1 ? 0.0f : (i == 0 ? -kItemSpacing : kItemSpacing);
        }
    }
    if (bonusDiamond > 0) {
        if (engine::GameObject* box = _diamondBox.Get()) box->SetActive(true);
        if (engine::Text* text = _txtDiamond.Get()) text->SetText(std::to_string(bonusDiamond));
    }
}

// Hides everything itself, so it works whatever Init showed before. The stored items and bonus are
// left alone.
void PopupGiftController::ShowSetPicture() {
    for (size_t i = 0; i < _listItemImage.size(); ++i) SetSlotShown(i, false);
    if (engine::GameObject* box = _diamondBox.Get()) box->SetActive(false);
    if (!_listItemImage.empty()) SetSlotShown(_listItemImage.size() - 1, true);
}

int PopupGiftController::ShownItemCount() const {
    int n = 0;
    // The bound i + 1 leaves out the set picture and stays correct for an empty list: three images
    // count slots 0 and 1, no images count nothing.
    for (size_t i = 0; i + 1 < _listItemImage.size(); ++i) n += IsSlotShown(i) ? 1 : 0;
    return n;
}

bool PopupGiftController::IsSetPictureShown() const {
    return !_listItemImage.empty() && IsSlotShown(_listItemImage.size() - 1);
}

void PopupGiftController::OnClickBtnWatch() {
    // One video at a time, so a double tap cannot pay the gift twice.
    if (!_isAllowClick || _isWaitingVideo) return;
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    // Set before the request, so that even a callback that runs at once finds the flag and clears
    // it, instead of leaving the button blocked.
    _isWaitingVideo = true;
    // The popup may be gone when the video ends; the reference then gives null and the callback
    // stops without touching it.
    engine::Ref<PopupGiftController> self = this;
    QuillmereSDK::MediationManager::ShowRewarded([self](bool isSuccess) {
        PopupGiftController* popup = self.Get();
        // Cleared on failure too, so the player can try again.
        if (popup) popup->_isWaitingVideo = false;
        if (!isSuccess || !popup) return;
        // Working on copies keeps the loop and the Open call below independent of the popup's
        // fields, which another Init would overwrite.
        const std::vector<ItemData> items = popup->_listItemToUnlock;
        const int bonus = popup->_bonusDiamond;
        UserData* userData = UserData::Instance();
        if (userData) userData->SetGem(userData->Gem() + static_cast<float>(bonus));
        UIManager* ui = UIManager::Instance();
        if (ui) ui->CheckDoTask(TaskType::UNLOCK_NEW_ITEM);
        for (const ItemData& item : items) {
            if (userData)
                userData->HandleItemData(item.ItemType, item.ItemIndex, item.ItemDollType);
            HomeLinks::RefreshItemButton(item);
        }
        if (ui) ui->Open(PopupId::GiftReceived, PopupGiftArgs{items, bonus});
        // Comes after the loop, so listeners that recount unlocked items find all of them already
        // handled.
        if (EventManager* events = EventManager::Instance()) events->UpdateItem();
        popup->OnHide(nullptr);
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_ads_random_gift");
    });
}
