#pragma once
#include "engine/core/Component.h"

// The light rays behind a reward turn slowly while they show, on real time like the popups.
class SpinRays : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 24;

    void Update() override;
};
