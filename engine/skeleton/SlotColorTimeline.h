#pragma once
#include <vector>

#include "engine/skeleton/SkeletonColor.h"

namespace engine {

// Colour keys of one slot; the sampled colour multiplies the slot's setup colour.
struct SlotColorTimeline {
    struct Key {
        float time;
        SkeletonColor color;
    };

    int slot = 0;
    std::vector<Key> keys;  // sorted by time, never empty

    SkeletonColor Sample(float time) const;
};

}  // namespace engine
