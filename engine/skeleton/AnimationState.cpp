/*
 * Keeps one chain of queued entries per track, moves them along in time, gathers what their
 * playheads pass, and poses a skeleton from the result. Update first walks every track and only
 * collects reports in _pending; Dispatch then hands them to the listeners, so a handler that
 * changes tracks cannot disturb the walk. An entry that leaves its track goes through Retire,
 * which notes animations with attachment keys in _retired. The next Apply uses that list to
 * restore the setup attachments before it applies the current entries, so Apply belongs after
 * Update.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// The check reads the member, since the parameter has already been moved from. After it _data is
// not null, which the other methods rely on when they dereference it unchecked.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) {
        Log::Error("An animation state was created without skeleton data; it plays nothing.");
        _data = SkeletonData::Empty();
    }
}

// Accepts 0 to 15. Callers run it before resizing _tracks, so a wrong number cannot grow the
// vector.
bool AnimationState::CheckTrack(int track, const char* operation) const {
    if (track >= 0 && track < kMaxTracks) {
        return true;
    }
    Log::Warning(std::string(operation) + ": track " + std::to_string(track) +
                 " is out of range for skeleton '" + _data->Name() + "'; ignored.");
    return false;
}

const Animation* AnimationState::FindAnimationOrLog(std::string_view name) const {
    const Animation* animation = _data->FindAnimation(name);
    if (!animation) {
        Log::Warning("Skeleton '" + _data->Name() + "' has no animation '" + std::string(name) +
                     "'.");
    }
    return animation;
}

// Must run before a slot is overwritten or reset, or the attachments its animation switched would
// stay on the skeleton. An animation is listed once however many of its entries leave.
void AnimationState::Retire(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry) {
        return;
    }
    const Animation* animation = entry->_animation;
    if (!animation->AttachmentTimelines().empty() &&
        std::find(_retired.begin(), _retired.end(), animation) == _retired.end()) {
        _retired.push_back(animation);
    }
    // Drops the queue behind the entry, even if a caller still holds the entry. Update keeps its
    // own pointer to the next entry across this call.
    entry->_next.reset();
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
    if (!CheckTrack(track, "SetAnimation")) {
        return nullptr;
    }
    const Animation* animation = FindAnimationOrLog(name);
    if (!animation) {
        return nullptr;
    }
    if (static_cast<size_t>(track) >= _tracks.size()) {
        _tracks.resize(static_cast<size_t>(track) + 1);
    }

    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation;
    entry->_track = track;
    entry->_loop = loop;
    Retire(_tracks[static_cast<size_t>(track)]);
    _tracks[static_cast<size_t>(track)] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name,
                                                         bool loop, float delay) {
    if (!CheckTrack(track, "AddAnimation")) {
        return nullptr;
    }
    const Animation* animation = FindAnimationOrLog(name);
    if (!animation) {
        return nullptr;
    }
    if (!std::isfinite(delay)) {
        Log::Warning("AddAnimation: the delay of '" + std::string(name) +
                     "' is not a number; using 0.");
        delay = 0.0f;
    }
    if (static_cast<size_t>(track) >= _tracks.size()) {
        _tracks.resize(static_cast<size_t>(track) + 1);
    }

    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation;
    entry->_track = track;
    entry->_loop = loop;

    // Bound after the resize, which may move the elements.
    std::shared_ptr<TrackEntry>& current = _tracks[static_cast<size_t>(track)];
    if (!current) {
        entry->_delay = std::max(0.0f, delay);
        // The wait on an empty track is a negative track time: with a delay of 0.5 the entry
        // starts at -0.5, and Apply skips it until it reaches 0.
        entry->_trackTime = -entry->_delay;
        current = entry;
        return entry;
    }
    TrackEntry* last = current.get();
    while (last->_next) {
        last = last->_next.get();
    }
    double start = delay;
    // The start is counted in the previous entry's track time. For a looping entry of 2 seconds
    // that has played 4.5, the current pass ends at 2 * (floor(2.25) + 1) = 6, so a delay of -0.5
    // gives 5.5. An entry that does not loop and is already past its end gives the time it has
    // played, not its duration.
    if (delay <= 0.0f) {
        const double duration = last->_animation->Duration();
        const double played = std::max(0.0, last->_trackTime);
        double end = std::max(duration, played);
        if (last->_loop && duration > 0.0) {
            end = duration * (std::floor(played / duration) + 1.0);
        }
        start = end + delay;
    }
    entry->_delay = std::max(0.0, start);
    last->_next = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) {
        return;
    }
    Retire(_tracks[static_cast<size_t>(track)]);
    _tracks[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < _tracks.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) {
        return nullptr;
    }
    return _tracks[static_cast<size_t>(track)];
}

void AnimationState::SetTimeScale(float timeScale) {
    if (!std::isfinite(timeScale) || timeScale < 0.0f) {
        Log::Warning("AnimationState: time scale " + std::to_string(timeScale) +
                     " is not a non-negative number; ignored.");
        return;
    }
    _timeScale = timeScale;
}

void AnimationState::Update(float deltaSeconds) {
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        return;
    }
    const double step = static_cast<double>(deltaSeconds) * _timeScale;
    for (auto& slot : _tracks) {
        std::shared_ptr<TrackEntry> entry = slot;
        if (!entry) {
            continue;
        }
        double remaining = step;
        // One step may cross several queued entries. With the playhead at 0.9, a step of 0.5 and
        // the next entry due at 1.0, the current entry advances to 1.0 and the next receives the
        // remaining 0.4.
        for (;;) {
            const double newTime = entry->_trackTime + remaining;
            std::shared_ptr<TrackEntry> next = entry->_next;
            if (!next || newTime < next->_delay) {
                Advance(entry, newTime);
                break;
            }
            // The queued entry starts within this step: finish the current one up to the
            // switch and give the rest of the step to the next.
            const double switchTime = std::max(next->_delay, entry->_trackTime);
            // When the start time has already passed, the switch happens at the current track
            // time, so the playhead does not move back and the next entry gets the whole remaining
            // step.
            Advance(entry, switchTime);
            remaining = newTime - switchTime;
            Retire(entry);
            slot = next;
            entry = next;
        }
    }
    // Runs after the loop because a handler may call SetAnimation, which can resize _tracks and
    // would invalidate the slot reference above.
    Dispatch();
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double newTime) {
    const double from = entry->_lastTime;
    entry->_trackTime = newTime;
    entry->_lastTime = newTime;
    // An entry still waiting below zero, or one that did not move forward, has nothing to report,
    // but its times are already stored.
    if (!(newTime > from) || newTime < 0.0) {
        return;
    }

    // Events and completions are reported for track times t with from < t <= newTime.
    const auto events = entry->_animation->Events();
    const double duration = entry->_animation->Duration();
    // A loop without length is handled as a single pass, which also keeps the divisions below from
    // dividing by zero.
    if (!entry->_loop || duration <= 0.0) {
        const double end = std::min(newTime, duration);
        for (const SkeletonEvent& event : events) {
            if (event.time > from && event.time <= end) {
                _pending.push_back({entry, &event});
            }
        }
        if (!entry->_complete && from < duration && newTime >= duration) {
            entry->_complete = true;
            _pending.push_back({entry, nullptr});
        }
        return;
    }

    // For a duration of 2, moving from 1.5 to 4.5 visits passes 0 to 2: an event at 0.5 is
    // reported at 2.5 and 4.5, and completions at 2 and 4. The open lower bound keeps something
    // reported at the end of one step from being repeated in the next.
    double lower = from;
    double pass = from < 0.0 ? 0.0 : std::floor(from / duration);
    const double lastPass = std::floor(newTime / duration);
    if (lastPass - pass >= kMaxPassesPerUpdate) {
        Log::Warning("Animation '" + entry->AnimationName() + "' looped more than " +
                     std::to_string(kMaxPassesPerUpdate) +
                     " times in one update; the events of the earlier passes are dropped.");
        pass = lastPass - (kMaxPassesPerUpdate - 1);
        // Just below the start of the first kept pass, so an event at time 0 of that pass still
        // satisfies t > lower.
        lower = std::nextafter(pass * duration, -std::numeric_limits<double>::infinity());
    }
    for (; pass <= lastPass; pass += 1.0) {
        const double base = pass * duration;
        for (const SkeletonEvent& event : events) {
            const double t = base + event.time;
            if (t > lower && t <= newTime) {
                _pending.push_back({entry, &event});
            }
        }
        const double end = base + duration;
        if (end > lower && end <= newTime) {
            entry->_complete = true;
            _pending.push_back({entry, nullptr});
        }
    }
}

void AnimationState::Dispatch() {
    if (_dispatching) {
        return;  // a listener's nested Update: the outer loop reports it
    }
    _dispatching = true;
    // The size is read again on each turn, so reports appended by a nested Update go out in this
    // same loop, after those already waiting.
    for (size_t i = 0; i < _pending.size(); ++i) {
        const Pending pending = _pending[i];  // a copy: listeners may append
        // A handler connected while this report goes out first hears the next one.
        if (pending.event) {
            onEvent.Emit(*pending.entry, *pending.event);
        } else {
            onComplete.Emit(*pending.entry);
        }
    }
    _pending.clear();
    _dispatching = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Timelines address slots by index, so the skeleton must share this very data object. The
    // error is logged once per state, not on each call.
    if (&skeleton.Data() != _data.get()) {
        if (!_loggedForeignSkeleton) {
            Log::Error("AnimationState of '" + _data->Name() +
                       "' was applied to a skeleton of other data; ignored.");
            _loggedForeignSkeleton = true;
        }
        return;
    }
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotColorsToSetupPose();
    const auto setupSlots = _data->Slots();
    // Done before the tracks are applied, so an animation still playing or started again can
    // switch the same slots afterwards. Attachments of other slots are not reset here.
    for (const Animation* animation : _retired) {
        for (const SlotAttachmentTimeline& timeline : animation->AttachmentTimelines()) {
            skeleton.SetAttachment(timeline.slot,
                                   setupSlots[static_cast<size_t>(timeline.slot)].attachmentNameId);
        }
    }
    _retired.clear();
    for (const auto& entry : _tracks) {
        if (!entry || entry->_trackTime < 0.0) {
            continue;
        }
        entry->_animation->Apply(skeleton, entry->AnimationTime());
    }
}

}  // namespace engine
