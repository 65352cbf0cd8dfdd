/*
 * Turns a reused grid button into one catalogue item and carries a tap on it through to the doll.
 * SetInfoItemBtn has to come first: it stores the doll, type, name and position, and derives the
 * skin link, item code and flags that later calls read. A tap opens an undo step, clears the "new"
 * mark and ends early for a worn or daily-locked item; otherwise ChooseItem dresses the doll and
 * tells the session. Session and player data are looked up when needed and may be null.
 */
#include "game/dressing/ItemBtn.h"

#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/data/GameModes.h"
#include "game/data/Slave.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressingHistory.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

// The item code of an item name as a number; 0 (like an unreadable code) when the name does
// not end in two digits.
int ItemCode(std::string_view skinName) {
    return DataCenter::ItemNumberOf(skinName).value_or(0);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    LayoutHelpers::SetActive(object, shown);
}

void ReportUnlockNewItemStep() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->CheckDoTask(TaskType::UNLOCK_NEW_ITEM);
    }
}

std::string TabNumber(ITEM_TYPE type) {
    return std::to_string(static_cast<int>(type) + 1);
}

}  // namespace

void ItemBtn::SetParts(engine::Image* img, engine::GameObject* borderChosen,
                       engine::GameObject* lock) {
    _img = img;
    _borderChosen = borderChosen;
    _lock = lock;
}

void ItemBtn::SetInfoItemBtn(int itemIndex, DollController* dollController, bool isNone,
                             std::shared_ptr<engine::Sprite> img, const std::string& skinName,
                             ITEM_TYPE itemType) {
    _dollController = dollController;
    _skinName = skinName;
    _isNone = isNone;
    _itemType = itemType;
    _itemId = ItemCode(_skinName);
    _itemIndex = itemIndex;
    RebuildSkinLink();

    if (engine::Image* image = _img.Get()) {
        // The none button ignores the img passed in. The native size is taken on each set-up
        // because the button may still have the size of its previous item.
        image->sprite = isNone ? imgNone : std::move(img);
        if (image->sprite) {
            image->SetNativeSize();
        }
    }

    _isLockedDailyReward = false;
    _isNew = false;
    // An item is new only if the catalogue and the player's data both say so, asked by item code;
    // without a doll or either source it is not.
    if (DollController* doll = _dollController.Get()) {
        const DollType dollType = doll->dollType;
        DataCenter* content = DataCenter::Instance();
        UserData* data = UserData::Instance();
        _isNew = content && data && content->IsItemNew(dollType, itemType, _itemId) &&
                 data->CheckItemNew(itemType, _itemId, dollType);
    }

    LockChecks();

    SetShown(_borderChosen, false);
    UpdateHintBattle();
    SetShown(itemNew, _isNew);

    // Only the first set-up hides the content. Later ones leave it as OnOffItem last set it, so
    // setting up a button that is in view does not blank it.
    if (_initCount == 0) {
        SetShown(mask, false);
    }
    ++_initCount;
}

// Joins folder, slash, doll word and item name. The word is left out when the name contains it
// anywhere: for the word Girl, FrontHair05 and GirlFrontHair05 both end up as GirlFrontHair05
// after the slash. Without a doll no word is added.
void ItemBtn::RebuildSkinLink() {
    // UserData.GetSkinLink, written into the kept string so that a set-up does not allocate
    // once the button has held a link this long.
    _skinLink.clear();
    _skinLink += Slave::GetNameParentFolder(_itemType);
    _skinLink += '/';
    if (DollController* doll = _dollController.Get()) {
        const std::string_view word = Slave::DollWord(doll->dollType);
        if (_skinName.find(word) == std::string::npos) {
            _skinLink += word;
        }
    }
    _skinLink += _skinName;
}

// Reports one step before the lock check and one after it, so CheckButton adds two steps just as a
// set-up does.
void ItemBtn::LockChecks() {
    ReportUnlockNewItemStep();
    CheckLock();
    ReportUnlockNewItemStep();
}

void ItemBtn::CheckLock() {
    _isLockedDailyReward = false;
    UserData* data = UserData::Instance();
    if (DollController* doll = _dollController.Get(); doll && data) {
        // The lock-state string is indexed by catalogue position; the item code differs from it
        // wherever a category's previews do not start at 00 (the must-have ones start at 01).
        _isLockedDailyReward =
            data->CheckItem(_itemType, _itemIndex, Configs::STATE_ITEM::LOCK_DAILY, doll->dollType);
    }
    SetShown(_lock, _isLockedDailyReward);
}

void ItemBtn::CheckButton() {
    LockChecks();
}

