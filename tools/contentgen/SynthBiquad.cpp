/*
 * Filters a signal one sample at a time. Set turns a shape, frequency and width into coefficients,
 * and Process applies them to the last two inputs and outputs.
 */
#include "tools/contentgen/SynthBiquad.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/SynthCore.h"

namespace contentgen::synth {

void SynthBiquad::Set(Shape shape, double hz, double q) {
    // The upper limit stays below half the sample rate, so the sine below is positive and a0
    // exceeds 1.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    q = std::max(q, 0.05);
    const double w = 2.0 * kPi * hz / kSampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (shape) {
        case Shape::LowPass:
            b0 = (1.0 - cosw) / 2.0;
            b1 = 1.0 - cosw;
            b2 = b0;
            break;
        case Shape::HighPass:
            b0 = (1.0 + cosw) / 2.0;
            b1 = -(1.0 + cosw);
            b2 = b0;
            break;
        case Shape::BandPass:  // peak gain of 1 at the centre
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1.0 + alpha;
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0 * cosw / a0;
    _a2 = (1.0 - alpha) / a0;
}

float SynthBiquad::Process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value must be shifted first, or both slots would hold the newest sample.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

}  // namespace contentgen::synth
