#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Steps every running top-level tween once per frame, after the components' Update. A tween
// made during a frame gets its first step on the next frame.
class TweenManager : public EngineSystem {
  public:
    // The current engine's manager, which the Engine installs when it is made. Without one the
    // lookup is reported as a set-up fault and gives a manager that never steps.
    static TweenManager& Get();

    void Add(const std::shared_ptr<TweenCore>& tween);
    void Detach(const std::shared_ptr<TweenCore>& tween);
    // Kills every tween whose target is `target`; with complete, each first jumps to its end.
    int Kill(const void* target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    size_t Count() const;

    void OnFrame(Engine& engine, FramePhase phase) override;

  private:
    std::vector<std::shared_ptr<TweenCore>> _tweens;
    std::vector<std::shared_ptr<TweenCore>> _stepping;
    uint64_t _frame = 0;
};

}  // namespace engine
