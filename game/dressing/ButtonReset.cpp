#include "game/dressing/ButtonReset.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/data/DataCenter.h"
#include "game/data/GameModes.h"
#include "game/data/Slave.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/dressing/DressingHistory.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"

void ButtonReset::OnClickUseReset() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    DressUpSession* session = DressUpSession::Current();
    if (!session) {
        engine::Log::Warning("The redo button was tapped outside a dress-up session.");
        return;
    }
    const std::string event = GameModes::Of(session->GameMode()).EventName("btn_redo");
    if (!event.empty()) {
        QuillmereSDK::SDKManager::AddTrackingEvent(event);
    }
    DollController* doll = session->GetDoll();
    // The default outfit in colours of the player's is not the default look yet.
    if (!doll || (doll->IsDefaultSkin() && doll->GetColors().Empty())) {
        return;
    }
    const DressingHistory::Record step;
    doll->ResetSkin();
    session->UpdateSelectItemPreview(WornPosition(*doll, session->CurrentCatalogueType()));
}

int ButtonReset::WornPosition(const DollController& doll, std::optional<Configs::ITEM_TYPE> tab) {
    // The mark goes to the item the doll now wears, as opening the tab would put it; the
    // default item's position differs between categories (the must-have ones start at 01).
    const DataCenter* content = DataCenter::Instance();
    // With no open tab this stays null and the next check returns, so the later uses of *tab are
    // reached only with a value.
    const std::string* worn = tab ? doll.LinkOf(*tab) : nullptr;
    if (!content || !worn || worn->empty()) {
        return 0;
    }
    const DataCenter::SpriteList& previews = content->GetPreview(*tab, doll.dollType);
    for (size_t position = 0; position < previews.size(); ++position) {
        const auto& preview = previews[position];
        // Null previews are skipped but still counted: if the worn item is third and the second
        // entry is null, the result is 2.
        if (preview && Slave::GetSkinLink(*tab, preview->name, doll.dollType) == *worn) {
            return static_cast<int>(position);
        }
    }
    // 0 is also the first item's position, so a caller cannot tell "not found" from "first".
    return 0;
}