void ItemBtn::UpdateHintBattle() {
    engine::Image* mark = imgMarkHintBattle.Get();
    if (!mark) {
        return;
    }
    // Hidden first, so that every early return below leaves a reused button without its former
    // hint.
    mark->Object().SetActive(false);
    CatalogueSession* session = CatalogueSession::Current();
    if (!session || !GameModes::Of(session->GameMode()).isBattle) {
        return;
    }
    DataCenter* content = DataCenter::Instance();
    const engine::Image* image = _img.Get();
    if (!content || !image || !image->sprite) {
        return;
    }
    const int theme = session->IndexBgBattle();
    const auto& hints = content->hintBattleSO.ListHintBattle;
    if (theme < 0 || static_cast<size_t>(theme) >= hints.size()) {
        return;
    }
    const std::string& picture = image->sprite->name;
    for (const std::shared_ptr<engine::Sprite>* hinted :
         hints[static_cast<size_t>(theme)].SpriteItems()) {
        // Compared by sprite name, not by pointer; empty entries in the theme's list are skipped.
        if (*hinted && (*hinted)->name == picture) {
            mark->Object().SetActive(true);
            return;
        }
    }
}

void ItemBtn::OnClickBtn() {
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    DollController* doll = _dollController.Get();
    if (!doll) {
        return;
    }
    CatalogueSession* session = CatalogueSession::Current();
    if (session) {
        session->SetChoiceItemCount(session->ChoiceItemCount() + 1);
    }
    // The tap is one undo step, whatever it comes to (an item on, the none item, a background
    // layer and the layer it excludes).
    const DressingHistory::Record step;
    UserData* data = UserData::Instance();
    // The mark goes at the first tap even if the item is locked or already worn, as both of those
    // cases return further down.
    if (_isNew) {
        _isNew = false;
        SetShown(itemNew, false);
        if (data) {
            data->HandleItemNewData(_itemType, _itemId, doll->dollType);
        }
    }
    // A tap on what the doll already wears goes to the session instead of ChooseItem, and returns
    // before the tracking event, the vibration and the lock check.
    if (doll->CheckCurrentSkin(_itemType, _skinLink)) {
        if (session) {
            session->HandleSelectBackItemNone();
        }
        return;
    }

    // Missing player data counts as a first dress-up, so the tap is tracked under the fixed event
    // name.
    const bool firstDressUp = !data || data->SaveDressUpCount() < 1;
    if (_isNone || firstDressUp) {
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_lv1_choose_item_tab_" +
                                                   TabNumber(_itemType));
    } else if (session) {
        const std::string event =
            GameModes::Of(session->GameMode()).EventName("choose_item_tab_" + TabNumber(_itemType));
        if (!event.empty()) {
            QuillmereSDK::SDKManager::AddTrackingEvent(event);
        }
    }

    if (data && data->IsVibrate()) {
        if (SFXManager* sound = SFXManager::Instance()) {
            sound->Vibrate();
        }
    }

    // A locked item ends here with a toast. Nothing was put on, so the history finds equal looks
    // and keeps no step.
    if (_isLockedDailyReward) {
        if (UIManager* ui = UIManager::Instance()) {
            ui->ShowToast(kToastDailyLock);
        }
        return;
    }
    ChooseItem();
}

// Does not ask about the daily lock itself; OnClickBtn has done so before calling it.
void ItemBtn::ChooseItem() {
    SetShown(_borderChosen, true);
    DollController* doll = _dollController.Get();
    if (!doll) {
        return;
    }
    doll->ShowBlinkEffect(_itemType);
    doll->ChangeSkin(_skinLink, _itemType, true);
    if (CatalogueSession* session = CatalogueSession::Current()) {
        session->SelectItemPreview(this, true, true);
    }
}

void ItemBtn::SetBgChosen(bool chosen) {
    SetShown(_borderChosen, chosen);
}

void ItemBtn::OnOffItem(bool on) {
    SetShown(mask, on);
}

bool ItemBtn::IsMatch(const ItemData& itemData) const {
    return itemData.ItemType == _itemType && itemData.ItemIndex == _itemIndex;
}

// The border object holds the chosen state, with no flag beside it. ActiveSelf asks for the
// border's own switch, so a button whose content is switched off can still be the chosen one.
bool ItemBtn::IsChosen() const {
    const engine::GameObject* border = _borderChosen.Get();
    return border && border->ActiveSelf();
}

bool ItemBtn::IsShowingHintBattle() const {
    const engine::Image* mark = imgMarkHintBattle.Get();
    return mark && mark->Object().ActiveSelf();
}

DollController* ItemBtn::Doll() const {
    return _dollController.Get();
}

engine::Image* ItemBtn::Img() const {
    return _img.Get();
}
