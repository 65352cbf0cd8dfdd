#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

// The texture page file (".tpage"), written by the content generator beside a large PNG so that
// the game loads it at the speed of the disk: a fixed header, then the pixels in the renderer's
// native layout (straight alpha, rows from the top, no padding), cut into bands of rows that
// are each one LZ4 block, so that the bands of one page decompress side by side. The PNG stays
// beside it for people and tools. All numbers are little-endian.
//
//   offset  size  field
//   0       4     magic "SDTP"
//   4       2     version (1)
//   6       2     layout (PixelLayout: 1 B,G,R,A; 2 R,G,B,A)
//   8       4     width in pixels
//   12      4     height in pixels
//   16      4     rows per band (the last band may have fewer)
//   20      4     number of bands: height / rows per band, rounded up
//   24      4 * n size in bytes of each band's LZ4 block
//   ...           the blocks, in band order; band k decompresses to exactly
//                 (rows of band k) * width * 4 bytes, and nothing follows the last one
namespace texture_page {

constexpr char kMagic[4] = {'S', 'D', 'T', 'P'};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 24;
constexpr const char* kExtension = ".tpage";
// Larger than any page the renderers accept; keeps a hostile header from asking for gigabytes.
constexpr uint32_t kMaxSide = 16384;
// What the generator writes: 1 MB of pixels a band on a 2048-pixel-wide page.
constexpr uint32_t kDefaultBandRows = 128;

using Layout = PixelLayout;

struct Header {
    Layout layout = Layout::BGRA8;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bandRows = kDefaultBandRows;
    uint32_t bandCount = 0;

    size_t PixelBytes() const { return static_cast<size_t>(width) * height * 4; }
    size_t TableSize() const { return static_cast<size_t>(bandCount) * 4; }
    uint32_t RowsOfBand(uint32_t band) const {
        const uint32_t first = band * bandRows;
        return first >= height ? 0 : (height - first < bandRows ? height - first : bandRows);
    }
    static uint32_t BandsFor(uint32_t height, uint32_t bandRows) {
        return bandRows == 0 ? 0 : (height + bandRows - 1) / bandRows;
    }
};

inline void PutU16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint16_t GetU16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}
inline uint32_t GetU32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

inline void WriteHeader(const Header& header, uint8_t (&out)[kHeaderSize]) {
    std::memset(out, 0, kHeaderSize);
    std::memcpy(out, kMagic, 4);
    PutU16(out + 4, kVersion);
    PutU16(out + 6, static_cast<uint16_t>(header.layout));
    PutU32(out + 8, header.width);
    PutU32(out + 12, header.height);
    PutU32(out + 16, header.bandRows);
    PutU32(out + 20, header.bandCount);
}

// False for anything that is not a version-1 page of a known layout, a usable size and a band
// count that fits its height.
inline bool ReadHeader(const uint8_t* data, size_t size, Header& header) {
    if (size < kHeaderSize || std::memcmp(data, kMagic, 4) != 0 || GetU16(data + 4) != kVersion) {
        return false;
    }
    const uint16_t layout = GetU16(data + 6);
    if (layout != static_cast<uint16_t>(Layout::BGRA8) &&
        layout != static_cast<uint16_t>(Layout::RGBA8)) {
        return false;
    }
    header.layout = static_cast<Layout>(layout);
    header.width = GetU32(data + 8);
    header.height = GetU32(data + 12);
    header.bandRows = GetU32(data + 16);
    header.bandCount = GetU32(data + 20);
    return header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
           header.height <= kMaxSide && header.bandRows > 0 &&
           header.bandCount == Header::BandsFor(header.height, header.bandRows);
}

}  // namespace texture_page
}  // namespace engine
