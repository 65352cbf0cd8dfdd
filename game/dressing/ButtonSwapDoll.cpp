/*
 * Draws the switch from the session's current doll and, on a tap, asks the session to swap dolls
 * and then draws it again. The button keeps no record of its own about which doll is being
 * dressed.
 */
#include "game/dressing/ButtonSwapDoll.h"

#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "engine/ui/Image.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"

namespace {
void ShowSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) {
        return;
    }
    image->sprite = sprite;
    // A null sprite is still assigned, but the image then keeps its previous size.
    if (sprite) {
        image->SetNativeSize();
    }
}
}  // namespace

void ButtonSwapDoll::Init() {
    RefreshUI();
}

void ButtonSwapDoll::RefreshUI() {
    DressUpSession* session = DressUpSession::Current();
    DollController* doll = session ? session->GetDoll() : nullptr;
    // With no session or no doll the girl counts as dressed, so the boy's pictures are shown.
    const bool girlDressed = !doll || doll->dollType == DollType::GIRL;
    ShowSprite(btnSwap.Get(), girlDressed ? sprButtonBoy : sprButtonGirl);
    ShowSprite(imgIconSwap.Get(), girlDressed ? sprIconSwapBoy : sprIconSwapGirl);
}

void ButtonSwapDoll::OnClickSwap() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_btn_switch");
    if (DressUpSession* session = DressUpSession::Current()) {
        session->SwapDoll();
    }
    // This must follow SwapDoll, since RefreshUI reads the doll back from the session.
    RefreshUI();
}
