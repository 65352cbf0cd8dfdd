#pragma once
#include <cstdint>
#include <vector>

namespace contentgen::synth {

// One moment of a vocal sound. A voice glides linearly from key to key (pitch in octaves),
// so a few keys describe a whole "hehe" or "yay".
struct VoiceKey {
    double time = 0;                        // seconds from the start
    double pitchHz = 0;                     // fundamental of the voiced part
    double loudness = 0;                    // 0..1 level of the voiced part
    double breath = 0;                      // 0..1 level of the aspirated noise ("h")
    double f1 = 500, f2 = 1500, f3 = 2500;  // formant centres in Hz (before scaling)
    double nasal = 0;                       // 0..1: damps the upper formants for "m" and "n"
};

// Formant synthesis: a bandlimited glottal-like harmonic series shaped by three resonances,
// plus breath noise through the same resonances. `formantScale` shifts the resonances (a
// child's or a girl's shorter vocal tract is above 1); `seed` fixes the noise and the drift.
std::vector<float> RenderVoice(const std::vector<VoiceKey>& keys, double formantScale,
                               double vibratoSemitones, std::uint64_t seed);

}  // namespace contentgen::synth
