/*
 * Renders a vocal sound from two sources: a sum of up to 64 sine harmonics weighted by a
 * three-peak resonance curve, and low-passed noise sent through band-pass filters at the same
 * peaks. Harmonic levels and filters are refreshed once per 32-sample block, while pitch and
 * breath are interpolated for each sample. Phase, filter memory and pitch drift carry over from
 * block to block, so the blocks must be rendered in order.
 */
#include "tools/contentgen/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/contentgen/SynthBiquad.h"
#include "tools/contentgen/SynthCore.h"
#include "tools/contentgen/SynthRandom.h"

namespace contentgen::synth {

namespace {

constexpr std::size_t kBlock = 32;      // control rate: formants are recomputed per block
constexpr double kVoiceTopHz = 7000.0;  // harmonics above this carry nothing a chirp needs
constexpr int kMaxHarmonics = 64;

// Needs at least one key, with times ascending; outside their range the first or last key holds.
// Pitch is mixed as logarithms, so it must be above zero, and halfway between 200 and 800 Hz lies
// 400 rather than 500.
VoiceKey Interpolate(const std::vector<VoiceKey>& keys, double t) {
    if (t <= keys.front().time) {
        return keys.front();
    }
    if (t >= keys.back().time) {
        return keys.back();
    }
    std::size_t i = 1;
    while (keys[i].time < t) {
        ++i;
    }
    const VoiceKey& a = keys[i - 1];
    const VoiceKey& b = keys[i];
    const double span = b.time - a.time;
    const double x = span > 0 ? (t - a.time) / span : 1.0;
    auto mix = [x](double p, double q) { return p + (q - p) * x; };
    VoiceKey k;
    k.time = t;
    k.pitchHz = std::exp(mix(std::log(a.pitchHz), std::log(b.pitchHz)));
    k.loudness = mix(a.loudness, b.loudness);
    k.breath = mix(a.breath, b.breath);
    k.f1 = mix(a.f1, b.f1);
    k.f2 = mix(a.f2, b.f2);
    k.f3 = mix(a.f3, b.f3);
    k.nasal = mix(a.nasal, b.nasal);
    return k;
}

struct Formants {
    std::array<double, 3> hz;
    std::array<double, 3> width;
    std::array<double, 3> gain;
};

// Width scales with the centre, so the scale leaves each resonance's sharpness unchanged. Full
// nasal keeps 15% of the upper two gains (0.75 becomes 0.1125) and leaves the first alone.
Formants ShapeOf(const VoiceKey& k, double scale) {
    Formants f;
    f.hz = {k.f1 * scale, k.f2 * scale, k.f3 * scale};
    f.width = {90.0 * scale, 120.0 * scale, 170.0 * scale};
    const double damp = 1.0 - 0.85 * k.nasal;
    f.gain = {1.0, 0.75 * damp, 0.4 * damp};
    return f;
}

// The vocal tract's resonance curve at frequency hz.
double Response(const Formants& f, double hz) {
    // The small floor keeps harmonics far from every peak from vanishing. Half a width off centre,
    // d is 1 and that peak has fallen to about 0.71 of its gain.
    double r = 0.015;
    for (int i = 0; i < 3; ++i) {
        const double d = (hz - f.hz[i]) / (0.5 * f.width[i]);
        r += f.gain[i] / std::sqrt(1.0 + d * d);
    }
    return r;
}

}  // namespace

std::vector<float> RenderVoice(const std::vector<VoiceKey>& keys, double formantScale,
                               double vibratoSemitones, std::uint64_t seed) {
    if (keys.empty()) {
        return {};
    }
    const std::size_t frames = SecondsToFrames(keys.back().time);
    std::vector<float> out(frames, 0.0f);
    SynthRandom noise(seed);
    SynthRandom drift(seed ^ 0xABCDEF);
    std::array<SynthBiquad, 3> breathFilters;
    // Breath is softened first: a real "h" has little above the third formant.
    SynthBiquad breathTop[2] = {SynthBiquad(SynthBiquad::Shape::LowPass, 4500.0, 0.7),
                                SynthBiquad(SynthBiquad::Shape::LowPass, 4500.0, 0.7)};
    std::array<double, kMaxHarmonics> from{}, to{};
    double phase = 0.0;
    double wobble = 0.0, wobbleTarget = 0.0;

    for (std::size_t block = 0; block < frames; block += kBlock) {
        const double t0 = static_cast<double>(block) / kSampleRate;
        const VoiceKey k = Interpolate(keys, t0);
        const Formants shape = ShapeOf(k, formantScale);
        // Levels ramp from the last block's targets to the new ones, which avoids a step at each
        // block edge. The first block has no predecessor and starts at its own targets.
        from = to;
        to.fill(0.0);
        // At 200 Hz this fills harmonics 1 to 34; the rest stay zero, and one that drops out as
        // pitch rises fades over a block.
        for (int h = 1; h <= kMaxHarmonics && h * k.pitchHz < kVoiceTopHz; ++h) {
            to[h - 1] = k.loudness * Response(shape, h * k.pitchHz) / std::pow(h, 1.1);
        }
        if (block == 0) {
            from = to;
        }
        for (int i = 0; i < 3; ++i) {
            breathFilters[i].Set(SynthBiquad::Shape::BandPass, shape.hz[i],
                                 shape.hz[i] / shape.width[i]);
        }
        if (block % (kBlock * 64) == 0) {
            wobbleTarget = 0.006 * drift.Bipolar();
        }

        const std::size_t end = std::min(frames, block + kBlock);
        for (std::size_t i = block; i < end; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double x = static_cast<double>(i - block) / kBlock;
            wobble += (wobbleTarget - wobble) * 0.0005;
            const double vib = vibratoSemitones * std::min(1.0, t / 0.2) * Sine(5.8 * t);
            const VoiceKey now = Interpolate(keys, t);
            const double hz = now.pitchHz * std::pow(2.0, vib / 12.0) * (1.0 + wobble);
            // Phase is accumulated in cycles, so a changing pitch bends the wave without a jump.
            phase += hz / kSampleRate;
            double voiced = 0.0;
            for (int h = 0; h < kMaxHarmonics; ++h) {
                const double a = from[h] + (to[h] - from[h]) * x;
                if (a != 0.0) {
                    voiced += a * Sine((h + 1) * phase);
                }
            }
            const float n = breathTop[1].Process(breathTop[0].Process(noise.Bipolar()));
            double aspirated = 0.0;
            for (int f = 0; f < 3; ++f) {
                aspirated += shape.gain[f] * breathFilters[f].Process(n);
            }
            // Loudness adds a trace of noise even where breath is zero. The sum is neither clamped
            // nor faded, so quiet ends have to come from the keys.
            out[i] = static_cast<float>(0.35 * voiced +
                                        (now.breath + 0.03 * now.loudness) * 1.6 * aspirated);
        }
    }
    return out;
}

}  // namespace contentgen::synth
