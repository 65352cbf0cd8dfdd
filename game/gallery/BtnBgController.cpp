/*
 * Turns a preview picture into a selectable button and passes its scenery link to the
 * CaptureController when chosen. A click first has the controller clear the marks of all its
 * buttons, then ChooseItem marks this one; the other order would wipe the new mark. Init must run
 * before a click, as it fills in the link. Without a controller the button still marks itself but
 * changes no scenery.
 */
#include "game/gallery/BtnBgController.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/Slave.h"
#include "game/gallery/CaptureController.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"

namespace {

// The item code of a preview name (its last two characters as a number); 0 when they are not
// digits.
int ItemCode(const std::string& skinName) {
    if (skinName.size() < 2) {
        return 0;
    }
    const char tens = skinName[skinName.size() - 2];
    const char ones = skinName[skinName.size() - 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) ||
        !std::isdigit(static_cast<unsigned char>(ones))) {
        return 0;
    }
    // A name ending in "07" gives 0 * 10 + 7 = 7. One ending in "00" gives 0, the same as a name
    // without digits.
    return (tens - '0') * 10 + (ones - '0');
}

}  // namespace

void BtnBgController::Init(int itemIndex, bool isNone, std::shared_ptr<engine::Sprite> img,
                           const std::string& skinName, Configs::ITEM_TYPE itemType,
                           bool isChoose) {
    _skinName = skinName;
    _itemType = itemType;
    _skinLink = Slave::GetSkinLink(itemType, skinName, DollType::GIRL);
    _itemId = ItemCode(skinName);
    _itemIndex = itemIndex;
    _isNone = isNone;
    if (engine::Image* picture = _bgImage.Get()) {
        picture->sprite = std::move(img);
        picture->preserveAspect = true;
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->CheckDoTask(TaskType::UNLOCK_NEW_ITEM);
        ui->CheckDoTask(TaskType::UNLOCK_NEW_ITEM);
    }
    SetBgChosen(isChoose);
}

void BtnBgController::OnClickBtnItemBg() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    CaptureController* capture = _captureController.Get();
    if (capture) {
        capture->OffChooseItemBg();
    }
    ChooseItem();
}

void BtnBgController::ChooseItem() {
    SetBgChosen(true);
    CaptureController* capture = _captureController.Get();
    if (capture) {
        // The link is stored first because the next two calls read the doll: one redraws the
        // background from it, the other copies its data for saving.
        capture->StoreScenery(_skinLink, _isNone);
        capture->ChangeBackGround();
        capture->RefreshDollData();
        capture->SpawnFXChangeBg();
    }
}

void BtnBgController::SetBgChosen(bool chosen) {
    _isChosen = chosen;
    if (engine::Image* frame = _frame.Get()) {
        frame->sprite = _frameList[chosen ? 1 : 0];
    }
}
