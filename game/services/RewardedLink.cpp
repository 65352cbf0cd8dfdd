/*
 * Looks the link up through the current engine on each call and keeps no pointer between calls.
 */
#include "game/services/RewardedLink.h"

#include <memory>

#include "engine/core/Engine.h"

namespace QuillmereSDK {

RewardedLink* RewardedLink::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<RewardedLink>() : nullptr;
}

}  // namespace QuillmereSDK
