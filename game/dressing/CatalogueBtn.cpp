/*
 * Runs one tab of the catalogue bar: its icon, its open border, its content's visibility and its
 * padlock. A tap sends analytics and then asks the catalogue session to load the category and take
 * this tab as the current one. The padlock works apart from that: its state is read from MixLocks
 * for the doll of the dress-up session, and a tap on it flips that state and redraws. Init must
 * run before a tab can open, since opening compares the session remembered there with the running
 * one.
 */
#include "game/dressing/CatalogueBtn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "engine/ui/Image.h"
#include "game/data/CategoryTable.h"
#include "game/data/DataCenter.h"
#include "game/data/GameModes.h"
#include "game/data/MixLocks.h"
#include "game/data/UserData.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/services/QM_Data.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/ui/LayoutHelpers.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    LayoutHelpers::SetActive(object, shown);
}

// The doll the dress-up session dresses, whose padlocks the tabs show.
const DollController* DressedDoll() {
    DressUpSession* session = DressUpSession::Current();
    return session ? session->GetDoll() : nullptr;
}

}  // namespace

void CatalogueBtn::SetParts(engine::GameObject* border, engine::GameObject* uiItem) {
    _border = border;
    _uiItem = uiItem;
}

bool CatalogueBtn::IsBackgroundTab(ITEM_TYPE type) {
    return CategoryTable::IsBackground(type);
}

void CatalogueBtn::Init(ITEM_TYPE type, int catalogueIndex) {
    // Used only for the comparison in HandleChangeCatalouge; the calls there go to the session
    // fetched at that moment. After a change of session the tab needs Init again.
    _gameplay = CatalogueSession::Current();
    _catalogueIndex = catalogueIndex;
    _type = type;
    UpdateImageCatalouge();
    RefreshLock();
    // Later set-ups skip this, so rebuilding the bar leaves the content as OnOffItemCatalogue last
    // set it.
    if (_initCount == 0) {
        SetShown(_uiItem, false);
    }
    ++_initCount;
}

void CatalogueBtn::UpdateImageCatalouge() {
    engine::Image* image = imgCatalouge.Get();
    DataCenter* content = DataCenter::Instance();
    if (!image || !content) {
        return;
    }
    const bool christmas = QuillmereSDK::QM_Data::GetBoolData(kRemoteThemeChristmas);
    const DataCenter::SpriteList& icons =
        christmas ? content->listSpriteButtonTabChristmas : content->listSpriteButtonTab;
    const int index = static_cast<int>(_type);
    // The sign is tested before the cast, because -1 as a size_t would become a huge number. An
    // empty entry in the list is treated like a missing one.
    if (index < 0 || static_cast<size_t>(index) >= icons.size() ||
        !icons[static_cast<size_t>(index)]) {
        engine::Log::Warning("CatalogueBtn: there is no tab icon for category " +
                             std::to_string(index) + "; the tab keeps its picture.");
        return;
    }
    image->sprite = icons[static_cast<size_t>(index)];
    image->SetNativeSize();
}

void CatalogueBtn::OnClickCatalogueBtn() {
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    // Event numbers start at 1: the category with value 0 is sent as tab 1.
    const std::string number = std::to_string(static_cast<int>(_type) + 1);
    UserData* data = UserData::Instance();
    CatalogueSession* session = CatalogueSession::Current();
    // Missing user data counts as no saved dress-up, so the tab event is still sent, but the
    // numbered action event is not.
    if (!data || data->SaveDressUpCount() <= 0) {
        QuillmereSDK::SDKManager::AddTrackingEvent("ev_lv1_open_tab_" + number);
        // The limit itself is included: at 20 the event is sent with 20 and the counter becomes
        // 21, which stops further ones.
        if (data && data->countActionPlayer <= kMaxActionEvents) {
            QuillmereSDK::SDKManager::AddTrackingEvent("ev_lv1_action_" +
                                                       std::to_string(data->countActionPlayer) +
                                                       "_" + std::string(EnumName(_type)));
            ++data->countActionPlayer;
        }
    } else if (session) {
        const std::string event =
            GameModes::Of(session->GameMode()).EventName("open_tab_" + number);
        if (!event.empty()) {
            QuillmereSDK::SDKManager::AddTrackingEvent(event);
        }
    }
    HandleChangeCatalouge();
}

void CatalogueBtn::HandleChangeCatalouge() {
    CatalogueSession* session = CatalogueSession::Current();
    // The session remembered at Init must still be the running one.
    if (!session || session != _gameplay) {
        return;
    }
    // Without this, tapping the open tab would load its items again.
    if (session->CurrentCatalogueBtn() == this) {
        return;
    }
    // The border and the items are set before the session is handed the new tab. Only this tab's
    // border is touched here.
    MoveOn(true);
    session->LoadItemButton(_type);
    session->ChangeCatalogueBtn(this);
}

void CatalogueBtn::MoveOn(bool on) {
    SetShown(_border, on);
}

void CatalogueBtn::OnOffItemCatalogue(bool on) {
    SetShown(_uiItem, on);
}

void CatalogueBtn::CheckHideCatalouge(bool show) {
    if (IsBackgroundTab(_type)) {
        Object().SetActive(show);
    }
}

bool CatalogueBtn::IsMovedOn() const {
    const engine::GameObject* border = _border.Get();
    return border && border->ActiveSelf();
}

bool CatalogueBtn::IsLocked() const {
    const DollController* doll = DressedDoll();
    // Locks are looked up by doll type, so the answer can change with the session's doll; the
    // picture follows only when RefreshLock runs.
    return doll && MixLocks::IsLocked(doll->dollType, _type);
}

void CatalogueBtn::RefreshLock() {
    engine::Image* lock = imgLock.Get();
    if (!lock) {
        return;
    }
    lock->Object().SetName("Lock" + std::string(EnumName(_type)));
    CatalogueSession* session = CatalogueSession::Current();
    const bool mixes = session && GameModes::Of(session->GameMode()).showsDressUpControls;
    // Both the mode's dress-up controls and a doll are needed. The alpha below is set even while
    // the padlock is hidden: 1 when locked, 0.35 otherwise.
    lock->Object().SetActive(mixes && DressedDoll());
    lock->color.a = IsLocked() ? 1.0f : kUnlockedAlpha;
}

void CatalogueBtn::OnClickLock() {
    if (SFXManager* sound = SFXManager::Instance()) {
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    const DollController* doll = DressedDoll();
    if (!doll) {
        return;
    }
    // Stores the opposite of the current state first, because RefreshLock reads it back from
    // MixLocks.
    MixLocks::SetLocked(doll->dollType, _type, !IsLocked());
    RefreshLock();
}
