#pragma once
#include "engine/core/EngineSystem.h"

// Once the main scene is there: builds the gift box (hidden until spawned) and lends its spawn
// to the developer panel when the run has one.
class ProgressionSystem final : public engine::EngineSystem {
  public:
    void OnFrame(engine::Engine& engine, engine::FramePhase phase) override;

  private:
    bool _done = false;
};
