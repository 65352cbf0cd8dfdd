/*
 * Synthesises single notes and drum hits, each returned as a new mono vector. The pitched voices
 * add sine partials or bend one sine with another, while most percussion shapes seeded noise with
 * filters. Every generator follows the same path: size the vector from its duration, compute a
 * level and a waveform per frame, then run EndFade last. Filters and phases are local to one call,
 * so notes do not influence each other.
 */
#include "tools/contentgen/SynthInstruments.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/SynthBiquad.h"
#include "tools/contentgen/SynthCore.h"
#include "tools/contentgen/SynthRandom.h"

namespace contentgen::synth {

namespace {

constexpr double kDt = 1.0 / kSampleRate;
// Partials stay well below the Nyquist frequency so nothing folds back as a whistle.
constexpr double kPartialLimitHz = 12000.0;

// Ends every note on an exact zero with a 5 ms ramp.
void EndFade(std::vector<float>& note) {
    // A note shorter than the ramp is faded over its whole length. The factor is 0 at the last
    // frame and rises going backwards.
    const std::size_t n = std::min<std::size_t>(note.size(), 220);
    for (std::size_t i = 0; i < n; ++i) {
        note[note.size() - 1 - i] *= static_cast<float>(i) / n;
    }
}

int PartialCount(double hz, int maximum) {
    int count = 0;
    // At 3000 Hz the partials 3000, 6000 and 9000 pass and 12000 does not, giving 3.
    while (count < maximum && (count + 1) * hz < kPartialLimitHz) {
        ++count;
    }
    return count;
}

// Vibrato that fades in after `delay` seconds.
double VibratoRatio(double t, double delay, double depthSemitones, double rateHz) {
    if (t <= delay || depthSemitones <= 0.0) {
        return 1.0;
    }
    // Depth grows over a quarter of a second, and the sine is timed from the end of the delay, so
    // the pitch leaves its base value without a jump.
    const double ramp = std::min(1.0, (t - delay) / 0.25);
    const double semis = depthSemitones * ramp * Sine(rateHz * (t - delay));
    // Twelve semitones double the frequency; a depth of 0.12 raises it by about 0.7 percent at
    // most.
    return std::pow(2.0, semis / 12.0);
}

}  // namespace

std::vector<float> Bell(double hz, double seconds, double ratio, double index, double decay) {
    std::vector<float> out(SecondsToFrames(seconds));
    // Keep the strong FM sidebands (carrier + (index + 1) x modulator) under the partial limit.
    const double maxIndex = std::max(0.0, (kPartialLimitHz - hz) / (hz * ratio) - 1.0);
    // For a 1000 Hz carrier and ratio 2 the limit is 11000 / 2000 - 1 = 4.5, which puts the
    // outermost strong sideband at 12000 Hz.
    index = std::min(index, maxIndex);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // The index decays 2.5 times as fast as the level, so the note mellows before it fades.
        const double idx = index * std::exp(-t / (decay * 0.4));
        const double env = std::min(1.0, t / 0.0015) * std::exp(-t / decay);
        const double mod = Sine(hz * ratio * t);
        // The index is in radians but Sine counts cycles, hence the division by two pi.
        out[i] = static_cast<float>(env * Sine(hz * t + idx / (2.0 * kPi) * mod));
    }
    EndFade(out);
    return out;
}

std::vector<float> EPiano(double hz, double hold, float velocity) {
    const double release = 0.35;
    std::vector<float> out(SecondsToFrames(hold + release));
    const double maxIndex = std::max(0.0, kPartialLimitHz / hz / 3.0 - 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // At full velocity the index starts at 1.72 and sinks towards 0.12, so harder notes begin
        // brighter. The cap keeps high notes from gaining sidebands above the partial limit.
        const double idx = std::min(maxIndex, (0.3 + 1.3 * velocity) * std::exp(-t / 0.45) + 0.12);
        const double tine = 0.25 * velocity * std::exp(-t / 0.04);
        // The note keeps decaying while it is held, and the release is applied on top.
        const double env = AttackRelease(t, 0.003, hold, release) * std::exp(-t / 2.2);
        const double body = Sine(hz * t + idx / (2.0 * kPi) * Sine(hz * t));
        const double bell = tine * Sine(hz * 4.0 * t);
        out[i] = static_cast<float>(env * (0.85 * body + bell));
    }
    EndFade(out);
    return out;
}

