#include "engine/core/Random.h"

namespace engine {

uint64_t Random::Below(uint64_t bound) {
    // The largest multiple of bound that fits; values at or above it would favour the low
    // results, so they are drawn again (rarely: less than one draw in 2^32 for game ranges).
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t value = _rng();
    while (value >= limit) {
        value = _rng();
    }
    return value % bound;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 2^24 evenly spaced steps including both ends, so max itself can come up.
    constexpr uint64_t kSteps = 1u << 24;
    const float t = static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

}  // namespace engine
