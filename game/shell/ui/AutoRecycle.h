#pragma once
#include "engine/core/Component.h"

// An effect that goes back to the object pool by itself _timeRecycle seconds (scaled time)
// after each time it is shown.
class AutoRecycle : public engine::Component {
  public:
    explicit AutoRecycle(float timeRecycle = 1.0f) : _timeRecycle(timeRecycle) {}

    void OnEnable() override;
    // Returns the object to the pool.
    void DisableNode();

    float TimeRecycle() const { return _timeRecycle; }
    void SetTimeRecycle(float seconds) { _timeRecycle = seconds; }

  private:
    float _timeRecycle;
};