std::vector<float> Pluck(double hz, double hold, double decay, double brightness) {
    const double release = 0.08;
    std::vector<float> out(SecondsToFrames(hold + release));
    const int partials = PartialCount(hz, 12);
    std::vector<double> amp(partials), env(partials), fall(partials);
    double total = 0.0;
    for (int k = 1; k <= partials; ++k) {
        // Brightness 1 gives amplitudes of 1/k and brightness 0 gives 1/k squared, so the second
        // partial is 0.5 or 0.25.
        amp[k - 1] = 1.0 / std::pow(k, 2.0 - brightness);
        env[k - 1] = 1.0;
        // This per-frame factor avoids an exponential for each partial and frame. Higher partials
        // die sooner: the third has a time constant of decay / 2.4.
        fall[k - 1] = std::exp(-kDt / (decay / (1.0 + 0.7 * (k - 1))));
        total += amp[k - 1];
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        double sum = 0.0;
        for (int k = 0; k < partials; ++k) {
            sum += amp[k] * env[k] * Sine((k + 1) * hz * t);
            env[k] *= fall[k];
        }
        out[i] = static_cast<float>(AttackRelease(t, 0.002, hold, release) * sum / total);
    }
    EndFade(out);
    return out;
}

std::vector<float> Pad(double hz, double hold) {
    // Attack takes at most half the hold, so even a short note reaches full level before its
    // release.
    const double attack = std::min(0.4, hold * 0.5);
    const double release = 0.8;
    std::vector<float> out(SecondsToFrames(hold + release));
    // The one percent margin covers the detuning and drift, which together raise the pitch by
    // about 0.6 percent.
    const int partials = PartialCount(hz * 1.01, 6);
    std::vector<double> amp(partials);
    double total = 0.0;
    for (int k = 1; k <= partials; ++k) {
        total += amp[k - 1] = std::pow(0.8, k) / k;
    }
    // Two voices 0.08 semitones below and above the note beat slowly against each other; their
    // different starting phases keep them from beginning aligned.
    const double detune[2] = {std::pow(2.0, -0.08 / 12.0), std::pow(2.0, 0.08 / 12.0)};
    double phase[2] = {0.0, 0.37};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        const double drift = 1.0 + 0.0015 * Sine(0.3 * t);
        double sum = 0.0;
        for (int v = 0; v < 2; ++v) {
            // Because the frequency changes over time, phase is accumulated; multiplying the
            // current frequency by t would make the phase jump.
            phase[v] += hz * detune[v] * drift * kDt;
            for (int k = 1; k <= partials; ++k) {
                sum += amp[k - 1] * Sine(k * phase[v]);
            }
        }
        out[i] = static_cast<float>(AttackRelease(t, attack, hold, release) * sum / (2.0 * total));
    }
    EndFade(out);
    return out;
}

std::vector<float> Lead(double hz, double hold, double brightness, double vibrato) {
    const double release = 0.12;
    std::vector<float> out(SecondsToFrames(hold + release));
    // The two percent margin covers a vibrato depth of up to about 0.34 semitones.
    const int partials = PartialCount(hz * 1.02, 12);
    std::vector<double> amp(partials);
    double total = 0.0;
    for (int k = 1; k <= partials; ++k) {
        // Brightness 1 leaves plain 1/k amplitudes, and lower values damp the upper partials
        // further.
        amp[k - 1] = std::exp(-(k - 1) * (1.0 - brightness) * 0.6) / k;
        total += amp[k - 1];
    }
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        phase += hz * VibratoRatio(t, 0.15, vibrato, 5.5) * kDt;
        double sum = 0.0;
        for (int k = 0; k < partials; ++k) {
            sum += amp[k] * Sine((k + 1) * phase);
        }
        // The level settles from 1.0 to 0.8, which gives the start of the note a slight accent.
        const double swell = 0.8 + 0.2 * std::exp(-t / 0.15);
        out[i] = static_cast<float>(AttackRelease(t, 0.01, hold, release) * swell * sum / total);
    }
    EndFade(out);
    return out;
}

