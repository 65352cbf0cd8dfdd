#pragma once
#include "engine/core/Component.h"
#include "engine/core/FramePacer.h"

// The attention animation of a highlighted button: while enabled its object breathes (a slow
// swell and shrink of its scale); disabled, it rests at its normal size. The tutorial enables
// it on the mode button it points at.
class AttentionPulse : public engine::Component {
  public:
    static constexpr float kPeriod = 1.2f;
    static constexpr float kAmplitude = 0.07f;
    // How often a window shows the swell.
    static constexpr double kFramesPerSecond = engine::FrameDemand::kSlowFramesPerSecond;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    float _time = 0;
    double _nextShow = 0;
};
