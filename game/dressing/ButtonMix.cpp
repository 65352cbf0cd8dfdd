#include "game/dressing/ButtonMix.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/services/SDKManager.h"
#include "game/shell/SFXManager.h"

void ButtonMix::OnClickUseMix() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    DressUpSession* session = DressUpSession::Current();
    if (!session) {
        engine::Log::Warning("The mix button was tapped outside a dress-up session.");
        return;
    }
    switch (session->GameMode()) {
        case Configs::GAME_MODE::BATTLE:
            QuillmereSDK::SDKManager::AddTrackingEvent("ev_battle_btn_mix");
            break;
        case Configs::GAME_MODE::DRESS_UP:
            QuillmereSDK::SDKManager::AddTrackingEvent("ev_avatar_btn_mix");
            break;
        case Configs::GAME_MODE::COSPLAY:
            break;
    }
    if (DollController* doll = session->GetDoll()) {
        doll->SetDollItemSetGameplay();
    }
}
