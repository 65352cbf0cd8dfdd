/*
 * Holds the samples of a sound and does the mixing, measuring, looping, fading and levelling on
 * them. MixIn adds notes, the measuring methods read the result, and Normalise combines them with
 * Scale. All channels are created with the same length, and resizing treats them alike.
 */
#include "tools/contentgen/SynthBuffer.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/SynthCore.h"

namespace contentgen::synth {

SynthBuffer::SynthBuffer(int channels, std::size_t frames)
    : _data(static_cast<std::size_t>(std::max(channels, 1)), std::vector<float>(frames, 0.0f)) {}

void SynthBuffer::MixIn(std::size_t startFrame, const std::vector<float>& mono, float gain,
                        float pan) {
    const std::size_t frames = Frames();
    if (startFrame >= frames) {
        return;
    }
    // The early return above keeps this subtraction from wrapping round.
    const std::size_t n = std::min(mono.size(), frames - startFrame);
    if (Channels() == 1) {
        float* out = Channel(0) + startFrame;
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += gain * mono[i];
        }
        return;
    }
    float gl = 0, gr = 0;
    // Only the first two channels receive sound; further ones are left alone.
    PanGains(pan, gl, gr);
    float* left = Channel(0) + startFrame;
    float* right = Channel(1) + startFrame;
    for (std::size_t i = 0; i < n; ++i) {
        left[i] += gain * gl * mono[i];
        right[i] += gain * gr * mono[i];
    }
}

float SynthBuffer::Peak() const {
    float peak = 0.0f;
    for (const auto& ch : _data) {
        for (float v : ch) {
            peak = std::max(peak, std::fabs(v));
        }
    }
    return peak;
}

float SynthBuffer::Rms() const {
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& ch : _data) {
        for (float v : ch) {
            sum += static_cast<double>(v) * v;
        }
        count += ch.size();
    }
    return count ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}

float SynthBuffer::MaxWindowRms(std::size_t windowFrames) const {
    const std::size_t frames = Frames();
    if (windowFrames == 0 || windowFrames >= frames) {
        return Rms();
    }
    double best = 0.0;
    // Windows overlap by three quarters, so a short burst is not split between two of them: 1000
    // frames advance by 250. Frames after the last full window are not measured.
    const std::size_t hop = std::max<std::size_t>(windowFrames / 4, 1);
    for (std::size_t start = 0; start + windowFrames <= frames; start += hop) {
        double sum = 0.0;
        for (const auto& ch : _data) {
            for (std::size_t i = start; i < start + windowFrames; ++i) {
                sum += static_cast<double>(ch[i]) * ch[i];
            }
        }
        best = std::max(best, sum / (windowFrames * _data.size()));
    }
    return static_cast<float>(std::sqrt(best));
}

void SynthBuffer::Scale(float gain) {
    for (auto& ch : _data) {
        for (float& v : ch) {
            v *= gain;
        }
    }
}

void SynthBuffer::WrapInto(std::size_t loopFrames) {
    if (loopFrames == 0) {
        return;
    }
    for (auto& ch : _data) {
        for (std::size_t i = loopFrames; i < ch.size(); ++i) {
            // The modulo folds tails longer than one loop: with a loop of 100, frame 250 lands on
            // 50.
            ch[i % loopFrames] += ch[i];
        }
        // A buffer shorter than the loop is padded with silence instead.
        ch.resize(loopFrames, 0.0f);
    }
}

void SynthBuffer::FadeEdges(std::size_t fadeInFrames, std::size_t fadeOutFrames) {
    const std::size_t frames = Frames();
    for (auto& ch : _data) {
        for (std::size_t i = 0; i < std::min(fadeInFrames, frames); ++i) {
            // A fade of 4 frames multiplies by 0, 0.25, 0.5 and 0.75. A length of 0 skips the loop
            // and so the division.
            ch[i] *= static_cast<float>(i) / static_cast<float>(fadeInFrames);
        }
        for (std::size_t i = 0; i < std::min(fadeOutFrames, frames); ++i) {
            ch[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOutFrames);
        }
    }
}

void SynthBuffer::Normalise(float peak, float rms, std::size_t windowFrames) {
    const float currentPeak = Peak();
    const float currentRms = MaxWindowRms(windowFrames);
    if (currentPeak <= 0.0f || currentRms <= 0.0f) {
        return;
    }
    // The smaller factor respects both limits: peak 0.5 towards 0.9 allows 1.8, RMS 0.2 towards
    // 0.3 allows 1.5, so 1.5 is used. Quiet sounds are raised too.
    Scale(std::min(peak / currentPeak, rms / currentRms));
}

}  // namespace contentgen::synth
