/*
 * Registers the leaderboard template under a key whose escaped backslash is a single character.
 */
#include "game/progression/leaderboard/LeaderboardSetup.h"

#include "game/progression/leaderboard/PopupLeaderboardLayout.h"
#include "game/shell/popups/PopupRegistry.h"

void LeaderboardSetup::Register(PopupRegistry& registry) {
    registry.Register("Popups\\PopupLeaderboard", PopupLeaderboardLayout::Template());
}
