#pragma once
#include <cstddef>
#include <vector>

namespace contentgen::synth {

// A planar float sample buffer (one vector per channel) with the mixing and mastering steps
// every sound goes through.
class SynthBuffer {
  public:
    SynthBuffer(int channels, std::size_t frames);

    int Channels() const { return static_cast<int>(_data.size()); }
    std::size_t Frames() const { return _data.empty() ? 0 : _data[0].size(); }
    float* Channel(int c) { return _data[c].data(); }
    const float* Channel(int c) const { return _data[c].data(); }

    // Adds a mono signal starting at `startFrame`, panned (ignored for mono); whatever falls
    // past the end is dropped.
    void MixIn(std::size_t startFrame, const std::vector<float>& mono, float gain, float pan = 0);

    float Peak() const;
    float Rms() const;
    // The loudest RMS over windows of `windowFrames`: the level an ear judges a short sound by.
    float MaxWindowRms(std::size_t windowFrames) const;
    void Scale(float gain);

    // Folds everything past `loopFrames` back onto the start and cuts there, so a looped play
    // hears the notes and the reverb that ring over the loop point.
    void WrapInto(std::size_t loopFrames);
    // Linear fades at both ends, so a sound starts and ends on silence.
    void FadeEdges(std::size_t fadeInFrames, std::size_t fadeOutFrames);
    // Scales so that the peak is at most `peak` and the level at most `rms` (a RMS measured over
    // windows of `windowFrames`, or the whole buffer when 0).
    void Normalise(float peak, float rms, std::size_t windowFrames);

  private:
    std::vector<std::vector<float>> _data;
};

}  // namespace contentgen::synth
