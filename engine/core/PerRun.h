#pragma once
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"

// A process-wide value of the game that starts afresh with every engine run: the static flags
// the start-up shares (consent done, loading complete) must not leak from one test world into
// the next, the same way singletons are per engine. A value that can't be copied (a signal)
// starts each run default-made.
template <class T>
class PerRun {
  public:
    explicit PerRun(T initial = T{}) requires std::copyable<T> : _initial(initial),
                                                                 _value(std::move(initial)) {}
    PerRun() requires(!std::copyable<T>) = default;

    T& Get() {
        engine::Engine* engine = engine::Engine::Current();
        const uint64_t serial = engine ? engine->Serial() : 0;
        if (serial != _serial) {
            _serial = serial;
            if constexpr (std::copyable<T>) {
                _value = _initial;
            } else {
                _value = T{};
            }
        }
        return _value;
    }
    void Set(T value) { Get() = std::move(value); }

  private:
    struct None {};
    [[no_unique_address]] std::conditional_t<std::copyable<T>, T, None> _initial{};
    T _value{};
    uint64_t _serial = 0;
};
