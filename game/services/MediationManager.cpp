#include "game/services/MediationManager.h"

#include "engine/core/Log.h"
#include "game/data/GameContext.h"
#include "game/services/RewardedLink.h"
#include "game/shell/PerRun.h"

namespace QuillmereSDK {
namespace {
PerRun<bool> gIsLoadingComplete{false};
}  // namespace

bool MediationManager::IsLoadingComplete() {
    return gIsLoadingComplete.Get();
}

void MediationManager::SetIsLoadingComplete(bool complete) {
    gIsLoadingComplete.Set(complete);
}

bool MediationManager::IsNewUserAOA() {
    GameContext* context = GameContext::Current();
    return !context || context->Prefs().GetInt(IS_NEW_USER_AOA, 1) == 1;
}

void MediationManager::SetIsNewUserAOA(bool value) {
    if (GameContext* context = GameContext::Current()) {
        context->Prefs().SetInt(IS_NEW_USER_AOA, value ? 1 : 0);
    }
}

void MediationManager::ShowRewarded(std::function<void(bool isSuccess)> callback) {
    RewardedLink* link = RewardedLink::Get();
    if (link && link->showRewarded) {
        link->showRewarded(std::move(callback));
        return;
    }
    engine::Log::Info("The rewarded video is not available yet.");
    if (callback) {
        callback(false);
    }
}

void MediationManager::Awake() {
    if (!Object().Parent()) {
        Object().MarkPersistent();
    }
}

}  // namespace QuillmereSDK
