#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class Skeleton;

// Plays animations of one SkeletonData on numbered tracks. Update advances time and reports
// events and completions to the listeners; Apply poses a skeleton. Higher tracks are applied
// after lower ones, so where both key the same bone or slot the higher track shows.
//
// One state drives one skeleton: Apply first puts the bones and slot colours back to the setup
// pose (channels no animation keys do not keep a stale value) and restores the setup
// attachment of the slots whose attachment was keyed by an animation that has since left its
// track.
class AnimationState {
  public:
    static constexpr int kMaxTracks = 16;
    // Bounds the work of one Update on a very short looping animation or a huge time step;
    // passes beyond it are skipped (logged), not reported.
    static constexpr int kMaxPassesPerUpdate = 1000;

    // A null data pointer is logged and replaced by an empty skeleton's.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays the animation on the track at once, dropping what was playing or queued there.
    // Unknown names and track numbers are logged and give null, leaving the track as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues the animation after the track's last entry. delay > 0: it starts that many
    // seconds after the previous entry started; delay <= 0: when the previous entry completes
    // (the end of its current pass if it loops), moved by delay. On an empty track it starts
    // after delay seconds (at once when delay <= 0).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                             float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Advances every track by deltaSeconds × TimeScale, switching to queued entries at their
    // start time (carrying the rest of the step into them) and reporting, in time order, every
    // event whose time the playhead passed — once per pass, across loop ends and however long
    // the step — and every completed pass. Negative or non-finite steps are ignored.
    void Update(float deltaSeconds);
    // Poses the skeleton at the tracks' current times. The skeleton must be built from this
    // state's data; another is logged and left alone.
    void Apply(Skeleton& skeleton);

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale);

    // Raised after Update has moved every track, so handlers may set, queue or clear
    // animations (and connect or disconnect handlers) freely: an event's name, or the entry
    // that completed a pass.
    Signal<const TrackEntry&, const SkeletonEvent&> onEvent;
    Signal<const TrackEntry&> onComplete;

    const SkeletonData& Data() const { return *_data; }

  private:
    struct Pending {
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEvent* event;  // null: the entry completed a pass
    };

    bool CheckTrack(int track, const char* operation) const;
    const Animation* FindAnimationOrLog(std::string_view name) const;
    void Retire(const std::shared_ptr<TrackEntry>& entry);
    // Reports what happened on the entry between its last reported time and newTime, then
    // moves it to newTime.
    void Advance(const std::shared_ptr<TrackEntry>& entry, double newTime);
    void Dispatch();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::vector<const Animation*> _retired;  // left a track since the last Apply
    std::vector<Pending> _pending;
    bool _dispatching = false;
    bool _loggedForeignSkeleton = false;
    float _timeScale = 1.0f;
};

}  // namespace engine