std::vector<float> Brass(double hz, double hold, double brightness) {
    const double release = 0.15;
    std::vector<float> out(SecondsToFrames(hold + release));
    const int partials = PartialCount(hz * 1.02, 12);
    std::vector<double> amp(partials);
    double total = 0.0;
    for (int k = 1; k <= partials; ++k) {
        // Brightness 0.5 gives 1, 0.25 and about 0.083 for the first three partials.
        total += amp[k - 1] = std::pow(brightness, k - 1) / k;
    }
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        phase += hz * VibratoRatio(t, 0.25, 0.12, 5.0) * kDt;
        double sum = 0.0;
        for (int k = 1; k <= partials; ++k) {
            // Upper partials arrive later, so the tone opens up: the first is full after 21 ms,
            // the twelfth after 120 ms.
            const double swell = std::min(1.0, t / (0.012 + 0.009 * k));
            sum += swell * amp[k - 1] * Sine(k * phase);
        }
        out[i] = static_cast<float>(AttackRelease(t, 0.008, hold, release) * sum / total);
    }
    EndFade(out);
    return out;
}

std::vector<float> Bass(double hz, double hold) {
    const double release = 0.06;
    std::vector<float> out(SecondsToFrames(hold + release));
    const double amp[4] = {1.0, 0.45, 0.2, 0.08};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        double sum = 0.0;
        for (int k = 1; k <= 4; ++k) {
            // Partial k fades with a time constant of 0.6 / k seconds, leaving mostly the
            // fundamental on long notes.
            sum += amp[k - 1] * std::exp(-t * k / 0.6) * Sine(k * hz * t);
        }
        sum += 0.55 * (1.0 - std::exp(-t / 0.2)) * Sine(hz * t);  // the body that stays
        out[i] = static_cast<float>(AttackRelease(t, 0.004, hold, release) * sum / 1.6);
    }
    EndFade(out);
    return out;
}

std::vector<float> Blip(double fromHz, double toHz, double glide, double decay, double seconds) {
    std::vector<float> out(SecondsToFrames(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // The frequency approaches its target exponentially. From 1000 to 500 Hz, about 684 Hz
        // remains after one glide time. Glide and decay must be above zero, as both are divisors.
        phase += (toHz + (fromHz - toHz) * std::exp(-t / glide)) * kDt;
        const double env = std::min(1.0, t / 0.001) * std::exp(-t / decay);
        out[i] = static_cast<float>(env * Sine(phase));
    }
    EndFade(out);
    return out;
}

std::vector<float> Kick() {
    std::vector<float> out(SecondsToFrames(0.35));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // The pitch drops from 168 Hz towards 48 Hz.
        phase += (48.0 + 120.0 * std::exp(-t / 0.035)) * kDt;
        const double env = std::min(1.0, t / 0.001) * std::exp(-t / 0.16);
        out[i] = static_cast<float>(env * Sine(phase));
    }
    EndFade(out);
    return out;
}

std::vector<float> Snare(std::uint64_t seed) {
    std::vector<float> out(SecondsToFrames(0.28));
    SynthRandom noise(seed);
    SynthBiquad band(SynthBiquad::Shape::BandPass, 2200.0, 0.8);
    SynthBiquad high(SynthBiquad::Shape::HighPass, 5000.0, 0.7);
    SynthBiquad soft(SynthBiquad::Shape::LowPass, 9000.0, 0.7);  // no hiss on top
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        const float n = noise.Bipolar();
        const double tone = 0.5 * std::exp(-t / 0.05) * Sine(185.0 * t);
        // Both filters hear the same noise sample, and each must run exactly once per frame, since
        // it remembers previous samples.
        const double rattle = std::exp(-t / 0.09) * (1.6 * band.Process(n) + 0.4 * high.Process(n));
        out[i] = static_cast<float>(std::min(1.0, t / 0.001) *
                                    (tone + soft.Process(static_cast<float>(rattle))));
    }
    EndFade(out);
    return out;
}

