/*
 * Runs one entry of the cosplay list. Init copies the stored record, RefreshUI draws the lock,
 * price and progress from that copy, and DressPicture puts the target outfit on the doll. A tap
 * then starts the target, pays diamonds or asks for a video. Both ways of unlocking change the
 * entry's copy, write the result back through EditDataCosplay and call RefreshUI, so the entry and
 * the stored record stay in step.
 */
#include "game/modes/cosplay/ItemCosplay.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/MainView.h"
#include "game/modes/cosplay/CosplayRules.h"
#include "game/modes/cosplay/CosplayShell.h"
#include "game/services/MediationManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using LayoutHelpers::SetActive;

using QuillmereSDK::SDKManager;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}

}  // namespace

// Can run again on the same entry. The order counts: RefreshUI reads the prices and the unlock
// state set before it, and DressPicture compares the new doll data with what the picture wears.
void ItemCosplay::Init(int itemId, const UserCosplayData& userCosplayData) {
    _itemId = itemId;
    _cosplayData = userCosplayData;
    _numDiamondUnlock = userCosplayData.numDiamondUnlock;
    _numAdsNeedWatch = userCosplayData.numAdsNeedWatch;
    _dollType = userCosplayData.dollType;
    // A target with neither a price nor videos is open from the start.
    _isUnlock = userCosplayData.isUnlock || (_numDiamondUnlock <= 0 && _numAdsNeedWatch <= 0);
    RefreshUI();
    _dollData = ConvertDataDoll();
    DressPicture();
}

std::string ItemCosplay::ConvertDataDoll() const {
    return CosplayRules::ConvertDataDoll(_cosplayData.cosplayId, _cosplayData.totalItemType);
}

void ItemCosplay::DressPicture() {
    CoupleDollController* couple = coupleDoll.Get();
    // Both the outfit and the doll type must match to skip the work. They are noted only after
    // dressing, so an entry that had no couple yet is dressed by a later Init.
    if (!couple || (_pictureData == _dollData && _pictureType == _dollType)) {
        return;
    }
    couple->InitDoll(Configs::GAME_MODE::COSPLAY, -1, _dollType);
    couple->InitDataSingleDoll(UserData::ConvertStringToListSkinData(_dollData, _dollType),
                               _dollType);
    _pictureData = _dollData;
    _pictureType = _dollType;
}

void ItemCosplay::RefreshUI() {
    SetActive(layComplete, _cosplayData.isComplete);
    SetActive(layLock, !_isUnlock);
    // An open target that is not complete yet gets this layer; completing it swaps the layer for
    // layComplete.
    SetActive(layUnlock, _isUnlock && !_cosplayData.isComplete);

    const int categories =
        static_cast<int>(CosplayRules::DistinctCategories(_cosplayData.totalItemType).size());
    SetText(txtProgress,
            std::to_string(_cosplayData.prevProgress) + "/" + std::to_string(categories));
    SetText(txtNumDiamondUnlock, std::to_string(_numDiamondUnlock));
    SetActive(txtNumDiamondUnlock, _numDiamondUnlock > 0);
    SetText(txtNumAdsNeedWatch,
            std::to_string(_cosplayData.numWatchedAds) + "/" + std::to_string(_numAdsNeedWatch));
    // A diamond price hides the video count, because OnClickItem then takes the diamond path. With
    // a price of 50 and 3 videos, just the 50 is shown.
    SetActive(txtNumAdsNeedWatch, _numAdsNeedWatch > 0 && _numDiamondUnlock <= 0);

    // A best stored under a longer table can exceed today's categories: the bar stops full.
    const float x = CosplayRules::Progress(_cosplayData.prevProgress, categories);
    if (engine::Image* bar = imgProgress.Get()) {
        bar->Object().SetActive(x > 0);
        if (x > 0) {
            // With 8 categories, 2 matched gives 0.25 and the first look, 4 gives 0.5 and the
            // second, 6 gives 0.75 and the third. A missing sprite keeps the present one, and the
            // width below still changes.
            const size_t look = x <= 0.3f ? 0 : (x <= 0.6f ? 1 : 2);
            if (sprProgressList[look]) {
                bar->sprite = sprProgressList[look];
            }
            bar->Transform().sizeDelta = {x * CosplayRules::kEntryBarLength,
                                          CosplayRules::kEntryBarHeight};
        }
    }
    for (const auto* list : {&girlSkeletonList, &boySkeletonList}) {
        for (const auto& graphic : *list) {
            if (engine::SkeletonGraphic* g = graphic.Get()) {
                g->grey = !_isUnlock;
            }
        }
    }
}

