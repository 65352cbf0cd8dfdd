/*
 * Looks the link up in the current engine on each call and caches nothing.
 */
#include "game/services/RewardedLink.h"

#include <memory>

#include "engine/core/Engine.h"

namespace QuillmereSDK {

RewardedLink* RewardedLink::Get() {
    return engine::SystemOf<RewardedLink>();
}

}  // namespace QuillmereSDK
