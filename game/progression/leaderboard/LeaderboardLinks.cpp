/*
 * Fetches the links from the current engine's systems, so callers must handle null.
 */
#include "game/progression/leaderboard/LeaderboardLinks.h"

#include <memory>

#include "engine/core/Engine.h"

LeaderboardLinks* LeaderboardLinks::Get() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetSystem<LeaderboardLinks>() : nullptr;
}