std::vector<float> Clap(std::uint64_t seed) {
    std::vector<float> out(SecondsToFrames(0.3));
    SynthRandom noise(seed);
    SynthBiquad band(SynthBiquad::Shape::BandPass, 1400.0, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        double env = 0.0;
        // Three bursts 11 ms apart are followed by a longer tail from 30 ms. Taking the maximum
        // instead of the sum keeps overlapping parts from exceeding 1.
        for (double burst : {0.0, 0.011, 0.022}) {
            if (t >= burst) {
                env = std::max(env, std::exp(-(t - burst) / 0.006));
            }
        }
        if (t >= 0.03) {
            env = std::max(env, 0.7 * std::exp(-(t - 0.03) / 0.09));
        }
        out[i] = static_cast<float>(2.5 * std::min(1.0, t / 0.0005) * env *
                                    band.Process(noise.Bipolar()));
    }
    EndFade(out);
    return out;
}

std::vector<float> Hat(std::uint64_t seed, double decay) {
    // Six decay times bring the level down to about 0.25 percent before the cut: a decay of 0.03
    // gives 0.18 s. Very short decays still get 0.05 s.
    std::vector<float> out(SecondsToFrames(std::max(0.05, decay * 6.0)));
    SynthRandom noise(seed);
    SynthBiquad high(SynthBiquad::Shape::HighPass, 7500.0, 0.7);
    SynthBiquad band(SynthBiquad::Shape::BandPass, 10000.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        const float n = high.Process(noise.Bipolar());
        // The band filter runs on the already high-passed signal, so it adds an emphasis without
        // bringing low frequencies back.
        out[i] = static_cast<float>(std::min(1.0, t / 0.0005) * std::exp(-t / decay) *
                                    (0.8 * n + 0.8 * band.Process(n)));
    }
    EndFade(out);
    return out;
}

std::vector<float> Shaker(std::uint64_t seed) {
    std::vector<float> out(SecondsToFrames(0.12));
    SynthRandom noise(seed);
    SynthBiquad band(SynthBiquad::Shape::BandPass, 6000.0, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // The inner maximum holds the decay at 1 until the 12 ms rise is over.
        const double env = std::min(1.0, t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.04);
        out[i] = static_cast<float>(2.0 * env * band.Process(noise.Bipolar()));
    }
    EndFade(out);
    return out;
}

std::vector<float> Crash(std::uint64_t seed) {
    std::vector<float> out(SecondsToFrames(2.4));
    SynthRandom noise(seed);
    SynthBiquad high(SynthBiquad::Shape::HighPass, 4000.0, 0.7);
    SynthBiquad band(SynthBiquad::Shape::BandPass, 7000.0, 0.8);
    SynthBiquad soft(SynthBiquad::Shape::LowPass, 11000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        const float n = high.Process(noise.Bipolar());
        // The high-passed noise and its band-passed copy are mixed before the low-pass, which
        // softens both.
        const float shimmer = soft.Process(static_cast<float>(0.6 * n + 0.9 * band.Process(n)));
        out[i] = static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / 0.8) * shimmer);
    }
    EndFade(out);
    return out;
}

std::vector<float> Whoosh(double seconds, double fromHz, double toHz, std::uint64_t seed) {
    std::vector<float> out(SecondsToFrames(seconds));
    SynthRandom noise(seed);
    SynthBiquad band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / out.size();
        // Retuning every 32 frames saves work and still sounds continuous, because Set keeps the
        // filter's memory. Frame 0 qualifies, so the filter is tuned before its first sample.
        if (i % 32 == 0) {
            // The sweep moves by equal ratios: from 200 to 3200 Hz the halfway point is 800. Both
            // frequencies must be above zero.
            band.Set(SynthBiquad::Shape::BandPass, fromHz * std::pow(toHz / fromHz, x), 2.5);
        }
        // The level grows with the square of the position and drops over the last 8 percent,
        // peaking at about 0.85.
        const double env = x * x * std::min(1.0, (1.0 - x) / 0.08);
        out[i] = static_cast<float>(3.0 * env * band.Process(noise.Bipolar()));
    }
    EndFade(out);
    return out;
}

}  // namespace contentgen::synth
