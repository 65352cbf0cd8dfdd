/*
 * Keeps one links object per engine and routes rewarded videos through it, answering false when no
 * engine or link is there.
 */
#include "game/modes/ModeLinks.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

ModeLinks* ModeLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    if (auto* links = engine->GetSystem<ModeLinks>()) {
        return links;
    }
    return &engine->AddSystem(std::make_unique<ModeLinks>());
}

void ModeLinks::ShowRewarded(std::function<void(bool isSuccess)> callback) {
    ModeLinks* links = Get();
    if (links && links->showRewarded) {
        links->showRewarded(std::move(callback));
        return;
    }
    engine::Log::Info("The rewarded video is not available yet.");
    // The answer comes before this call returns, so callers must be ready for that.
    if (callback) {
        callback(false);
    }
}
