#pragma once

namespace engine {

class Engine;

// The points of a frame at which engine systems run, in this order:
// Early (input, before components), then components' Start/Update and the timed routines,
// Late (tweens, layout), the scene step, Render (drawing when a picture is wanted), then the
// end-of-frame routines and deferred destruction.
enum class FramePhase { Early, Late, Render };

// A subsystem driven by the frame (input, tweens, rendering, audio...).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnFrame(Engine& engine, FramePhase phase) = 0;
};

}  // namespace engine
