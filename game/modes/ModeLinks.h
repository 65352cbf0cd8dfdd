#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"

// What the game modes call in services that are installed from outside the screens: the
// rewarded video. The advertising layer (or the executable) installs it; until then the
// screens log that the video is not available and give nothing. One per run (engine).
class ModeLinks final : public engine::EngineSystem {
  public:
    // The current engine's links, added on first use; null without an engine.
    static ModeLinks* Get();

    // Plays a rewarded video; the callback gets true when the reward was earned.
    std::function<void(std::function<void(bool isSuccess)>)> showRewarded;

    // Plays the video through the installed link, or logs and answers false at once.
    static void ShowRewarded(std::function<void(bool isSuccess)> callback);

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};
