#include "game/services/RewardedLink.h"

#include <memory>

#include "engine/core/Engine.h"

namespace QuillmereSDK {

RewardedLink* RewardedLink::Get() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    if (auto* link = engine->GetSystem<RewardedLink>()) {
        return link;
    }
    return &engine->AddSystem(std::make_unique<RewardedLink>());
}

}  // namespace QuillmereSDK