// Open comes before price and price before videos. After Init, the last branch is reached only by
// a target that needs at least one video, since one with no price and no videos is already open.
void ItemCosplay::OnClickItem() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    if (_isUnlock) {
        StartTarget();
    } else if (_numDiamondUnlock > 0) {
        BuyWithDiamonds();
    } else {
        WatchUnlockVideo();
    }
}

void ItemCosplay::StartTarget() {
    SDKManager::AddTrackingEvent("ev_cosplay_start_" + std::to_string(_cosplayData.cosplayId));
    // The transition's callback gets copies and touches no member, so it still works if the entry
    // is destroyed or filled with another target before it runs.
    const std::string dollData = _dollData;
    const int itemId = _itemId;
    const UserCosplayData record = _cosplayData;
    const DollType dollType = _dollType;
    CosplayShell::MoveIn([dollData, itemId, record, dollType] {
        if (MainView* view = MainView::Instance()) {
            view->ShowCosplay(dollType);
        }
        if (GamePlay* gamePlay = ScreenRegistry::Find<GamePlay>(ScreenId::DressUp)) {
            gamePlay->InitModeCosplay(dollData, itemId, record, dollType);
        }
    });
}

void ItemCosplay::BuyWithDiamonds() {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    // A balance equal to the price is enough: 50 diamonds buy a target of 50 and leave 0.
    if (userData->Gem() < static_cast<float>(_numDiamondUnlock)) {
        CosplayShell::ShowToast(kNotEnoughDiamond);
        return;
    }
    userData->SetGem(userData->Gem() - static_cast<float>(_numDiamondUnlock));
    SDKManager::AddTrackingEvent("ev_diamond_unlock_cosplay");
    _isUnlock = true;
    // Both flags have to change: _isUnlock drives the drawing and the taps, while the one in the
    // record travels to the session with StartTarget. The watched count is stored unchanged.
    _cosplayData.isUnlock = true;
    userData->cosplayData.EditDataCosplay(_itemId, _cosplayData.numWatchedAds, true);
    RefreshUI();
}

void ItemCosplay::WatchUnlockVideo() {
    // One video at a time: a second tap while one is up would count it twice.
    if (_isWaitingVideo) {
        return;
    }
    // Raised before the request, so an answer that comes at once can still lower it. Raised
    // afterwards, it would stay up and block later taps.
    _isWaitingVideo = true;
    engine::Ref<ItemCosplay> self = this;
    QuillmereSDK::MediationManager::ShowRewarded([self](bool isSuccess) {
        if (ItemCosplay* item = self.Get()) {
            item->OnUnlockVideo(isSuccess);
        }
    });
}

void ItemCosplay::OnUnlockVideo(bool isSuccess) {
    // Lowered before the early return, so a failed video leaves the entry ready for another try.
    _isWaitingVideo = false;
    UserData* userData = UserData::Instance();
    if (!isSuccess || !userData) {
        return;
    }
    // The stored record is the one that counts: the entry's copy may be older.
    if (const UserCosplayData* stored = userData->cosplayData.GetCosplayByIndex(_itemId)) {
        _cosplayData.numWatchedAds = stored->numWatchedAds;
        _cosplayData.isUnlock = stored->isUnlock;
    }
    // The new video is added to the stored count. With 3 needed, a stored 2 becomes 3 and unlocks;
    // a stored 5 becomes 6 and unlocks as well.
    _cosplayData.numWatchedAds += 1;
    // At or beyond the count: a table that lowered it must not leave the target locked.
    if (!_cosplayData.isUnlock && _cosplayData.numWatchedAds >= _numAdsNeedWatch) {
        _cosplayData.isUnlock = true;
        SDKManager::AddTrackingEvent("ev_ads_unlock_cosplay");
    }
    // An entry that is already open stays open, even if the stored record says locked.
    _isUnlock = _isUnlock || _cosplayData.isUnlock;
    userData->cosplayData.EditDataCosplay(_itemId, _cosplayData.numWatchedAds,
                                          _cosplayData.isUnlock);
    RefreshUI();
}
