#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a RIFF/WAVE file holds. The header is always read and checked; the samples are decoded
// only on request and only for 16-bit integer PCM, the format the content generator writes.
class WavFile {
  public:
    // Returns nothing and sets *error (when given) for a missing, malformed or truncated file.
    static std::optional<WavFile> Load(const std::filesystem::path& file, bool withSamples,
                                       std::string* error = nullptr);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int BitsPerSample() const { return _bitsPerSample; }
    bool IsIntegerPcm() const { return _integerPcm; }
    std::size_t Frames() const { return _frames; }
    double Seconds() const {
        return _sampleRate > 0 ? static_cast<double>(_frames) / _sampleRate : 0.0;
    }
    // Interleaved samples; empty unless loaded withSamples.
    const std::vector<std::int16_t>& Samples() const { return _samples; }

  private:
    int _channels = 0;
    int _sampleRate = 0;
    int _bitsPerSample = 0;
    bool _integerPcm = false;
    std::size_t _frames = 0;
    std::vector<std::int16_t> _samples;
};

}  // namespace engine
