/*
 * Runs the gallery screen on top of a recycling list. Init sizes the list from the user data
 * store, the list calls BindEntry for the cells it needs, and an entry is mapped back to its
 * record through the index written there. The list's count, not the store's, is what the screen
 * treats as its number of entries. The buttons leave the screen through MoveIn, which hands the
 * change to the shell's transition when there is one.
 */
#include "game/gallery/GallerySceneController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollVisibility.h"
#include "game/data/Configs.h"
#include "game/data/UserData.h"
#include "game/dressing/GalleryLinks.h"
#include "game/gallery/ItemGalleryController.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/links/ShellLinks.h"
#include "game/shell/screens/ScreenRegistry.h"

namespace {

void PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
}

}  // namespace

bool GallerySceneController::IsShown() const {
    engine::GameObject* view = _view.Get();
    return view && view->ActiveSelf();
}

void GallerySceneController::Show(bool isShow) {
    if (engine::GameObject* view = _view.Get()) {
        view->SetActive(isShow);
    }
}

void GallerySceneController::Init() {
    engine::RecyclingList* list = _list.Get();
    UserData* userData = UserData::Instance();
    if (list) {
        // Every cell put away first, so that scrolling back to the top binds nothing stale.
        list->SetCount(0);
    }
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        scroll->StopMovement();
        // 1 is the top of the content. Movement is stopped first, so a leftover fling cannot carry
        // the list away from there.
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (list) {
        list->SetCount(userData ? userData->GalleryData.GetDataCount() : 0);
    }
    RefreshUI();
}

void GallerySceneController::BindEntry(int index, engine::GameObject* cell) {
    cell->SetName("ItemGallery" + std::to_string(index));
    auto* entry = cell->GetComponent<ItemGalleryController>();
    UserData* userData = UserData::Instance();
    const DollGalleryData* record =
        userData ? userData->GalleryData.GetDollByIndex(index) : nullptr;
    // A cell without a controller or an index without a record is left as it was, apart from its
    // new name.
    if (!entry || !record) {
        return;
    }
    entry->_gallery = this;
    // IndexOf relies on this value, so it has to be rewritten at each binding of a reused cell.
    entry->_index = index;
    entry->Init(*record);
    // A cell rebound while it stays in view gets no new "entered the view" call, so it keeps
    // its content as the view last saw it.
    const engine::GameObject* scrollObject = _scroll ? &_scroll->Object() : nullptr;
    const auto* visibility =
        scrollObject ? scrollObject->GetComponent<engine::ScrollVisibility>() : nullptr;
    if (visibility && visibility->IsVisible(cell)) {
        entry->OnOffGalleryItem(true);
    }
}

void GallerySceneController::RefreshUI() {
    if (engine::GameObject* empty = layEmptyGallery.Get()) {
        empty->SetActive(Count() == 0);
    }
    _slideIn.Run(Configs::TIME_MOVE_BUTTON, kSlideTime);
}

int GallerySceneController::Count() const {
    const engine::RecyclingList* list = _list.Get();
    return list ? list->Count() : 0;
}

// An entry's stored index can be out of date once its cell is reused, so it counts only if the
// list still shows this very entry there. An entry that remembers 3 while another cell stands at 3
// gives -1.
int GallerySceneController::IndexOf(const ItemGalleryController* entry) const {
    if (!entry) {
        return -1;
    }
    const int index = entry->_index;
    return EntryAt(index) == entry ? index : -1;
}

// Null says only that no cell stands for the index now; the record may still exist, since the list
// has cells just for part of its entries.
ItemGalleryController* GallerySceneController::EntryAt(int index) const {
    const engine::RecyclingList* list = _list.Get();
    engine::GameObject* cell = list ? list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<ItemGalleryController>() : nullptr;
}

// Call this after the record has left the store, and once per record, because the list's count
// drops by one each time. With 5 entries and entry 2 removed, 4 remain and index 2 shows the
// former record 3.
void GallerySceneController::HandleRemoveItemGallery(int indexItem) {
    if (indexItem < 0 || indexItem >= Count()) {
        engine::Log::Warning("The gallery has no entry " + std::to_string(indexItem) +
                             " to remove.");
        return;
    }
    // The record is gone from the store already; the entries from it on show their next one.
    if (engine::RecyclingList* list = _list.Get()) {
        list->SetCount(Count() - 1);
    }
    RefreshUI();
}

// Without a transition the change runs at once, so a click still has its effect; an empty change
// is then skipped.
void GallerySceneController::MoveIn(std::function<void()> change) {
    ShellLinks* links = ShellLinks::Get();
    if (links && links->moveIn) {
        links->moveIn(std::move(change));
        return;
    }
    if (change) {
        change();
    }
}

void GallerySceneController::OnClickClose() {
    PlayButtonSound();
    // The transition may run the change later, so it holds a Ref. If the screen is gone by then,
    // hiding is skipped but the way home is still taken.
    engine::Ref<GallerySceneController> self = this;
    MoveIn([self] {
        if (GallerySceneController* gallery = self.Get()) {
            gallery->Show(false);
        }
        GalleryLinks* links = GalleryLinks::Get();
        if (links && links->showHome) {
            links->showHome();
        } else {
            engine::Log::Warning("The gallery has no way home.");
        }
    });
}

void GallerySceneController::OnClickCreateNewAvatar() {
    PlayButtonSound();
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_create_gallery");
    engine::Ref<GallerySceneController> self = this;
    MoveIn([self] {
        if (GallerySceneController* gallery = self.Get()) {
            gallery->Show(false);
        }
        GalleryLinks* links = GalleryLinks::Get();
        if (links && links->showDressUp) {
            links->showDressUp(-1);
        } else {
            engine::Log::Warning("The gallery has no way to the dress-up session.");
        }
    });
}
