#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"

// What the leaderboard calls in the screens of the game modes, which sit beside it: a new battle
// through the home screen, and home again after a battle behind the screen-change cover. The
// main screens install them when they are built; one per run (engine). A missing link is logged.
class LeaderboardLinks final : public engine::EngineSystem {
  public:
    // The current engine's links, installed by the run's set-up; null before that.
    static LeaderboardLinks* Get();

    std::function<void()> startBattle;
    std::function<void()> showHomeFromBattle;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
