#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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

// The same PNG as EncodePng, fed a few rows at a time: a picture far larger than the strips
// it is drawn in never has to be in memory whole, only its encoded bytes.
class PngRowWriter {
  public:
    PngRowWriter(int width, int height, bool withAlpha);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // `rows` rows of straight RGBA8, width x 4 bytes each, the next ones down the picture.
    // False once anything went wrong or more rows come than the picture has.
    bool WriteRows(const uint8_t* rgba, int rows);
    // The encoded picture; empty (with a log line) when the rows fell short or failed.
    std::vector<uint8_t> Finish();
    int RowsWritten() const;

    struct Stream;  // libpng's side, kept in Png.cpp

  private:
    std::unique_ptr<Stream> _state;
};

// Any PNG, returned as straight RGBA8; empty (with a log line) when it can't be read.
// `name` (a file) is named in the log lines when the bytes are not a readable PNG.
Bitmap DecodePng(const uint8_t* data, size_t size, std::string_view name = {});
inline Bitmap DecodePng(const std::vector<uint8_t>& bytes) {
    return DecodePng(bytes.data(), bytes.size());
}
Bitmap LoadPng(const std::filesystem::path& path);
PngInfo ReadPngInfo(const uint8_t* data, size_t size);

}  // namespace engine
