#include "engine/resources/TexturePageFile.h"

#include <lz4.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/resources/TexturePageFormat.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reused per thread, so loading a page allocates nothing once the largest block has been seen.
std::vector<uint8_t>& BlockScratch() {
    thread_local std::vector<uint8_t> scratch;
    return scratch;
}

void SwapRedAndBlue(uint8_t* row, int width) {
    for (int x = 0; x < width; ++x, row += 4) std::swap(row[0], row[2]);
}

}  // namespace

PictureSource ProbePicture(const std::filesystem::path& png) {
    PictureSource source;
    source.png = png;
    std::filesystem::path page = png;
    page.replace_extension(texture_page::kExtension);
    uint8_t head[texture_page::kHeaderSize > 33 ? texture_page::kHeaderSize : 33];
    if (File f{std::fopen(page.c_str(), "rb")}) {
        texture_page::Header header;
        const size_t got = std::fread(head, 1, texture_page::kHeaderSize, f.get());
        if (texture_page::ReadHeader(head, got, header)) {
            source.page = page;
            source.width = static_cast<int>(header.width);
            source.height = static_cast<int>(header.height);
            return source;
        }
        Log::Warning("The texture page " + page.string() + " is not readable; its PNG is used.");
    }
    if (File f{std::fopen(png.c_str(), "rb")}) {
        const size_t got = std::fread(head, 1, 33, f.get());
        const PngInfo info = ReadPngInfo(head, got);
        if (info.valid && info.width > 0 && info.height > 0 &&
            info.width <= static_cast<int>(texture_page::kMaxSide) &&
            info.height <= static_cast<int>(texture_page::kMaxSide)) {
            source.width = info.width;
            source.height = info.height;
        }
    }
    return source;
}

bool DecodeTexturePage(const std::filesystem::path& page, int width, int height, PixelLayout layout,
                       uint8_t* pixels, int pitch, std::string& error) {
    File f{std::fopen(page.c_str(), "rb")};
    if (!f) {
        error = "cannot be opened";
        return false;
    }
    uint8_t head[texture_page::kHeaderSize];
    texture_page::Header header;
    if (!texture_page::ReadHeader(head, std::fread(head, 1, sizeof head, f.get()), header)) {
        error = "has no valid header";
        return false;
    }
    if (static_cast<int>(header.width) != width || static_cast<int>(header.height) != height ||
        pitch < width * 4 ||
        header.blockSize >
            static_cast<uint32_t>(LZ4_compressBound(static_cast<int>(header.PixelBytes())))) {
        error = "does not match the picture's size";
        return false;
    }
    std::vector<uint8_t>& block = BlockScratch();
    if (block.size() < header.blockSize) block.resize(header.blockSize);
    if (std::fread(block.data(), 1, header.blockSize, f.get()) != header.blockSize) {
        error = "is cut short";
        return false;
    }
    const int rowBytes = width * 4;
    const int rawSize = static_cast<int>(header.PixelBytes());
    // Rows without padding are the block's own layout: decompress straight into the texture.
    if (pitch == rowBytes) {
        if (LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                reinterpret_cast<char*>(pixels), static_cast<int>(header.blockSize),
                                rawSize) != rawSize) {
            error = "is damaged";
            return false;
        }
    } else {
        std::vector<uint8_t> raw(static_cast<size_t>(rawSize));
        if (LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                reinterpret_cast<char*>(raw.data()),
                                static_cast<int>(header.blockSize), rawSize) != rawSize) {
            error = "is damaged";
            return false;
        }
        for (int y = 0; y < height; ++y) {
            std::memcpy(pixels + static_cast<size_t>(y) * pitch,
                        raw.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
        }
    }
    if (header.layout != layout) {
        for (int y = 0; y < height; ++y)
            SwapRedAndBlue(pixels + static_cast<size_t>(y) * pitch, width);
    }
    return true;
}

bool DecodePicture(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                   std::string& error) {
    if (!source.page.empty()) {
        if (DecodeTexturePage(source.page, source.width, source.height, layout, pixels, pitch,
                              error)) {
            return true;
        }
        Log::Warning("The texture page " + source.page.string() + " " + error +
                     "; its PNG is used.");
    }
    const Bitmap image = LoadPng(source.png);
    if (image.Empty()) {
        error = "cannot be decoded";
        return false;
    }
    if (image.width != source.width || image.height != source.height) {
        error = "changed size since it was first read";
        return false;
    }
    const int rowBytes = image.width * 4;
    for (int y = 0; y < image.height; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        std::memcpy(row, image.rgba.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
        if (layout != PixelLayout::RGBA8) SwapRedAndBlue(row, image.width);
    }
    return true;
}

}  // namespace engine
