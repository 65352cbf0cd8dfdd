#pragma once
#include <cstdint>
#include <stdexcept>

namespace contentgen {

// SplitMix64: tiny, fully specified, so the leaderboard table has the same bytes on every
// compiler and standard library (the standard distributions are not portable).
class LeaderboardRandom {
  public:
    explicit LeaderboardRandom(uint64_t seed) : _state(seed) {}

    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); rejection keeps small ranges free of modulo bias.
    uint64_t Below(uint64_t bound) {
        if (bound == 0) {
            throw std::invalid_argument("empty random range");
        }
        const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t value = Next();
        while (value >= limit) {
            value = Next();
        }
        return value % bound;
    }

    // Uniform in [low, high], both ends included.
    int Range(int low, int high) {
        if (high < low) {
            throw std::invalid_argument("empty random range");
        }
        return low + static_cast<int>(Below(static_cast<uint64_t>(high - low) + 1));
    }

  private:
    uint64_t _state;
};

}  // namespace contentgen
