#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

// Leaves a small particle burst wherever the pointer goes down. It sits on the touch layer, an
// overlay that catches no taps itself (everything under it stays usable), so it watches the
// pointer's presses instead of receiving them; it survives scene loads.
class TouchManager : public engine::Component {
  public:
    static constexpr float kEffectLifetime = 3.0f;

    engine::ObjectTemplate ptcFxTouch;

    void Awake() override;
    void Update() override;
    // Plays a copy of the effect at the world point of that screen pixel.
    void SpawnAt(engine::Vec2 pixel);

  private:
    bool _wasDown = false;
};
