#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Facts from a PNG's header.
struct PngInfo {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
    int bitDepth = 0;
    bool valid = false;
};

// PNG with fast settings (compression level 1, the "sub" filter): photos and screenshots are
// written while the game runs. withAlpha false writes 24-bit RGB and drops the alpha channel.
std::vector<uint8_t> EncodePng(const Bitmap& image, bool withAlpha);
bool SavePng(const Bitmap& image, const std::filesystem::path& path, bool withAlpha);

// Any PNG, returned as straight RGBA8; empty (with a log line) when it can't be read.
// `name` (a file) is named in the log lines when the bytes are not a readable PNG.
Bitmap DecodePng(const uint8_t* data, size_t size, std::string_view name = {});
inline Bitmap DecodePng(const std::vector<uint8_t>& bytes) {
    return DecodePng(bytes.data(), bytes.size());
}
Bitmap LoadPng(const std::filesystem::path& path);
PngInfo ReadPngInfo(const uint8_t* data, size_t size);

}  // namespace engine
