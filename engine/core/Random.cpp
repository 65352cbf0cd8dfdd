#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(_rng);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 2^24 evenly spaced steps including both ends, so max itself can come up.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    const float t = static_cast<float>(dist(_rng)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

}  // namespace engine
