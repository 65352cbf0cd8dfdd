#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
struct FrameTime;
class FrameDemand;

// Runs timed routines and async steps inside the frame, on the main thread.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine owned by a component (or none for an async step); it runs at once up to
    // its first wait. Returns 0 when the routine finished synchronously.
    RoutineId Start(Routine routine, Component* owner);
    RoutineId RunAsync(Routine routine) { return Start(std::move(routine), nullptr); }
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // Called by the engine's frame: the main pass after Update, and the end-of-frame pass.
    void RunFrame(const FrameTime& time);
    void RunEndOfFrame(const FrameTime& time);
    void StopAll();
    // Tells `demand` when the waiting routines want to run again: a wait for the next frame is
    // movement, a timer its end on the unscaled clock; a condition is polled, so says nothing.
    void ReportWaits(const FrameTime& time, FrameDemand& demand) const;

    // The time the scheduler measures waits against; set by the engine before any routine runs.
    void SetTime(const FrameTime* time) { _time = time; }

  private:
    struct Entry;
    void Resume(Entry& entry);
    void Compact();
    std::vector<std::unique_ptr<Entry>> _entries;
    RoutineId _nextId = 1;
    const FrameTime* _time = nullptr;
    int _depth = 0;  // nesting of resumes; frames are destroyed only at depth 0
};

}  // namespace engine
