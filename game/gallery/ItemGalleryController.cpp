/*
 * Fills one gallery entry from a saved record and opens the information popup when the entry is
 * tapped. Init copies the record, so the dressing, the name and the popup's arguments all read the
 * entry's own copy.
 */
#include "game/gallery/ItemGalleryController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/gallery/CouplePicture.h"
#include "game/gallery/GallerySceneController.h"
#include "game/gallery/PopupGalleryInfoController.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"

void ItemGalleryController::Init(const DollGalleryData& record) {
    _dollGalleryData = record;
    CouplePicture::ApplyLook(_dollGalleryData, coupleDoll.Get(), _filter.Get());
    RefreshUI();
    // A freshly bound entry starts with its content off, so it stays blank until
    // OnOffGalleryItem(true) is called on it.
    OnOffGalleryItem(false);
}

void ItemGalleryController::RefreshUI() {
    CouplePicture::Dress(_dollGalleryData, coupleDoll.Get(), _background.Get());
    if (engine::Text* name = _txtDollName.Get()) {
        name->SetText(_dollGalleryData.DollName);
    }
}

void ItemGalleryController::OnOffGalleryItem(bool on) {
    if (engine::GameObject* ui = _ui.Get()) {
        ui->SetActive(on);
    }
}

void ItemGalleryController::OnClickItem() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    GallerySceneController* gallery = _gallery.Get();
    // The record the entry is bound to now; its place among its parent's children says
    // nothing once recycled entries are reordered or put away.
    const int index = gallery ? gallery->IndexOf(this) : -1;
    // IndexOf gives -1 for an entry that is not in the list now, and a missing gallery is treated
    // alike: the click sounds, but no popup opens.
    if (index < 0) {
        return;
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->Open(PopupId::GalleryInfo, PopupGalleryInfoArgs{index, &_dollGalleryData, this});
    }
}
