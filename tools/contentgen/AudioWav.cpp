/*
 * Builds a complete WAV file in memory and then writes it to disk in one call. The byte helpers
 * append to one growing vector, so the order of the calls in WriteWav is the file layout: a
 * 44-byte header, then the samples frame by frame with the channels interleaved.
 */
#include "tools/contentgen/AudioWav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/SynthCore.h"

namespace contentgen {

namespace {

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        // Shifting instead of copying memory gives little-endian output on any host: 0x01020304
        // goes out as 04 03 02 01.
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}
void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const synth::SynthBuffer& buffer) {
    const std::uint16_t channels = static_cast<std::uint16_t>(buffer.Channels());
    const std::size_t frames = buffer.Frames();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    const std::uint32_t rate = synth::kSampleRate;

    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size counts the bytes after this field: 36 of header plus the samples.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // integer PCM
    PutU16(bytes, channels);
    PutU32(bytes, rate);
    PutU32(bytes, rate * channels * 2);
    PutU16(bytes, static_cast<std::uint16_t>(channels * 2));
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double v = std::clamp(static_cast<double>(buffer.Channel(c)[i]), -1.0, 1.0);
            // Full scale maps to 32767 on both sides, so -1.0 becomes -32767 and -32768 never
            // occurs.
            const long s = std::clamp(std::lround(v * 32767.0), -32767L, 32767L);
            PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
        }
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through write, so this test reports that case too.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace contentgen
