#include "game/dressing/ButtonReset.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/data/GameModes.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/services/SDKManager.h"
#include "game/shell/SFXManager.h"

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
    if (!doll || doll->IsDefaultSkin()) {
        return;
    }
    doll->ResetSkin();
    // Cheeks and eyebrows list their "none" item second; everywhere else the default is first.
    const std::optional<Configs::ITEM_TYPE> tab = session->CurrentCatalogueType();
    const bool secondItem = tab == Configs::ITEM_TYPE::CHEEKS || tab == Configs::ITEM_TYPE::EYEBROW;
    session->UpdateSelectItemPreview(secondItem ? 1 : 0);
}
