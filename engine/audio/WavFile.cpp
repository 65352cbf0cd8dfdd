/*
 * Reads a WAV file by walking its chunks. Load checks the 12-byte RIFF header, then moves from
 * chunk to chunk, takes the layout from the format chunk and returns as soon as it has handled the
 * data chunk, so whatever follows the data is not examined. The format must come first, because
 * the frame count is derived from it. Failures report their reason through Fail and give no
 * object.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <fstream>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t U32(const unsigned char* p) {
    // Assembles little-endian bytes by shifting, whatever the host's byte order: 44 AC 00 00 in
    // hex becomes 0xAC44 = 44100. The top byte is made unsigned first, since shifting it as an int
    // could reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

}  // namespace

std::optional<WavFile> WavFile::Load(const std::filesystem::path& file, bool withSamples,
                                     std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open " + file.string());
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        Fail(error, file.string() + " is not a RIFF/WAVE file");
        return std::nullopt;
    }

    WavFile wav;
    bool haveFormat = false;
    std::uint16_t blockAlign = 0;
    // Positions are 64-bit, so adding a 32-bit chunk size cannot wrap around and slip past the
    // truncation test below.
    std::uint64_t pos = 12;
    // Fewer than 8 bytes left cannot hold another chunk header, which ends the walk.
    while (pos + 8 <= fileSize) {
        std::array<unsigned char, 8> header{};
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
            break;
        }
        const std::string id(header.begin(), header.begin() + 4);
        const std::uint64_t size = U32(header.data() + 4);
        const std::uint64_t body = pos + 8;
        if (body + size > fileSize) {
            Fail(error, file.string() + " is truncated in its '" + id + "' chunk");
            return std::nullopt;
        }
        if (id == "fmt ") {
            // The fields used fill 16 bytes. A longer chunk is accepted, and its extra bytes are
            // skipped because pos advances by the declared size, not by what was read.
            if (size < 16) {
                Fail(error, file.string() + " has a short format chunk");
                return std::nullopt;
            }
            std::array<unsigned char, 16> fmt{};
            in.read(reinterpret_cast<char*>(fmt.data()), fmt.size());
            const std::uint16_t tag = U16(fmt.data());
            wav._channels = U16(fmt.data() + 2);
            const std::uint32_t rate = U32(fmt.data() + 4);
            blockAlign = U16(fmt.data() + 12);
            wav._bitsPerSample = U16(fmt.data() + 14);
            if (tag != kFormatPcm && tag != kFormatFloat && tag != kFormatExtensible) {
                Fail(error, file.string() + " uses an unsupported compression");
                return std::nullopt;
            }
            // The block size must match the layout: 2 channels of 16 bits need 2 * 16 / 8 = 4.
            // Together with the channel and bit limits this also keeps blockAlign above zero for
            // the division in the data branch.
            const int bits = wav._bitsPerSample;
            if (wav._channels < 1 || wav._channels > 8 || rate < 1000 || rate > 384000 ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
                blockAlign != wav._channels * bits / 8) {
                Fail(error, file.string() + " has an invalid format chunk");
                return std::nullopt;
            }
            wav._sampleRate = static_cast<int>(rate);
            // The extensible tag does not itself tell integer from float, and its subformat is not
            // read: 8, 16 and 24 bits count as integer, 32 bits do not.
            wav._integerPcm = tag == kFormatPcm || (tag == kFormatExtensible && bits != 32);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                Fail(error, file.string() + " has its data before its format");
                return std::nullopt;
            }
            // Integer division drops an incomplete last frame: 10 bytes at 4 per frame make 2
            // frames.
            wav._frames = static_cast<std::size_t>(size / blockAlign);
            if (withSamples) {
                if (!wav._integerPcm || wav._bitsPerSample != 16) {
                    Fail(error, file.string() + " is not 16-bit PCM");
                    return std::nullopt;
                }
                std::vector<unsigned char> bytes(wav._frames * blockAlign);
                in.read(reinterpret_cast<char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
                // One entry per channel per frame, so 2 stereo frames of 8 bytes give 4 samples.
                wav._samples.resize(bytes.size() / 2);
                for (std::size_t i = 0; i < wav._samples.size(); ++i) {
                    wav._samples[i] = static_cast<std::int16_t>(U16(bytes.data() + 2 * i));
                }
            }
            return wav;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next header is at 20 + 5 + 1 = 26.
        pos = body + size + (size & 1);  // chunks are padded to an even length
    }
    Fail(error, file.string() + (haveFormat ? " has no data chunk" : " has no format chunk"));
    return std::nullopt;
}

}  // namespace engine
