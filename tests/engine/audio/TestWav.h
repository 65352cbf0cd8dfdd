/*
 * Builds WAV files in memory from a small description and writes them to a scratch folder that
 * removes itself. A test fills a WavSpec, often from Tone, turns it into bytes with WavBytes and
 * stores them with WriteFile under a TempDir. Header fields are written as given and not checked,
 * so a test can also produce broken files.
 */
#pragma once
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Small WAV files made on the spot, and a scratch folder for them.
namespace audio_test {

// Writes the lowest byte first, as WAV requires: 44100 is 0xAC44 and comes out as 44 AC 00 00.
inline void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}
inline void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0;  // 0: the right value
    // Interleaved by channel, and written as 16-bit values even when bits says otherwise.
    std::vector<std::int16_t> samples;
    std::string chunkBeforeData;  // raw chunk bytes placed between "fmt " and "data"
};

inline std::string WavBytes(const WavSpec& spec) {
    const std::uint16_t align = spec.blockAlign ? spec.blockAlign : spec.channels * spec.bits / 8;
    std::string data;
    for (std::int16_t s : spec.samples) {
        PutU16(data, static_cast<std::uint16_t>(s));
    }
    std::string out = "RIFF";
    // Counts what follows the size field: WAVE (4), the fmt chunk (8 + 16), any extra chunk, the
    // data header (8) and the samples. One mono sample gives 38.
    PutU32(out, static_cast<std::uint32_t>(4 + 24 + spec.chunkBeforeData.size() + 8 + data.size()));
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, spec.format);
    PutU16(out, spec.channels);
    PutU32(out, spec.rate);
    PutU32(out, spec.rate * align);
    PutU16(out, align);
    PutU16(out, spec.bits);
    out += spec.chunkBeforeData;
    out += "data";
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

// A soft sine of `seconds` at 440 Hz, mono.
inline std::vector<std::int16_t> Tone(double seconds, int rate = 44100) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate));
    }
    return samples;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class TempDir {
  public:
    explicit TempDir(const std::string& name)
        : _path(std::filesystem::temp_directory_path() /
                ("sweet_audio_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace audio_test
