#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A spinning decoration: turns about its vertical axis at 100 degrees per second of scaled time.
// The UI is flat, so angles about x and y show as the cosine squash of the object's scale and
// the angle about z as its rotation.
class Rotate : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 100;

    // Euler angles in degrees, taken from the object on its first frame.
    engine::Vec3 angle{0, 0, 0};

    void Start() override;
    void Update() override;

  private:
    void Apply();
    engine::Vec3 _baseScale{1, 1, 1};
};
