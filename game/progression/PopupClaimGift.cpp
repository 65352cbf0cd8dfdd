/*
 * Rolls a gift when the popup is initialised, shows it, and pays it out after the claim tap. Init
 * picks the type and takes the items from GiftController, but nothing is unlocked until
 * OnClickClaim hands the type and the items to a callback given to OnHide. That callback runs
 * PayOut, which unlocks items, adds gems and opens the received popup. _isPaying is set from the
 * tap until PayOut starts, so further taps in between are ignored.
 */
#include "game/progression/PopupClaimGift.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/progression/GiftController.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/links/HomeLinks.h"
#include "game/shell/popups/IPopupGift.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/ui/Kurisu.h"

namespace {
// Shows the item's preview fitted into its frame (previews differ much in size); hides the image
// without an item.
void ShowPreview(engine::Image* image, const ItemData* item) {
    if (!image) return;
    DataCenter* dataCenter = DataCenter::Instance();
    std::shared_ptr<engine::Sprite> sprite;
    if (item && dataCenter) {
        const auto& previews = dataCenter->GetPreview(item->ItemType, item->ItemDollType);
        // An index outside the preview list leaves the sprite null. The image and its frame are
        // still switched on, so the slot then appears without a picture.
        if (item->ItemIndex >= 0 && static_cast<size_t>(item->ItemIndex) < previews.size()) {
            sprite = previews[static_cast<size_t>(item->ItemIndex)];
        }
    }
    image->Object().SetActive(item != nullptr);
    // Each image sits in its own frame, which comes and goes with it.
    if (engine::GameObject* frame = image->Object().Parent()) frame->SetActive(item != nullptr);
    if (!item) return;
    image->sprite = sprite;
}
}  // namespace

void PopupClaimGift::Init() {
    static constexpr std::array<float, 2> kTypeWeights{0.4f, 0.6f};
    // Any result other than 1 becomes type 0, so _typeClaim is 0 or 1 and can be compared with the
    // layout positions below.
    _typeClaim = Kurisu::GetRandomWeightedIndex(kTypeWeights) == 1 ? 1 : 0;
    _listItemToUnlock = GiftController::GetListItemUnlock();
    _isPaying = false;
    for (size_t i = 0; i < _claimType.size(); ++i) {
        if (engine::GameObject* layout = _claimType[i].Get()) {
            layout->SetActive(static_cast<int>(i) == _typeClaim);
        }
    }
    if (_typeClaim == 0) {
        // Slots beyond the list get no item and are hidden: with one item, slot 0 shows it and
        // slot 1 disappears with its frame.
        for (size_t i = 0; i < _listItemImageType1.size(); ++i) {
            ShowPreview(_listItemImageType1[i].Get(),
                        i < _listItemToUnlock.size() ? &_listItemToUnlock[i] : nullptr);
        }
    } else {
        ShowPreview(_itemImageType2.Get(),
                    _listItemToUnlock.empty() ? nullptr : &_listItemToUnlock.front());
    }
}

void PopupClaimGift::OnClickClaim() {
    if (!_isAllowClick || _isPaying) return;
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    UIManager* ui = UIManager::Instance();
    UserData* userData = UserData::Instance();
    if (ui && userData && ui->IsShowPopupTask()) {
        userData->SetIsClaimedTaskFull(true);
    }
    _isPaying = true;
    const int type = _typeClaim;
    // The callback carries its own copies, so an Init that rolls again before it runs cannot
    // change what is paid.
    const std::vector<ItemData> items = _listItemToUnlock;
    engine::Ref<PopupClaimGift> self = this;
    OnHide([self, type, items] {
        if (PopupClaimGift* popup = self.Get()) popup->PayOut(type, items);
    });
}

void PopupClaimGift::PayOut(int typeClaim, const std::vector<ItemData>& items) {
    _isPaying = false;
    UserData* userData = UserData::Instance();
    auto unlock = [userData](const ItemData& item) {
        // Each item for its own doll: a boy item won here is the boy's.
        if (userData) userData->HandleItemData(item.ItemType, item.ItemIndex, item.ItemDollType);
        HomeLinks::RefreshItemButton(item);
    };
    std::vector<ItemData> received;
    int bonus = 0;
    if (typeClaim == 1) {
        if (!items.empty()) {
            unlock(items.front());
            received.push_back(items.front());
        }
        // With nothing left to unlock the diamonds are still paid.
        bonus = kBonusDiamond;
        // Type 1 pays only the first item, even if the list holds two, plus the bonus.
        if (userData) userData->SetGem(userData->Gem() + static_cast<float>(bonus));
    } else {
        for (const ItemData& item : items) unlock(item);
        received = items;
    }
    if (!received.empty()) {
        if (EventManager* events = EventManager::Instance()) events->UpdateItem();
    }
    // Opens even when nothing was unlocked: type 0 with an empty list passes no items and a bonus
    // of 0.
    if (UIManager* ui = UIManager::Instance())
        ui->Open(PopupId::GiftReceived, PopupGiftArgs{received, bonus});
}
