#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"
#include "game/data/Configs.h"

// What the shell's own popups call in the screens built above the shell: the dress-up
// session's mode, the screen-change cover and the home screen. Those screens install their
// entry points here when they are built, so the shell does not depend on them. One per run
// (engine); a link nobody installed is logged when it is needed.
class ShellLinks final : public engine::EngineSystem {
  public:
    // The current engine's links, installed by the run's set-up; null before
    // that.
    static ShellLinks* Get();

    // The running dress-up session's game mode.
    std::function<Configs::GAME_MODE()> sessionMode;
    // Plays the screen-change cover and calls back once it is closed.
    std::function<void(std::function<void()>)> moveIn;
    // Shows the home screen coming from the dress-up screen, with a random couple.
    std::function<void()> showHomeFromDressUp;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
