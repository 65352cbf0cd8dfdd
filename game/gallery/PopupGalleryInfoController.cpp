/*
 * Shows one saved couple in a popup and carries out what the player does with it: rename, delete,
 * edit, photograph or copy its code. Init takes a copy of the record and its gallery index, and
 * the handlers work from those rather than from the tapped entry. Changes go to the store first
 * and reach the gallery only once the store has accepted them. Edit and photo share GoToSession,
 * which leaves the gallery through the shell's transition when there is one.
 */
#include "game/gallery/PopupGalleryInfoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/data/UserData.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/GalleryLinks.h"
#include "game/gallery/CopyCode.h"
#include "game/gallery/CouplePicture.h"
#include "game/gallery/GallerySceneController.h"
#include "game/gallery/ItemGalleryController.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/ShellLinks.h"

namespace {

using QuillmereSDK::SDKManager;

void PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
}

}  // namespace

void PopupGalleryInfoController::Init(int indexDoll, const DollGalleryData& dollGalleryData,
                                      ItemGalleryController* itemGalleryController) {
    _indexDoll = indexDoll;
    _dollData = dollGalleryData;
    _itemGalleryController = itemGalleryController;
    // The outfit strings are split into lists once here; GoToSession hands these lists to the
    // dress-up session and the photo screen.
    _listDollBoyData = UserData::ConvertStringToListSkinData(_dollData.DollBoyData, DollType::BOY);
    _listDollGirlData =
        UserData::ConvertStringToListSkinData(_dollData.DollGirlData, DollType::GIRL);
    CouplePicture::Dress(_dollData, coupleDoll.Get(), _background.Get());
    if (engine::InputField* field = inputFieldDollName.Get()) {
        field->SetTextWithoutNotify(_dollData.DollName);
    }
    // A following edit or photo continues with the couple's filter and mirroring.
    if (UserData* userData = UserData::Instance()) {
        userData->currentColorFilter = _dollData.DollFilterColor;
        userData->currentAlphaFilter = _dollData.DollFilterAlpha;
        // Reduced to exactly -1 or 1: a negative value means mirrored, and a stored 0 counts as
        // not mirrored.
        userData->currentFlip = _dollData.DollFlip < 0 ? -1.0f : 1.0f;
    }
    CouplePicture::ApplyLook(_dollData, coupleDoll.Get(), _filter.Get());
}

int PopupGalleryInfoController::CurrentIndex() const {
    return _indexDoll;
}

// Goes through the tapped entry, so it gives nothing once that entry is gone or OnClickDelete has
// dropped the reference.
GallerySceneController* PopupGalleryInfoController::Gallery() const {
    ItemGalleryController* entry = _itemGalleryController.Get();
    return entry ? entry->_gallery.Get() : nullptr;
}

void PopupGalleryInfoController::OnSelectInput() {
    if (UserData* userData = UserData::Instance()) {
        userData->IsClickInputField = true;
    }
}

void PopupGalleryInfoController::OnEndEditName() {
    engine::InputField* field = inputFieldDollName.Get();
    UserData* userData = UserData::Instance();
    const int index = CurrentIndex();
    if (!field || !userData || index < 0) {
        return;
    }
    // The store comes first, then the popup's copy, then the visible entry, so a refused name
    // changes none of them and the field is put back to match.
    if (!userData->GalleryData.EditDoll(index, field->GetText())) {
        // Not stored: the couple keeps the name it has on disk.
        field->SetTextWithoutNotify(_dollData.DollName);
        return;
    }
    _dollData.DollName = field->GetText();
    // The entry that shows the couple now, if it is in the list's reach.
    GallerySceneController* gallery = Gallery();
    // Looked up by index, since the entry that was tapped may be showing another couple by now.
    if (ItemGalleryController* entry = gallery ? gallery->EntryAt(index) : nullptr) {
        entry->_dollGalleryData.DollName = _dollData.DollName;
        entry->RefreshUI();
    }
}

void PopupGalleryInfoController::OnClickDelete() {
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_delete_gallery");
    // Index and gallery are read before the popup hides, so the deletion does not depend on what
    // hiding does to the popup's state.
    const int index = CurrentIndex();
    GallerySceneController* gallery = Gallery();
    NormalHide();
    UserData* userData = UserData::Instance();
    if (!userData || index < 0) {
        return;
    }
    // A couple the store could not remove is still stored, so it stays in the gallery.
    if (userData->GalleryData.RemoveDoll(index) && gallery) {
        gallery->HandleRemoveItemGallery(index);
    }
    _itemGalleryController = nullptr;
}

void PopupGalleryInfoController::OnClickEdit() {
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_edit_gallery");
    GoToSession(false);
}

void PopupGalleryInfoController::OnClickCapture() {
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_camera_gallery");
    GoToSession(true);
}

// Packs the whole change of screen into one closure so that a transition can run it later. The
// closure holds copies of the outfits and the index and a Ref to the gallery, not the popup, which
// is already hidden by then.
void PopupGalleryInfoController::GoToSession(bool openPhoto) {
    const int index = CurrentIndex();
    engine::Ref<GallerySceneController> gallery = Gallery();
    NormalHide();
    if (index < 0) {
        return;
    }
    auto change = [gallery, index, openPhoto, girl = _listDollGirlData, boy = _listDollBoyData] {
        if (GallerySceneController* g = gallery.Get()) {
            g->Show(false);
        }
        GalleryLinks* links = GalleryLinks::Get();
        // Both links are needed together, because opening the session without loading the couple
        // would not edit the couple the player chose.
        if (!links || !links->showDressUp || !links->editCoupleDoll) {
            engine::Log::Warning("The gallery has no way to the dress-up session.");
            return;
        }
        // The session opens before the couple is put on it, and the photo screen comes last, over
        // both. Mind the argument order: editCoupleDoll takes girl then boy, showCapture takes boy
        // then girl, and the types would not reveal a swap.
        links->showDressUp(index);
        links->editCoupleDoll(index, girl, boy);
        if (openPhoto) {
            if (links->showCapture) {
                links->showCapture(index, boy, girl);
            } else {
                engine::Log::Warning("The gallery has no way to the photo screen.");
            }
        }
    };
    // Without a transition the change runs at once, so both buttons still work.
    ShellLinks* shell = ShellLinks::Get();
    if (shell && shell->moveIn) {
        shell->moveIn(change);
    } else {
        change();
    }
}

void PopupGalleryInfoController::OnClickCopyCode() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    ShareCode::Couple code;
    code.girl = _dollData.DollGirlData;
    code.boy = _dollData.DollBoyData;
    code.filter = _dollData.DollFilterColor;
    code.filterAlpha = _dollData.DollFilterAlpha;
    code.flip = _dollData.DollFlip < 0 ? -1.0f : 1.0f;
    CopyCode::ToClipboard(code);
}
