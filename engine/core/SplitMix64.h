#pragma once
#include <cstdint>
#include <limits>

namespace engine {

// SplitMix64: a tiny generator fully specified by its few lines, so a seed gives the same
// numbers with every compiler and standard library (the standard engines are specified, but
// their distributions are not). Usable wherever a standard random bit generator is.
class SplitMix64 {
  public:
    using result_type = uint64_t;

    explicit SplitMix64(uint64_t seed = 0) : _state(seed) {}
    void seed(uint64_t seed) { _state = seed; }

    uint64_t operator()() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static constexpr uint64_t min() { return 0; }
    static constexpr uint64_t max() { return std::numeric_limits<uint64_t>::max(); }

  private:
    uint64_t _state;
};

}  // namespace engine
