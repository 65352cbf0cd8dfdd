#pragma once
#include <cstdint>

namespace contentgen {

// A small seeded generator (splitmix64) so that every picture is the same on every build and
// every standard library; the standard distributions are not portable across implementations.
class Rng {
  public:
    explicit Rng(uint64_t seed) : _state(seed) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [0, n); n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t _state;
};

}  // namespace contentgen
