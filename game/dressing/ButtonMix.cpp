/*
 * Answers a tap on the mix button: click sound, the game mode's tracking event, then a new outfit
 * for the session's doll, chosen with the locks kept for that doll's type.
 */
#include "game/dressing/ButtonMix.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/data/GameModes.h"
#include "game/data/MixLocks.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DressUpSession.h"
#include "game/dressing/DressingHistory.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"

void ButtonMix::OnClickUseMix() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
    DressUpSession* session = DressUpSession::Current();
    if (!session) {
        engine::Log::Warning("The mix button was tapped outside a dress-up session.");
        return;
    }
    const std::string event = GameModes::Of(session->GameMode()).EventName("btn_mix");
    if (!event.empty()) {
        QuillmereSDK::SDKManager::AddTrackingEvent(event);
    }
    if (DollController* doll = session->GetDoll()) {
        // Declared before the outfit changes and destroyed when this block ends, so its lifetime
        // spans the whole mix; declared after the call, it would miss the change.
        const DressingHistory::Record step;
        doll->SetDollItemSetGameplay(MixLocks::Get(doll->dollType));
    }
}
