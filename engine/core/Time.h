#pragma once
#include <cstdint>

namespace engine {

// The frame's times, in seconds. Scaled time runs at timeScale; unscaled time never stops.
struct FrameTime {
    double time = 0;          // scaled time since start
    double unscaledTime = 0;  // real (or virtual) time since start
    float deltaTime = 0;      // scaled length of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    // A long stall (a dragged window, a debugger) counts as at most this much game time.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    void Advance(float unscaledDt) {
        if (unscaledDt < 0) unscaledDt = 0;
        if (unscaledDt > kMaxDeltaTime) unscaledDt = kMaxDeltaTime;
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        unscaledTime += unscaledDt;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace engine
