#pragma once
#include <functional>

#include "engine/core/EngineSystem.h"

namespace QuillmereSDK {

// Where the advertising back end plugs in the rewarded video: the simulated network of a
// desktop run, or a recording fake in tests. Every screen asks through
// MediationManager::ShowRewarded, so none of them knows which back end answers. One per run
// (engine).
class RewardedLink final : public engine::EngineSystem {
  public:
    // The current engine's link, installed by the run's set-up; null before
    // that.
    static RewardedLink* Get();

    // Plays a rewarded video; the callback gets true when the reward was earned.
    std::function<void(std::function<void(bool isSuccess)>)> showRewarded;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};

}  // namespace QuillmereSDK
