#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's seeded random source.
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
    std::mt19937_64& Engine() { return _rng; }

private:
    std::mt19937_64 _rng;
};

}  // namespace engine
