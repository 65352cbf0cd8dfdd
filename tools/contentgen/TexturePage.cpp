/*
 * Saves cairo pictures as PNG files and, for large ones, also as a texture page of LZ4-compressed
 * bands. A page is made by turning cairo's premultiplied pixels into straight alpha, compressing
 * the rows band by band, and writing the header, the table of band sizes and the blocks in that
 * order. WritePicture decides by pixel count whether the page is made.
 */
#include "tools/contentgen/TexturePage.h"

#include <lz4hc.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/resources/TexturePageFormat.h"
#include "tools/contentgen/Atlas.h"

namespace contentgen {
namespace {

// Below this many pixels a PNG decodes in well under a millisecond; a page would only add files.
constexpr int kMinPagePixels = 256 * 256;

}  // namespace

void WriteTexturePage(cairo_surface_t* surface, const std::filesystem::path& file) {
    namespace tp = engine::texture_page;
    // Cairo may still hold pending drawing; without the flush the pixel data read below could be
    // out of date.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || width <= 0 ||
        height <= 0) {
        throw std::runtime_error("not an ARGB32 picture: " + file.string());
    }
    // B, G, R, A bytes: what the renderer's ARGB8888 textures hold on a little-endian machine.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, out += 4) {
            uint32_t pixel;
            std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
            // Colours are stored multiplied by alpha, so each is divided back with rounding: alpha
            // 128 and red 64 give (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover
            // and would divide by zero.
            const uint32_t alpha = pixel >> 24;
            if (alpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // cairo's own rounding when it writes a PNG.
            out[2] = static_cast<uint8_t>((((pixel >> 16) & 0xff) * 255 + alpha / 2) / alpha);
            out[1] = static_cast<uint8_t>((((pixel >> 8) & 0xff) * 255 + alpha / 2) / alpha);
            out[0] = static_cast<uint8_t>(((pixel & 0xff) * 255 + alpha / 2) / alpha);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    tp::Header header;
    header.layout = tp::Layout::BGRA8;
    header.width = static_cast<uint32_t>(width);
    header.height = static_cast<uint32_t>(height);
    header.bandRows = tp::kDefaultBandRows;
    header.bandCount = tp::Header::BandsFor(header.height, header.bandRows);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> table(header.TableSize());
    std::vector<char> blocks;
    std::vector<char> block;
    for (uint32_t k = 0; k < header.bandCount; ++k) {
        // RowsOfBand gives the row count for each band, so the last one need not be full.
        const int raw = static_cast<int>(header.RowsOfBand(k) * rowBytes);
        // Sized for the worst case, so even rows that do not shrink fit.
        block.resize(static_cast<size_t>(LZ4_compressBound(raw)));
        const int size = LZ4_compress_HC(
            reinterpret_cast<const char*>(pixels.data() + size_t{k} * header.bandRows * rowBytes),
            block.data(), raw, static_cast<int>(block.size()), LZ4HC_CLEVEL_DEFAULT);
        if (size <= 0) throw std::runtime_error("cannot compress " + file.string());
        // Only the compressed size is stored, 4 bytes per band; as the blocks lie end to end, a
        // band starts at the sum of the sizes before it.
        tp::PutU32(table.data() + 4 * size_t{k}, static_cast<uint32_t>(size));
        blocks.insert(blocks.end(), block.begin(), block.begin() + size);
    }
    uint8_t head[tp::kHeaderSize];
    tp::WriteHeader(header, head);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(head), sizeof head);
    stream.write(reinterpret_cast<const char*>(table.data()),
                 static_cast<std::streamsize>(table.size()));
    stream.write(blocks.data(), static_cast<std::streamsize>(blocks.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers them
    // all.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void WritePicture(cairo_surface_t* surface, const std::filesystem::path& pngFile) {
    WritePng(surface, pngFile);
    const int pixels =
        cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    // 256 by 256 is 65536 pixels and gets a page; 255 by 256 is 65280 and stays a PNG only.
    if (pixels < kMinPagePixels) return;
    std::filesystem::path page = pngFile;
    page.replace_extension(engine::texture_page::kExtension);
    WriteTexturePage(surface, page);
}

}  // namespace contentgen
