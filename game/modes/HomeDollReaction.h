#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

class TouchDollController;

// The body of a home doll's tap reaction: when its touch reaction starts (a voice and the
// reaction face), the doll plays its "Touch" hop, whose "EventHeart" releases the home
// screen's hearts, and then goes back to idling.
class HomeDollReaction : public engine::Component {
  public:
    static constexpr const char* kTouchAnimation = "Touch";
    static constexpr const char* kIdleAnimation = "Idle";

    engine::Ref<TouchDollController> touch;
    engine::Ref<engine::SkeletonGraphic> anim;

    void Update() override;

  private:
    bool _wasReacting = false;
};
