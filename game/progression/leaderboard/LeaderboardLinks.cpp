/*
 * Finds the leaderboard's links among the current engine's systems.
 */
#include "game/progression/leaderboard/LeaderboardLinks.h"

#include <memory>

#include "engine/core/Engine.h"

LeaderboardLinks* LeaderboardLinks::Get() {
    return engine::SystemOf<LeaderboardLinks>();
}
