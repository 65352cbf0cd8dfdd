#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// The state shared by tweeners and sequences. Time is measured from the end of the delay;
// `Goto` places the tween at an absolute position and fires what that passes.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    virtual ~TweenCore() = default;

    float duration = 0;  // one loop
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    bool paused = false;
    const void* target = nullptr;    // what Kill(target) matches
    std::weak_ptr<const void> life;  // the tween stops quietly once this expires
    bool hasLife = false;
    std::string id;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsAlive() const { return !hasLife || !life.expired(); }
    float Elapsed() const { return _position; }  // includes the delay
    float FullDuration() const;                  // delay + all loops; <0 when infinite
    uint64_t createdFrame = 0;
    bool inSequence = false;

    // Advances by dt seconds; returns false once the tween is finished or killed.
    bool Step(float dt);
    // Kills the tween; with complete, it first jumps to its end (firing onComplete).
    void Kill(bool complete);
    void Complete();
    // Called by a sequence: place the tween at `time` since its start (delay included).
    void GotoFromSequence(float time);
    // A child of a looping sequence starts over; start values read at start-up are kept.
    void ResetForReplay();

  protected:
    virtual void Startup() {}
    // Called when the tween's own loop wraps.
    virtual void OnLoop() {}
    // Applies the tween at time t within one loop [0, duration], the loop number and direction.
    virtual void ApplyAt(float t, int loop, bool reversed) = 0;
    void MoveTo(float position);

    float _position = 0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    int _completedLoops = 0;
};

// Interpolates one value through a setter from a start read when the tween starts.
class TweenerCore : public TweenCore {
  public:
    std::function<void()> startup;           // reads the start value
    std::function<void(float eased)> apply;  // writes the value for eased progress

  protected:
    void Startup() override {
        if (startup) startup();
    }
    void ApplyAt(float t, int loop, bool reversed) override;
};

// Children placed on a timeline; callbacks at points of it.
class SequenceCore : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;
    float lastAppendStart = 0;

  protected:
    void OnLoop() override;
    void ApplyAt(float t, int loop, bool reversed) override;
};

}  // namespace engine
