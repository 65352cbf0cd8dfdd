/*
 * Finds the keys around a time by binary search and blends between them.
 */
#include "engine/skeleton/BoneTimeline.h"

#include <algorithm>

namespace engine {

void BoneTimeline::Sample(float time, float& x, float& y) const {
    // Finds the first key strictly later than time, so of several keys at one time the last
    // applies.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) {
        x = next->x;
        y = next->y;
        return;
    }
    const Key& before = *(next - 1);
    if (next == keys.end()) {
        x = before.x;
        y = before.y;
        return;
    }
    const float span = next->time - before.time;
    // Keys of 0 at 1 s and 10 at 3 s give f = 0.25 and 2.5 at 1.5 s.
    const float f = span > 0.0f ? (time - before.time) / span : 1.0f;
    x = before.x + (next->x - before.x) * f;
    y = before.y + (next->y - before.y) * f;
}

}  // namespace engine
