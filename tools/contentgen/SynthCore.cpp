/*
 * Supplies the sine lookup, envelope and panning the sound code builds on.
 */
#include "tools/contentgen/SynthCore.h"

#include <algorithm>
#include <array>

namespace contentgen::synth {

namespace {

constexpr int kTableSize = 4096;

struct SineTable {
    // The extra entry repeats the start of the cycle, so interpolation can read index + 1 at the
    // last step.
    std::array<float, kTableSize + 1> values{};
    SineTable() {
        for (int i = 0; i <= kTableSize; ++i) {
            values[i] = static_cast<float>(std::sin(2.0 * kPi * i / kTableSize));
        }
    }
};

}  // namespace

float Sine(double phaseCycles) {
    static const SineTable table;
    // Floor also wraps negative phases: -0.25 becomes 0.75.
    const double frac = phaseCycles - std::floor(phaseCycles);
    const double pos = frac * kTableSize;
    const int index = std::min(static_cast<int>(pos), kTableSize - 1);
    const float t = static_cast<float>(pos - index);
    return table.values[index] + (table.values[index + 1] - table.values[index]) * t;
}

float AttackRelease(double t, double attack, double hold, double release) {
    if (t < 0.0) {
        return 0.0f;
    }
    double level = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // Release multiplies the attack level, so a note let go early fades from where it had got to.
    if (t > hold) {
        level *= release > 0.0 ? std::max(0.0, 1.0 - (t - hold) / release) : 0.0;
    }
    return static_cast<float>(level);
}

void PanGains(float pan, float& left, float& right) {
    const double p = std::clamp(static_cast<double>(pan), -1.0, 1.0);
    // The squared gains add up to 1; the centre gives about 0.707 each.
    const double angle = (p + 1.0) * kPi / 4.0;
    left = static_cast<float>(std::cos(angle));
    right = static_cast<float>(std::sin(angle));
}

}  // namespace contentgen::synth
