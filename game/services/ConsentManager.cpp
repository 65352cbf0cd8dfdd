#include "game/services/ConsentManager.h"

#include "engine/core/Ref.h"
#include "game/shell/PerRun.h"

namespace QuillmereSDK {
namespace {
PerRun<engine::Ref<ConsentManager>> gInstance;
PerRun<bool> gIsDoneConsent{false};
}  // namespace

ConsentManager* ConsentManager::Instance() {
    return gInstance.Get().Get();
}

bool ConsentManager::IsDoneConsent() {
    return gIsDoneConsent.Get();
}

void ConsentManager::SetIsDoneConsent(bool done) {
    gIsDoneConsent.Set(done);
}

void ConsentManager::Awake() {
    gInstance.Set(this);
}

}  // namespace QuillmereSDK
