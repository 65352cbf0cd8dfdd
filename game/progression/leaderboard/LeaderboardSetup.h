#pragma once

class PopupRegistry;

// Enters the leaderboard popup in the run's popup registry (before the popup hub is created,
// which builds the popup at once), keeping a template already at its path (a test's stand-in).
struct LeaderboardSetup {
    static void Register(PopupRegistry& registry);
};
