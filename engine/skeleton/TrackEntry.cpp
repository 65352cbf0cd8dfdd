/*
 * Maps track time onto the animation: 2.5 s into a 1 s animation shows 0.5 when looping and 1.0
 * otherwise.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    const double duration = _animation->Duration();
    if (_trackTime <= 0.0) {
        return 0.0f;
    }
    if (_loop && duration > 0.0) {
        return static_cast<float>(std::fmod(_trackTime, duration));
    }
    return static_cast<float>(std::min(_trackTime, duration));
}

}  // namespace engine
