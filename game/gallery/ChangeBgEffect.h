#pragma once
#include "engine/core/Component.h"

// The photo frame's flash when its scenery changes: every time it is spawned it grows from
// fromScale to toScale while fading out, then goes back to the object pool.
class ChangeBgEffect : public engine::Component {
  public:
    float duration = 0.4f;
    float fromScale = 1;
    float toScale = 1;
    float fromAlpha = 0.8f;

    void OnEnable() override;
};
