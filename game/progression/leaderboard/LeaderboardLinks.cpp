#include "game/progression/leaderboard/LeaderboardLinks.h"

#include <memory>

#include "engine/core/Engine.h"

LeaderboardLinks* LeaderboardLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    if (auto* links = engine->GetSystem<LeaderboardLinks>()) {
        return links;
    }
    return &engine->AddSystem(std::make_unique<LeaderboardLinks>());
}
