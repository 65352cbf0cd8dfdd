#pragma once
#include <limits>
#include <memory>
#include <string>

#include "engine/skeleton/Animation.h"

namespace engine {

// One animation playing, or queued, on a track of an AnimationState. Entries are shared so
// that a listener or a caller may keep one after it has left its track.
class TrackEntry {
  public:
    int TrackIndex() const { return _track; }
    const Animation& GetAnimation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->Name(); }
    bool Loop() const { return _loop; }
    // When a queued entry starts, in seconds on the clock of the entry before it.
    double Delay() const { return _delay; }
    // Seconds since the entry started; negative while it waits for its delay on an empty track.
    double TrackTime() const { return _trackTime; }
    // The time within the animation that is shown: wrapped when looping, held at the end when
    // not.
    float AnimationTime() const;
    // True once the animation has played through to its end at least once.
    bool IsComplete() const { return _complete; }

  private:
    friend class AnimationState;

    const Animation* _animation = nullptr;
    int _track = 0;
    bool _loop = false;
    bool _complete = false;
    double _delay = 0.0;
    double _trackTime = 0.0;
    // Track time up to which events have been reported; below every key before the first update.
    double _lastTime = -std::numeric_limits<double>::infinity();
    std::shared_ptr<TrackEntry> _next;  // queued after this one
};

}  // namespace engine
