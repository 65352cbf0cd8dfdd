#pragma once
#include <cstdint>

#include "engine/core/SplitMix64.h"

namespace engine {

// The game's seeded random source. The generator and the distributions are our own, so a seed
// (`--seed`) replays the same run on every platform.
class Random {
  public:
    explicit Random(uint64_t seed = 12345) : _rng(seed) {}
    void Seed(uint64_t seed) { _rng.seed(seed); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    SplitMix64& Engine() { return _rng; }

  private:
    // Uniform in [0, bound) for bound > 0; rejection keeps every value equally likely.
    uint64_t Below(uint64_t bound);

    SplitMix64 _rng;
};

}  // namespace engine
