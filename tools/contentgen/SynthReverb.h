#pragma once
#include <cstddef>
#include <vector>

namespace contentgen::synth {

// A small plate-like reverb (parallel damped combs into series all-passes, one set per side
// with slightly different lengths for width). Mono in, stereo out.
class SynthReverb {
  public:
    // roomSize and damping in 0..1.
    SynthReverb(float roomSize, float damping);

    // Adds the wet signal of `in` (n samples) into outLeft and outRight, scaled by `wet`.
    void Process(const float* in, std::size_t n, float wet, float* outLeft, float* outRight);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };
    float ProcessSide(Side& side, float x);

    float _feedback;
    float _damp;
    Side _left;
    Side _right;
};

}  // namespace contentgen::synth
