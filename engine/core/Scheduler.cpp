/*
 * Runs coroutines as entries that each hold one root coroutine and the state of its current wait.
 * Start runs a routine up to its first wait; RunFrame and RunEndOfFrame then resume those whose
 * wait has ended, and Resume records the new wait. Stopping only marks an entry. Compact destroys
 * marked and finished ones, and runs only when _depth is 0, that is, when no coroutine or pass is
 * on the call stack.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Time.h"

namespace engine {

// Entries live on the heap, so references to them stay valid when a routine starts another and the
// list grows.
struct Scheduler::Entry {
    RoutineState state;
    Routine::Handle root;
    std::weak_ptr<Component> ownerRef;
    // Kept for comparison, and to tell a routine without an owner from one whose owner is gone:
    // ownerRef reads as expired in both cases.
    const Component* owner = nullptr;
    bool stopped = false;

    ~Entry() {
        // Start took the handle out of its Routine, so the frame is destroyed only here. Routines
        // it is still awaiting are held in that frame and go with it.
        if (root) root.destroy();
    }
};

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    // A nested routine shares the state of its caller, so a wait at any depth lands in the one
    // entry, and resume points at the innermost coroutine.
    RoutineState* state = h.promise().state;
    state->wait = kind;
    state->seconds = seconds;
    state->condition = std::move(condition);
    state->resume = h;
    state->armed = false;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() {
    StopAll();
}

RoutineId Scheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->state.id = _nextId++;
    entry->root = routine.Release();
    entry->root.promise().state = &entry->state;
    entry->state.resume = entry->root;
    if (owner) {
        entry->owner = owner;
        entry->ownerRef = owner->SharedFromThis();
    }
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    Resume(ref);
    if (ref.state.done) {
        ref.stopped = true;
        if (_depth == 0) Compact();
        // A routine that finishes without suspending has no id to stop or query, so the caller
        // gets 0, as for an invalid routine.
        return 0;
    }
    return ref.state.id;
}

void Scheduler::Resume(Entry& entry) {
    // Cleared before the routine goes on; its next wait sets a new kind.
    entry.state.wait = WaitKind::None;
    std::coroutine_handle<> h = entry.state.resume;
    ++_depth;
    h.resume();
    --_depth;
    // A routine can stop itself or finish while it runs, and then there is no wait left to arm.
    if (entry.state.done || entry.stopped) return;
    // Arm the wait the routine has just suspended on.
    RoutineState& s = entry.state;
    if (_time) {
        s.frame = _time->frameCount;
        if (s.wait == WaitKind::ScaledSeconds) s.until = _time->time + s.seconds;
        if (s.wait == WaitKind::RealSeconds) s.until = _time->unscaledTime + s.seconds;
    }
    s.armed = true;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : _entries) {
        // The routine may be the one now running, and destroying a coroutine that is not suspended
        // is undefined behaviour, so it is only marked.
        if (e->state.id == id) e->stopped = true;
    }
    if (_depth == 0) Compact();
}

void Scheduler::StopAllOf(const Component* owner) {
    if (!owner) return;
    for (auto& e : _entries) {
        if (e->owner == owner) e->stopped = true;
    }
    if (_depth == 0) Compact();
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) {
        return e->state.id == id && !e->stopped && !e->state.done;
    });
}

void Scheduler::ReportWaits(const FrameTime& time, FrameDemand& demand) const {
    for (const auto& e : _entries) {
        if (e->stopped || e->state.done) continue;
        const RoutineState& s = e->state;
        switch (s.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
            case WaitKind::EndOfFrame:
                demand.Moving();
                break;
            case WaitKind::RealSeconds:
                demand.ChangeAt(s.until);
                break;
            case WaitKind::ScaledSeconds:
                // Scaled time stands still at a zero scale: that wait ends at no known time.
                if (time.timeScale > 0) {
                    // Scaled time left is turned into real time: 2 scaled seconds at a scale of
                    // 0.5 end 4 real seconds from now.
                    demand.ChangeAt(time.unscaledTime + (s.until - time.time) / time.timeScale);
                }
                break;
            case WaitKind::Condition:
                break;
        }
    }
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) {
        return !e->stopped && !e->state.done;
    }));
}

void Scheduler::RunFrame(const FrameTime& time) {
    _time = &time;
    ++_depth;
    // Routines started during this pass wait for the next frame: iterate by index over the
    // entries that existed when the pass began.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (e.stopped || e.state.done || !e.state.armed) continue;
        if (e.owner && e.ownerRef.expired()) {
            e.stopped = true;
            continue;
        }
        bool ready = false;
        switch (e.state.wait) {
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                // The small tolerance absorbs rounding: a clock at 0.9999999999 still ends a wait
                // set for 1.0.
                ready = time.time >= e.state.until - 1e-9;
                break;
            case WaitKind::RealSeconds:
                ready = time.unscaledTime >= e.state.until - 1e-9;
                break;
            case WaitKind::NextFrame:
                // A wait made in frame 7 is ready from frame 8 on, so a routine looping on it
                // advances once per frame.
                ready = time.frameCount > e.state.frame;
                break;
            case WaitKind::EndOfFrame:
                // Left for RunEndOfFrame, which can resume it within the same frame.
                ready = false;
                break;
            case WaitKind::Condition:
                ready = !e.state.condition || e.state.condition();
                break;
        }
        if (ready) Resume(e);
    }
    --_depth;
    if (_depth == 0) Compact();
}

void Scheduler::RunEndOfFrame(const FrameTime& time) {
    _time = &time;
    ++_depth;
    // The count is fixed up front, so routines started by a resumed one are not visited in this
    // pass.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (e.stopped || e.state.done || e.state.wait != WaitKind::EndOfFrame) continue;
        if (e.owner && e.ownerRef.expired()) {
            e.stopped = true;
            continue;
        }
        Resume(e);
    }
    --_depth;
    if (_depth == 0) Compact();
}

void Scheduler::StopAll() {
    for (auto& e : _entries) e->stopped = true;
    if (_depth == 0) Compact();
}

void Scheduler::Compact() {
    // Destroying a coroutine frame can run destructors that start or stop routines, so the
    // finished entries are moved out before they are destroyed.
    std::vector<std::unique_ptr<Entry>> finished;
    // The stable partition keeps the remaining routines in the order they were started, which is
    // the order the passes resume them in.
    auto it = std::stable_partition(_entries.begin(), _entries.end(),
                                    [](const auto& e) { return !e->stopped && !e->state.done; });
    for (auto f = it; f != _entries.end(); ++f) finished.push_back(std::move(*f));
    _entries.erase(it, _entries.end());
}

}  // namespace engine
