#pragma once

class PopupRegistry;

// Enters the leaderboard popup's template in the run's popup registry (before the popup hub is
// created, which builds the popup at once).
struct LeaderboardSetup {
    static void Register(PopupRegistry& registry);
};
