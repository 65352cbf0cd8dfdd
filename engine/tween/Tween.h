#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

// A handle to a running tween or sequence, with fluent settings. Copies share the tween.
// An empty handle ignores every call.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease) {
        if (_core) _core->ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        if (_core) _core->delay = seconds;
        return *this;
    }
    // true: runs on unscaled time, so it goes on while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime) {
        if (_core) _core->unscaled = unscaledTime;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (_core) {
            _core->loops = loops;
            _core->loopType = type;
        }
        return *this;
    }
    Tween& SetTarget(const void* target) {
        if (_core) _core->target = target;
        return *this;
    }
    Tween& SetId(std::string id) {
        if (_core) _core->id = std::move(id);
        return *this;
    }
    Tween& OnStart(std::function<void()> fn) {
        if (_core) _core->onStart = std::move(fn);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> fn) {
        if (_core) _core->onUpdate = std::move(fn);
        return *this;
    }
    Tween& OnStepComplete(std::function<void()> fn) {
        if (_core) _core->onStepComplete = std::move(fn);
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        if (_core) _core->onComplete = std::move(fn);
        return *this;
    }
    Tween& OnKill(std::function<void()> fn) {
        if (_core) _core->onKill = std::move(fn);
        return *this;
    }

    void Kill(bool complete = false) {
        if (_core) _core->Kill(complete);
    }
    void Complete() {
        if (_core) _core->Complete();
    }
    void Pause() {
        if (_core) _core->paused = true;
    }
    void Play() {
        if (_core) _core->paused = false;
    }
    bool IsActive() const {
        return _core && !_core->IsKilled() && !_core->IsComplete() && _core->IsAlive();
    }
    bool IsComplete() const { return _core && _core->IsComplete(); }
    float Duration() const { return _core ? _core->duration : 0; }
    float Elapsed() const { return _core ? _core->Elapsed() : 0; }
    explicit operator bool() const { return static_cast<bool>(_core); }
    const std::shared_ptr<TweenCore>& Core() const { return _core; }

  protected:
    std::shared_ptr<TweenCore> _core;
};

// A timeline of tweens, intervals and callbacks. Appended tweens follow each other; a joined
// tween starts with the last appended one; an inserted one starts at a given time.
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), _seq(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

  private:
    void Place(float start, const Tween& tween);
    std::shared_ptr<SequenceCore> _seq;
};

}  // namespace engine
