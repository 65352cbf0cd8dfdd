#include "engine/core/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::NextFrameAt(const Frame& frame) {
    if (frame.input) _lastInput = frame.now;
    const double full = frame.now + _frameInterval;
    // A press is usually followed by a drag or an answer a few frames later (a scroll's
    // inertia, a button's reaction): the loop stays at the full rate for a moment after it.
    const bool lingering = frame.input || frame.now - _lastInput < _inputLinger;
    const bool paced = frame.nextPaced != FrameDemand::kNever;
    const double next = std::min(frame.nextChange, frame.nextPaced);
    _fullRate = frame.moving || lingering || (frame.changed && !paced) || next <= full;
    if (_fullRate) return std::max(frame.now, std::min(full, next));
    return std::min(FrameDemand::NextOnGrid(frame.now, 1.0 / _idleTick), next);
}

}  // namespace engine
