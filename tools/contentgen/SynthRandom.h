#pragma once
#include <cstdint>

namespace contentgen::synth {

// A seeded generator (xorshift64*) so every noise burst and every composed note is the same on
// every build.
class SynthRandom {
  public:
    explicit SynthRandom(std::uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t Next() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return _state * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
    // Uniform integer in [0, count); count must be positive.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

  private:
    std::uint64_t _state;
};

}  // namespace contentgen::synth
