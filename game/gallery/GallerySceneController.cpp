#include "game/gallery/GallerySceneController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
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
    engine::ObjectPool& pool = engine::ObjectPool::Get();
    for (const auto& ref : _listItemGallery) {
        if (ItemGalleryController* entry = ref.Get()) {
            pool.Recycle(entry->GetGameObject());
        }
    }
    _listItemGallery.clear();
    UserData* userData = UserData::Instance();
    engine::GameObject* holder = _contentHolder.Get();
    if (userData && holder && _itemGalleryPrefab.build) {
        const GalleryData& gallery = userData->GalleryData;
        for (int i = 0; i < gallery.GetDataCount(); ++i) {
            const DollGalleryData* record = gallery.GetDollByIndex(i);
            if (!record) {
                continue;
            }
            engine::GameObject* object = pool.Spawn(_itemGalleryPrefab, holder);
            auto* entry = object ? object->GetComponent<ItemGalleryController>() : nullptr;
            if (!entry) {
                continue;
            }
            entry->_gallery = this;
            entry->Init(*record);
            _listItemGallery.emplace_back(entry);
        }
    }
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
    RefreshUI();
}

void GallerySceneController::PlaceEntries() {
    const int count = static_cast<int>(_listItemGallery.size());
    const float rowHeight = kCellSize.y + kSpacing.y;
    const float width = kColumns * kCellSize.x + (kColumns - 1) * kSpacing.x;
    for (int i = 0; i < count; ++i) {
        ItemGalleryController* entry = _listItemGallery[static_cast<size_t>(i)].Get();
        if (!entry) {
            continue;
        }
        engine::GameObject* object = entry->GetGameObject();
        object->SetName("ItemGallery" + std::to_string(i));
        engine::RectTransform& rt = object->Transform();
        rt.SetAnchor({0.5f, 1});
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = kCellSize;
        const int column = i % kColumns;
        const int row = i / kColumns;
        rt.anchoredPosition = {-width * 0.5f + kCellSize.x * 0.5f +
                                   static_cast<float>(column) * (kCellSize.x + kSpacing.x),
                               -kPaddingTop - static_cast<float>(row) * rowHeight};
    }
    if (engine::GameObject* holder = _contentHolder.Get()) {
        const int rows = (count + kColumns - 1) / kColumns;
        engine::RectTransform& content = holder->Transform();
        content.sizeDelta = {content.sizeDelta.x,
                             kPaddingTop * 2 + std::max(0.0f, rows * rowHeight - kSpacing.y)};
    }
}

void GallerySceneController::RefreshUI() {
    PlaceEntries();
    if (engine::GameObject* empty = layEmptyGallery.Get()) {
        empty->SetActive(_listItemGallery.empty());
    }
    _slideIn.Run(Configs::TIME_MOVE_BUTTON, kSlideTime);
}

int GallerySceneController::IndexOf(const ItemGalleryController* entry) const {
    for (size_t i = 0; i < _listItemGallery.size(); ++i) {
        if (_listItemGallery[i].Get() == entry) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ItemGalleryController* GallerySceneController::EntryAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_listItemGallery.size())) {
        return nullptr;
    }
    return _listItemGallery[static_cast<size_t>(index)].Get();
}

void GallerySceneController::HandleRemoveItemGallery(int indexItem) {
    if (indexItem < 0 || indexItem >= static_cast<int>(_listItemGallery.size())) {
        engine::Log::Warning("The gallery has no entry " + std::to_string(indexItem) +
                             " to remove.");
        return;
    }
    if (ItemGalleryController* entry = _listItemGallery[static_cast<size_t>(indexItem)].Get()) {
        if (entry->Object().ActiveSelf()) {
            engine::ObjectPool::Get().Recycle(entry->GetGameObject());
        }
    }
    _listItemGallery.erase(_listItemGallery.begin() + indexItem);
    RefreshUI();
}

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
