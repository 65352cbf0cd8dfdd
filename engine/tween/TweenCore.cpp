/*
 * Turns an absolute position into applied values and callbacks. Step adds frame time and
 * GotoFromSequence takes the parent's time; both lead to MoveTo, which runs start-up once,
 * finishes the loops that were passed, then applies the current one. A tweener eases its progress
 * and hands it to a setter, while a sequence places its children through GotoFromSequence, so
 * nested sequences recurse along the same path.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TweenCore::FullDuration() const {
    if (loops < 0) return -1;
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

bool TweenCore::Step(float dt) {
    if (_killed || _complete) return false;
    if (!IsAlive()) {
        // Set directly rather than through Kill, so onKill does not run.
        _killed = true;
        return false;
    }
    if (paused) return true;
    MoveTo(_position + dt);
    return !_killed && !_complete;
}

void TweenCore::GotoFromSequence(float time) {
    if (_killed) return;
    if (time < delay && !_started) return;
    MoveTo(time);
}

void TweenCore::MoveTo(float position) {
    if (!IsAlive()) {
        _killed = true;
        return;
    }
    _position = position;
    const float t = position - delay;
    if (t < 0) return;
    if (!_started) {
        _started = true;
        Startup();
        if (onStart) onStart();
    }
    // Handled apart because the loop number below divides by the duration; the tween finishes at
    // once, whatever its loop count.
    if (duration <= 0) {
        ApplyAt(0, 0, false);
        _complete = true;
        if (onUpdate) onUpdate();
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
        return;
    }
    int loop = static_cast<int>(std::floor(t / duration));
    const bool finite = loops >= 0;
    const int totalLoops = std::max(loops, 1);
    bool finished = false;
    float local = t - static_cast<float>(loop) * duration;
    // With delay 1, duration 2 and 3 loops, position 7 gives t = 6 and loop 3, which is past the
    // last one; it becomes loop 2 at local time 2, the exact end.
    if (finite && loop >= totalLoops) {
        loop = totalLoops - 1;
        local = duration;
        finished = true;
    }
    // Loops passed since the last step, for onStepComplete and sequence rewinds.
    while (_completedLoops < loop) {
        // Finish the loop that was passed before starting the next one.
        ApplyAt(duration, _completedLoops,
                loopType == LoopType::Yoyo && (_completedLoops % 2 == 1));
        if (_killed) return;
        ++_completedLoops;
        OnLoop();
        if (onStepComplete) onStepComplete();
    }
    const bool reversed = loopType == LoopType::Yoyo && (loop % 2 == 1);
    ApplyAt(local, loop, reversed);
    if (onUpdate) onUpdate();
    if (finished && !_complete) {
        _complete = true;
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
    }
}

// _started stays set, so Startup and onStart do not run again. OnLoop carries the reset down into
// nested sequences.
void TweenCore::ResetForReplay() {
    _complete = false;
    _completedLoops = 0;
    _position = 0;
    OnLoop();
}

void TweenCore::Kill(bool complete) {
    if (_killed) return;
    // Completing comes first because Complete ignores a killed tween; an endless tween has no end
    // to jump to and is just killed.
    if (complete && !_complete && loops >= 0) Complete();
    _killed = true;
    if (onKill) onKill();
}

void TweenCore::Complete() {
    if (_killed || _complete || loops < 0) return;
    MoveTo(FullDuration());
}

void TweenerCore::ApplyAt(float t, int, bool reversed) {
    if (!apply) return;
    float p = duration > 0 ? t / duration : 1.0f;
    // Mirrored before easing, so the way back retraces the same curve: a quarter of the way in, it
    // is eased at 0.75.
    if (reversed) p = 1 - p;
    apply(EaseValue(ease, p));
}

void SequenceCore::OnLoop() {
    for (auto& item : items) {
        item.fired = false;
        if (item.tween) item.tween->ResetForReplay();
    }
}

void SequenceCore::ApplyAt(float t, int, bool reversed) {
    const float local = reversed ? duration - t : t;
    for (auto& item : items) {
        if (item.tween) {
            TweenCore& child = *item.tween;
            const float childTime = local - item.start;
            const float childEnd = child.FullDuration();
            if (childTime < 0) continue;
            // A finished child is left alone while the time stays at or past its end, so its
            // setter and callbacks do not run again on each step.
            if (child.IsComplete() && childEnd >= 0 && childTime >= childEnd) continue;
            child.GotoFromSequence(childEnd >= 0 ? std::min(childTime, childEnd) : childTime);
        } else if (!item.fired && local >= item.start) {
            item.fired = true;
            if (item.callback) item.callback();
            if (_killed) return;
        }
    }
}

}  // namespace engine
