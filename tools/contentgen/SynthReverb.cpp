/*
 * Adds reverberation to a mono signal. Each input sample, scaled down, feeds eight parallel
 * feedback combs whose outputs are summed, and the sum then passes through four all-passes in
 * series, once for each side. The right side's delay lines are 23 samples longer, so the two
 * outputs differ. The lines keep their contents between calls to Process, so one call's tail rings
 * on into the next.
 */
#include "tools/contentgen/SynthReverb.h"

#include <algorithm>

namespace contentgen::synth {

namespace {

// Mutually prime delay lengths in samples at 44.1 kHz (the classic Schroeder-Moorer tunings).
constexpr std::size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllPassLengths[] = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;

}  // namespace

// Clamping keeps the feedback within 0.7 to 0.98, below 1, so the combs die away; a roomSize of
// 0.5 gives 0.84.
SynthReverb::SynthReverb(float roomSize, float damping)
    : _feedback(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f)),
      _damp(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
    for (std::size_t len : kCombLengths) {
        _left.combs.push_back(Comb{std::vector<float>(len, 0.0f)});
        _right.combs.push_back(Comb{std::vector<float>(len + kStereoSpread, 0.0f)});
    }
    for (std::size_t len : kAllPassLengths) {
        _left.allPasses.push_back(AllPass{std::vector<float>(len, 0.0f)});
        _right.allPasses.push_back(AllPass{std::vector<float>(len + kStereoSpread, 0.0f)});
    }
}

float SynthReverb::ProcessSide(Side& side, float x) {
    float sum = 0.0f;
    for (Comb& c : side.combs) {
        const float out = c.line[c.pos];
        c.store = out * (1.0f - _damp) + c.store * _damp;
        // `store` is a one-pole low-pass inside the loop, which makes high frequencies fade sooner
        // than low ones.
        c.line[c.pos] = x + c.store * _feedback;
        if (++c.pos == c.line.size()) {
            c.pos = 0;
        }
        sum += out;
    }
    for (AllPass& a : side.allPasses) {
        const float delayed = a.line[a.pos];
        a.line[a.pos] = sum + delayed * kAllPassFeedback;
        if (++a.pos == a.line.size()) {
            a.pos = 0;
        }
        sum = delayed - sum;
    }
    return sum;
}

void SynthReverb::Process(const float* in, std::size_t n, float wet, float* outLeft,
                          float* outRight) {
    // Just n samples come out, so the input needs trailing zeros for the tail to be heard.
    for (std::size_t i = 0; i < n; ++i) {
        const float x = in[i] * kInputGain;
        outLeft[i] += wet * ProcessSide(_left, x);
        outRight[i] += wet * ProcessSide(_right, x);
    }
}

}  // namespace contentgen::synth
