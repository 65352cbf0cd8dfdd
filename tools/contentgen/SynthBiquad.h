#pragma once

namespace contentgen::synth {

// A second-order filter (the usual audio-cookbook shapes), used to colour noise and voices.
class SynthBiquad {
  public:
    enum class Shape { LowPass, HighPass, BandPass };

    SynthBiquad() = default;
    SynthBiquad(Shape shape, double hz, double q) { Set(shape, hz, q); }

    // Recomputes the coefficients; the filter's memory is kept so sweeps stay smooth.
    void Set(Shape shape, double hz, double q);
    float Process(float x);

  private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace contentgen::synth
