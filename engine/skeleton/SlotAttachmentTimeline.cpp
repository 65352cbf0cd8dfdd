/*
 * Finds the key in force at a given time by binary search and returns its name id without
 * blending.
 */
#include "engine/skeleton/SlotAttachmentTimeline.h"

#include <algorithm>

namespace engine {

int SlotAttachmentTimeline::Sample(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    return next == keys.begin() ? next->nameId : (next - 1)->nameId;
}

}  // namespace engine
