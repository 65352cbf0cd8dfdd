/*
 * Blends each colour channel linearly between the two keys around a time and holds the end keys
 * outside them.
 */
#include "engine/skeleton/SlotColorTimeline.h"

#include <algorithm>

namespace engine {

SkeletonColor SlotColorTimeline::Sample(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) {
        return next->color;
    }
    const Key& before = *(next - 1);
    if (next == keys.end()) {
        return before.color;
    }
    const float span = next->time - before.time;
    // Keys at 1.0 and 3.0 sampled at 1.5 give 0.5 / 2.0 = 0.25, a quarter of the way.
    const float f = span > 0.0f ? (time - before.time) / span : 1.0f;
    const SkeletonColor& p = before.color;
    const SkeletonColor& q = next->color;
    return {p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f,
            p.a + (q.a - p.a) * f};
}

}  // namespace engine
