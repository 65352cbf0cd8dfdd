/*
 * Tracks how much of the target outfit the doll wears and shows it as a bar, a percentage, a star
 * and a checklist. Init stores the target, clears the last attempt, counts what is worn already
 * and draws the result; after that CheckPickCorrectItem adjusts the count as items are chosen.
 * Changes of the count are followed by ShowProgress, which derives the percentage and restarts the
 * animations, whereas the checklist is redrawn by its own call. SaveUserCosplayData is a separate
 * step that writes the count held here to the player's record.
 */
#include "game/modes/cosplay/CosplayUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/GamePlay.h"
#include "game/modes/cosplay/CosplayChecklist.h"
#include "game/modes/cosplay/CosplayPreview.h"
#include "game/modes/cosplay/CosplayShell.h"
#include "game/modes/cosplay/PopupCosplayTarget.h"
#include "game/services/SDKManager.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/ui/Kurisu.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using LayoutHelpers::SetActive;

// Truncated, not rounded, so 2 of 3 reads 66 and 100 appears only when everything matches.
int Whole(float percent) {
    return static_cast<int>(std::trunc(percent * 100));
}

}  // namespace

bool CosplayUI::Contains(const std::vector<Configs::ITEM_TYPE>& list, Configs::ITEM_TYPE type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

void CosplayUI::Init(const std::string& dataDollPreview, int itemId,
                     const UserCosplayData& userCosplayData, DollType dollType) {
    _userCosplayData = userCosplayData;
    _itemId = itemId;
    _cosplayId = userCosplayData.cosplayId;
    _dollType = dollType;
    _dataDollPreview = dataDollPreview;
    // Repeats are dropped before the total is taken; a repeated category would raise the total but
    // could count only once, leaving the target short of full.
    _listItemType = CosplayRules::DistinctCategories(userCosplayData.totalItemType);
    _totalItem = static_cast<int>(_listItemType.size());
    if (CoupleDollController* preview = coupleDollPreview.Get()) {
        preview->InitDoll(Configs::GAME_MODE::COSPLAY, -1, dollType);
        preview->InitDataSingleDoll(
            UserData::ConvertStringToListSkinData(dataDollPreview, dollType), dollType);
    }
    // The order matters: CountWornItems appends to the picked list and relies on ResetData having
    // emptied it, and ShowProgress needs the finished count.
    ResetData();
    CountWornItems();
    ShowProgress();
    RefreshChecklist();
}

std::vector<CosplayCheck> CosplayUI::Checklist() const {
    GamePlay* gamePlay = ScreenRegistry::Find<GamePlay>(ScreenId::DressUp);
    DollController* doll = gamePlay ? gamePlay->GetDoll() : nullptr;
    static const std::vector<std::string> kNothing;
    return MakeCosplayChecks(_listItemType, _listItemTypePicked,
                             doll ? doll->GetDollData() : kNothing, _cosplayId);
}

void CosplayUI::RefreshChecklist() {
    if (CosplayChecklistView* view = checklist.Get()) {
        view->Show(Checklist(), _dollType);
    }
}

// Running tweens are killed before the values are set, or they would go on moving the bar and text
// of the new attempt. A routine id of 0 means there is none to stop.
void CosplayUI::ResetData() {
    _listItemTypePicked.clear();
    if (engine::GameObject* preview = imgDollPreview.Get()) {
        engine::tweens::Kill(preview);
        preview->Transform().localScale = {1, 1, 1};
    }
    _isClickPreview = false;
    _percent = 0;
    _countItemPick = 0;
    _barTween.Kill();
    _textTween.Kill();
    _starSequence.Kill();
    if (_countRoutine != 0) {
        StopRoutine(_countRoutine);
        _countRoutine = 0;
    }
    if (engine::Image* bar = imgProgress.Get()) {
        bar->Transform().sizeDelta = {CosplayRules::kBarWidth, 0};
    }
    if (engine::Text* text = txtPercent.Get()) {
        text->SetText("0%");
        text->Transform().anchoredPosition = {0, kTextBaseY};
    }
}

// The doll data is indexed by category value, and a category past its end counts as not worn.
// Without a session or doll the count stays as ResetData left it, 0.
void CosplayUI::CountWornItems() {
    GamePlay* gamePlay = ScreenRegistry::Find<GamePlay>(ScreenId::DressUp);
    DollController* doll = gamePlay ? gamePlay->GetDoll() : nullptr;
    if (!doll) {
        return;
    }
    const std::vector<std::string>& worn = doll->GetDollData();
    for (Configs::ITEM_TYPE type : _listItemType) {
        const auto index = static_cast<size_t>(type);
        if (index < worn.size() && DataCenter::ItemNumberOf(worn[index]) == _cosplayId) {
            _listItemTypePicked.push_back(type);
        }
    }
    _countItemPick = static_cast<int>(_listItemTypePicked.size());
}

// With 4 categories and 2 matched, a right item in a third gives 3 and 75%; choosing it again
// leaves the count alone, and a wrong one there goes back to 2. Categories outside the target are
// ignored altogether.
void CosplayUI::CheckPickCorrectItem(Configs::ITEM_TYPE itemType, int itemId) {
    if (!Contains(_listItemType, itemType)) {
        return;
    }
    const bool counted = Contains(_listItemTypePicked, itemType);
    if (itemId == _cosplayId) {
        // A category counts once, however often its right item is chosen.
        if (!counted) {
            _countItemPick += 1;
            _listItemTypePicked.push_back(itemType);
            ShowProgress();
        }
    } else if (counted) {
        _countItemPick = std::max(0, _countItemPick - 1);
        _listItemTypePicked.erase(
            std::find(_listItemTypePicked.begin(), _listItemTypePicked.end(), itemType));
        ShowProgress();
    }
    // The worn picture changes with any item of the category, counted or not.
    RefreshChecklist();
}

// Moves the count alone, without touching the picked list, and keeps it between 0 and the total: 3
// of 4 plus 2 becomes 4.
void CosplayUI::HandlePickItem(int quantity) {
    _countItemPick = std::clamp(_countItemPick + quantity, 0, _totalItem);
    ShowProgress();
}

void CosplayUI::ShowProgress() {
    // Kept before the overwrite, since the number runs from the old value to the new. At 3 of 4
    // the bar heads for 0.75 × 541 = 405.75 units.
    const float old = _percent;
    _percent = CosplayRules::Progress(_countItemPick, _totalItem);

    if (_countRoutine != 0) {
        StopRoutine(_countRoutine);
    }
    _countRoutine = StartRoutine(
        Kurisu::RunNumber(txtPercent, Whole(old), Whole(_percent), "%", kCountSeconds));

    if (engine::Image* bar = imgProgress.Get()) {
        bar->Object().SetActive(true);
        _barTween.Kill();
        _barTween = engine::tweens::DOSizeDelta(
            &bar->Object(), {CosplayRules::kBarWidth, _percent * CosplayRules::kBarHeight},
            kCountSeconds);
    }

    // A star still on its way must be stopped first: if the count falls below full during the
    // wait, its callback would light the star for an unfinished outfit.
    _starSequence.Kill();
    if (_percent < 1) {
        if (engine::Image* light = imgStarLight.Get(); light && starList[0]) {
            light->sprite = starList[0];
        }
        SetActive(starCosplay, false);
        SetActive(starEff, false);
        SetActive(txtPercent, true);
    } else {
        if (engine::GameObject* eff = starEff.Get()) {
            eff->SetActive(true);
            eff->Transform().localScale = {0, 0, 1};
        }
        SetActive(txtPercent, false);
        engine::Ref<CosplayUI> self = this;
        // The star waits for the bar to fill, swells to 1.5, changes picture and bursts at its
        // largest, then settles to 1. The callback checks its reference because the panel may be
        // gone by then.
        _starSequence = engine::tweens::NewSequence();
        _starSequence.AppendInterval(kCountSeconds);
        if (engine::GameObject* eff = starEff.Get()) {
            _starSequence.Append(engine::tweens::DOScale(eff, 1.5f, 0.2f));
        }
        _starSequence.AppendCallback([self] {
            CosplayUI* ui = self.Get();
            if (!ui) {
                return;
            }
            if (engine::Image* light = ui->imgStarLight.Get(); light && ui->starList[1]) {
                light->sprite = ui->starList[1];
            }
            SetActive(ui->starCosplay, true);
            if (engine::ParticleSystem* burst = ui->starMaxCosplay.Get()) {
                burst->Object().SetActive(true);
                burst->Play();
            }
        });
        if (engine::GameObject* eff = starEff.Get()) {
            _starSequence.Append(engine::tweens::DOScale(eff, 1.0f, 0.1f));
        }
    }

    if (engine::Text* text = txtPercent.Get()) {
        _textTween.Kill();
        _textTween = engine::tweens::DOAnchorPos(
            &text->Object(), {0, kTextBaseY + _percent * _heightBarProgress}, kCountSeconds);
    }
}

void CosplayUI::SaveUserCosplayData() {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    // Compared with the stored record rather than the copy the attempt began with, so a
    // second confirmation of one attempt stores nothing more.
    const UserCosplayData* stored = userData->cosplayData.GetCosplayByIndex(_itemId);
    // Equal counts are turned away too: with 3 stored, only 4 or more is written.
    if (!stored || _countItemPick <= stored->prevProgress) {
        return;
    }
    // Read before the edit changes the record, so the completion event marks only the step from
    // unfinished to complete.
    const bool wasComplete = stored->isComplete;
    const bool isComplete = _percent >= 1;
    // A target completed under an earlier, shorter table stays completed.
    userData->cosplayData.EditDataCosplay(_itemId, wasComplete || isComplete, _countItemPick);
    if (isComplete && !wasComplete) {
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_cosplay_complete_" +
                                                   std::to_string(_cosplayId));
    }
}

void CosplayUI::OnClickPreview() {
    _isClickPreview = !_isClickPreview;
    if (engine::GameObject* preview = imgDollPreview.Get()) {
        engine::tweens::DOScale(preview, _isClickPreview ? kZoomScale : 1.0f, kZoomSeconds);
    }
}

void CosplayUI::OnClickTargetCard() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    // The zoom is put back before the popup opens over the card, flag included, so the next press
    // zooms in again.
    if (engine::GameObject* card = imgDollPreview.Get()) {
        if (auto* zoom = card->GetComponent<CosplayPreview>()) {
            zoom->ResetZoom();
        }
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::CosplayTarget, CosplayTargetArgs{_dataDollPreview, _dollType});
    }
}

// Leaves the confirmation to the session; no progress is stored in this method itself.
void CosplayUI::OnClickCheck() {
    CosplayShell::PlaySound(Configs::SOUND_INDEX::BUTTON);
    if (GamePlay* gamePlay = ScreenRegistry::Find<GamePlay>(ScreenId::DressUp)) {
        gamePlay->ShowCosplayPanel(true);
    }
}
