#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Engine.h"

// A process-wide value of the game that starts afresh with every engine run: the static flags
// the start-up shares (consent done, loading complete) must not leak from one test world into
// the next, the same way singletons are per engine.
template <class T>
class PerRun {
  public:
    explicit PerRun(T initial = T{}) : _initial(initial), _value(initial) {}

    T& Get() {
        engine::Engine* engine = engine::Engine::Current();
        const uint64_t serial = engine ? engine->Serial() : 0;
        if (serial != _serial) {
            _serial = serial;
            _value = _initial;
        }
        return _value;
    }
    void Set(T value) { Get() = std::move(value); }

  private:
    T _initial;
    T _value;
    uint64_t _serial = 0;
};
