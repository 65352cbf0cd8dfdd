/*
 * Finds out a picture's size and decodes it into caller-owned pixels, from an LZ4 texture page
 * when there is a readable one and otherwise from its PNG. Probing comes first: the source it
 * fills in carries the size the caller's buffer is made for, and the decoders reject a file that
 * no longer matches it. Full-size colour goes straight to the target, while grey and reduced
 * copies are shrunk band by band, or from a whole colour picture when the bands don't divide
 * evenly. DecodePicture falls back to the PNG when a page fails; DecodePageOf reports the failure
 * instead. The only state kept between calls is a scratch buffer per thread.
 */
#include "engine/resources/TexturePageFile.h"

#include <lz4.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/resources/TexturePageFormat.h"

namespace engine {
namespace {

struct FileCloser {
    // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reused per thread, so loading a page allocates nothing once the largest block has been seen.
std::vector<uint8_t>& BlockScratch() {
    // The next page decoded on the same thread overwrites this buffer. Helper threads must use the
    // reference their caller took, since calling this themselves would give them a buffer of their
    // own.
    thread_local std::vector<uint8_t> scratch;
    return scratch;
}

// A page's bands are decoded by at most this many threads: more gained nothing on a busy machine
// (the other pages of a screen are decoding beside it), and phones have about four big cores.
constexpr uint32_t kMaxDecodeThreads = 4;

// Swapping is its own inverse, so this converts RGBA to BGRA and back; green and alpha stay in
// place.
void SwapRedAndBlue(uint8_t* row, int width) {
    for (int x = 0; x < width; ++x, row += 4) std::swap(row[0], row[2]);
}

}  // namespace

namespace {

// True when the PNG has no alpha channel and no transparent colour: colour type grey or RGB and
// no tRNS chunk before its pixels. Reads only the chunk headers.
bool PngIsOpaque(const std::filesystem::path& png) {
    File f{std::fopen(png.c_str(), "rb")};
    // Every failure here answers false: a picture counts as opaque only when that has been
    // established.
    if (!f) return false;
    // The 8-byte PNG signature and the whole IHDR chunk (4 length, 4 type, 13 data, 4 checksum)
    // make 33 bytes; the colour type is the tenth data byte, at 8 + 8 + 9 = 25.
    uint8_t head[33];
    if (std::fread(head, 1, sizeof head, f.get()) != sizeof head) return false;
    const uint8_t colourType = head[25];
    if (colourType != 0 && colourType != 2) return false;
    long at = 33;
    // The limit on chunks bounds the reading for a file that never reaches its pixels; such a file
    // counts as not opaque.
    for (int chunk = 0; chunk < 64; ++chunk) {
        uint8_t header[8];
        if (std::fseek(f.get(), at, SEEK_SET) != 0 ||
            std::fread(header, 1, sizeof header, f.get()) != sizeof header) {
            return false;
        }
        const uint32_t length = (uint32_t{header[0]} << 24) | (uint32_t{header[1]} << 16) |
                                (uint32_t{header[2]} << 8) | header[3];
        if (std::memcmp(header + 4, "tRNS", 4) == 0) return false;
        // PNG requires tRNS to come before the pixel data, so reaching IDAT first settles the
        // question.
        if (std::memcmp(header + 4, "IDAT", 4) == 0) return true;
        if (length > (1u << 30)) return false;
        // The length counts only the data; 12 more bytes hold the length, type and checksum. A
        // chunk at 33 with 9 data bytes puts the next one at 54.
        at += 12 + static_cast<long>(length);
    }
    return false;
}

}  // namespace

PictureSource ProbePicture(const std::filesystem::path& png) {
    PictureSource source = ProbeSize(png);
    // Opacity is read from the PNG even when the size came from the page, so a page without its
    // PNG reads as not opaque.
    if (source.Valid()) source.opaque = PngIsOpaque(png);
    return source;
}

// Setting source.page is how the decoders learn that a page can be used, so it happens only once
// the page's header has been accepted. When neither file gives a size, width and height keep their
// defaults.
PictureSource ProbeSize(const std::filesystem::path& png) {
    PictureSource source;
    source.png = png;
    std::filesystem::path page = png;
    page.replace_extension(texture_page::kExtension);
    uint8_t head[texture_page::kHeaderSize > 33 ? texture_page::kHeaderSize : 33];
    // A page that does not exist is passed over silently; only one that exists with a bad header
    // is warned about.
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

namespace {

// Rows of a page as they are decoded, in `layout`: the first row's number, the count, the rows
// (width * 4 bytes apart); they are gone once it returns.
using BandSink = std::function<void(int firstRow, int rows, uint8_t* band)>;

// The page into pixels, or band by band into `sink` when there is one (then pixels is unused).
bool DecodeBands(const std::filesystem::path& page, int width, int height, PixelLayout layout,
                 uint8_t* pixels, int pitch, const BandSink* sink, std::string& error) {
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
    // The caller sized its buffer from an earlier probe, so a page that changed since must be
    // refused before anything is written. With a sink there is no target here, and pitch is not
    // checked.
    if (static_cast<int>(header.width) != width || static_cast<int>(header.height) != height ||
        (!sink && pitch < width * 4)) {
        error = "does not match the picture's size";
        return false;
    }
    // The band table, then every block, read at once into memory this thread keeps.
    std::error_code ec;
    const uintmax_t fileSize = std::filesystem::file_size(page, ec);
    const size_t rest = texture_page::kHeaderSize + header.TableSize();
    // The comparison with rest comes before the subtraction, which would wrap round on a file
    // shorter than its header.
    if (ec || fileSize < rest || fileSize - texture_page::kHeaderSize > (size_t{1} << 31)) {
        error = "is cut short";
        return false;
    }
    std::vector<uint8_t>& data = BlockScratch();
    const size_t dataSize = static_cast<size_t>(fileSize) - texture_page::kHeaderSize;
    if (data.size() < dataSize) data.resize(dataSize);
    if (std::fread(data.data(), 1, dataSize, f.get()) != dataSize) {
        error = "is cut short";
        return false;
    }
    const int rowBytes = width * 4;
    // Offsets count from the band table's start, and band k occupies offsets[k] up to offsets[k +
    // 1]. With a table of 8 bytes and bands of 100 and 50 they are 8, 108 and 158, and dataSize
    // must then be 158.
    std::vector<size_t> offsets(header.bandCount + 1);
    offsets[0] = header.TableSize();
    for (uint32_t k = 0; k < header.bandCount; ++k) {
        const uint32_t size = texture_page::GetU32(data.data() + 4 * static_cast<size_t>(k));
        const int raw = static_cast<int>(header.RowsOfBand(k)) * rowBytes;
        // LZ4 never needs more than its compress bound for a band, so a larger size, or zero,
        // means a corrupt table.
        if (size == 0 || size > static_cast<uint32_t>(LZ4_compressBound(raw))) {
            error = "has a band of impossible size";
            return false;
        }
        offsets[k + 1] = offsets[k] + size;
    }
    // This exact match also keeps every band inside the bytes just read; the scratch buffer may be
    // longer and hold leftovers of an earlier page.
    if (offsets[header.bandCount] != dataSize) {
        error = "does not end where its last band does";
        return false;
    }
    // Band k into rows [k * bandRows, ...) of `into`, whose rows are rowBytes apart.
    auto decodeBand = [&](uint32_t k, uint8_t* into) {
        const int raw = static_cast<int>(header.RowsOfBand(k)) * rowBytes;
        // LZ4 returns the bytes written, or a negative number on bad input, so a band that unpacks
        // to too few rows fails as well.
        return LZ4_decompress_safe(reinterpret_cast<const char*>(data.data() + offsets[k]),
                                   reinterpret_cast<char*>(into),
                                   static_cast<int>(offsets[k + 1] - offsets[k]), raw) == raw;
    };
    bool ok = true;
    if (sink) {
        // One band's rows at a time: a reduced copy needs no full-size picture of its own.
        std::vector<uint8_t> band(static_cast<size_t>(header.bandRows) * rowBytes);
        // Bands reach the sink in order on the calling thread. If a later one is damaged, the
        // earlier ones have already been handed over, so the output is partly written when this
        // fails.
        for (uint32_t k = 0; ok && k < header.bandCount; ++k) {
            ok = decodeBand(k, band.data());
            const int rows = static_cast<int>(header.RowsOfBand(k));
            if (!ok) break;
            // The swap comes before the sink because the grey conversion weighs red and blue
            // differently and finds them by `layout`.
            if (header.layout != layout) {
                for (int r = 0; r < rows; ++r)
                    SwapRedAndBlue(band.data() + static_cast<size_t>(r) * rowBytes, width);
            }
            (*sink)(static_cast<int>(k * header.bandRows), rows, band.data());
        }
        if (!ok) error = "is damaged";
        return ok;
    }
    // Only rows without padding let a band unpack directly into its place.
    if (pitch == rowBytes) {
        // Straight into the texture, the bands side by side.
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        const uint32_t workers =
            std::min<uint32_t>({header.bandCount, hardware, kMaxDecodeThreads});
        std::atomic<bool> allGood{true};
        // Each worker takes every workers-th band: with 10 bands and 4 workers, worker 1 decodes
        // 1, 5 and 9. Bands cover separate rows, so the pixels need no lock; a failure stops the
        // others before their next band.
        auto run = [&](uint32_t first) {
            for (uint32_t k = first; k < header.bandCount && allGood; k += workers) {
                if (!decodeBand(k, pixels + static_cast<size_t>(k) * header.bandRows * rowBytes)) {
                    allGood = false;
                }
            }
        };
        std::vector<std::thread> threads;
        // The calling thread is worker 0, so a page of one band starts no threads.
        for (uint32_t t = 1; t < workers; ++t) threads.emplace_back(run, t);
        run(0);
        // The workers use this function's locals by reference, so they must all finish before it
        // goes on.
        for (std::thread& t : threads) t.join();
        ok = allGood;
    } else {
        // The target's rows have padding, so each band is unpacked aside and copied row by row. At
        // width 100 and pitch 512, 400 bytes are copied per row and the last 112 stay untouched.
        std::vector<uint8_t> band(static_cast<size_t>(header.bandRows) * rowBytes);
        for (uint32_t k = 0; ok && k < header.bandCount; ++k) {
            ok = decodeBand(k, band.data());
            for (uint32_t r = 0; ok && r < header.RowsOfBand(k); ++r) {
                std::memcpy(pixels + (static_cast<size_t>(k) * header.bandRows + r) * pitch,
                            band.data() + static_cast<size_t>(r) * rowBytes, rowBytes);
            }
        }
    }
    if (!ok) {
        error = "is damaged";
        return false;
    }
    if (header.layout != layout) {
        for (int y = 0; y < height; ++y)
            SwapRedAndBlue(pixels + static_cast<size_t>(y) * pitch, width);
    }
    return true;
}

// Bands of a row count that the reduction divides, so that each band's rows reduce on their own.
int BandRowsOf(const std::filesystem::path& page) {
    // Answers 0 when the page can't be read, which sends the caller to the whole-picture route.
    File f{std::fopen(page.c_str(), "rb")};
    if (!f) return 0;
    uint8_t head[texture_page::kHeaderSize];
    texture_page::Header header;
    if (!texture_page::ReadHeader(head, std::fread(head, 1, sizeof head, f.get()), header))
        return 0;
    return static_cast<int>(header.bandRows);
}

// A reduced (or grey) copy of the page file, reduced band by band as the bands are decoded.
// False (nothing logged) when the page can't be read so; `handled` tells whether it was tried.
bool DecodeShrunkByBands(const PictureSource& source, PixelLayout layout, uint8_t* pixels,
                         int pitch, bool& handled, std::string& error) {
    // Grey takes precedence over halvings and always halves once; otherwise 3 halvings give a
    // factor of 8.
    const int factor = source.grey ? 2 : 1 << source.halvings;
    const int bandRows = BandRowsOf(source.page);
    // Blocks must not straddle two bands. Bands of 64 rows suit a factor of 8, but bands of 60
    // would leave 4 rows needing the next band.
    handled = bandRows > 0 && bandRows % factor == 0;
    if (!handled) return false;
    const BandSink sink = [&](int firstRow, int rows, uint8_t* band) {
        // The division is exact, as firstRow is a multiple of bandRows: row 192 at factor 4 lands
        // on output row 48.
        uint8_t* to = pixels + static_cast<size_t>(firstRow / factor) * pitch;
        if (source.grey) {
            ShrinkToGrey(band, source.width, rows, to, pitch, layout);
        } else {
            ShrinkColour(band, source.width, rows, factor, to, pitch);
        }
    };
    return DecodeBands(source.page, source.width, source.height, layout, nullptr, 0, &sink, error);
}

}  // namespace

bool DecodeTexturePage(const std::filesystem::path& page, int width, int height, PixelLayout layout,
                       uint8_t* pixels, int pitch, std::string& error) {
    return DecodeBands(page, width, height, layout, pixels, pitch, nullptr, error);
}

// Sizes round up, so 5 by 3 becomes 3 by 2. The source rows must be packed, width * 4 bytes apart;
// pitch applies to the output only.
void ShrinkToGrey(const uint8_t* from, int width, int height, uint8_t* to, int pitch,
                  PixelLayout layout) {
    const int r = layout == PixelLayout::RGBA8 ? 0 : 2;
    const int b = 2 - r;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < (height + 1) / 2; ++y) {
        const uint8_t* row0 = from + static_cast<size_t>(2 * y) * rowBytes;
        // At an odd edge the last row or column is used twice, so each output pixel still averages
        // four samples.
        const uint8_t* row1 = 2 * y + 1 < height ? row0 + rowBytes : row0;
        uint8_t* out = to + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < (width + 1) / 2; ++x, out += 4) {
            const int x0 = 2 * x * 4;
            const int x1 = 2 * x + 1 < width ? x0 + 4 : x0;
            const uint8_t* px[4] = {row0 + x0, row0 + x1, row1 + x0, row1 + x1};
            // Colour weighted by alpha, so that see-through pixels bring no dark fringe.
            int alpha = 0, luma = 0;
            for (const uint8_t* p : px) {
                alpha += p[3];
                // The weights add up to 1000, and 500 rounds to nearest: red 200, green 100, blue
                // 50 gives 124700 / 1000 = 124.
                luma += p[3] * ((299 * p[r] + 587 * p[1] + 114 * p[b] + 500) / 1000);
            }
            // If only one of the four pixels has alpha 255 and luma 124, and the rest are clear,
            // grey stays 124 while the output alpha becomes 257 / 4 = 64.
            const int grey = alpha > 0 ? (luma + alpha / 2) / alpha : 0;
            out[0] = out[1] = out[2] = static_cast<uint8_t>(std::min(grey, 255));
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
}

// The three colour channels are treated alike, so no layout is needed and the output keeps the
// input's order. Sizes round up: 10 pixels at factor 4 give 3 columns, the last averaging only 2.
void ShrinkColour(const uint8_t* from, int width, int height, int factor, uint8_t* to, int pitch) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y * factor < height; ++y) {
        const int y1 = std::min(height, (y + 1) * factor);
        uint8_t* out = to + static_cast<size_t>(y) * pitch;
        for (int x = 0; x * factor < width; ++x, out += 4) {
            const int x1 = std::min(width, (x + 1) * factor);
            // Colour weighted by alpha, so that see-through pixels bring no dark fringe.
            uint64_t alpha = 0, c0 = 0, c1 = 0, c2 = 0, count = 0;
            for (int sy = y * factor; sy < y1; ++sy) {
                const uint8_t* p =
                    from + static_cast<size_t>(sy) * rowBytes + static_cast<size_t>(x * factor) * 4;
                for (int sx = x * factor; sx < x1; ++sx, p += 4) {
                    alpha += p[3];
                    c0 += uint64_t{p[3]} * p[0];
                    c1 += uint64_t{p[3]} * p[1];
                    c2 += uint64_t{p[3]} * p[2];
                    ++count;
                }
            }
            // A fully transparent block gives zero colour instead of dividing by zero.
            const auto channel = [alpha](uint64_t sum) {
                return static_cast<uint8_t>(
                    alpha > 0 ? std::min<uint64_t>((sum + alpha / 2) / alpha, 255) : 0);
            };
            out[0] = channel(c0);
            out[1] = channel(c1);
            out[2] = channel(c2);
            // Alpha is divided by the pixels really in the block, so edge blocks don't fade. Two
            // pixels of alpha 255 and 0 give 256 / 2 = 128.
            out[3] = static_cast<uint8_t>((alpha + count / 2) / count);
        }
    }
}

namespace {

// Ignores grey and halvings: the result is full size, so `pixels` must hold the whole picture.
bool DecodeInColour(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                    std::string& error) {
    if (!source.page.empty()) {
        if (DecodeTexturePage(source.page, source.width, source.height, layout, pixels, pitch,
                              error)) {
            return true;
        }
        // The page's error texts are phrased to complete this sentence. If the PNG fails too, its
        // own text replaces them.
        Log::Warning("The texture page " + source.page.string() + " " + error +
                     "; its PNG is used.");
    }
    const Bitmap image = LoadPng(source.png);
    if (image.Empty()) {
        error = "cannot be decoded";
        return false;
    }
    // The size may come from the page or an older PNG; copying a picture of another size would
    // overrun or misplace rows in the caller's buffer.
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

// The grey or reduced copy the source asks for, from its whole colour picture.
void ShrinkWhole(const PictureSource& source, PixelLayout layout, const uint8_t* colour,
                 uint8_t* pixels, int pitch) {
    if (source.grey) {
        ShrinkToGrey(colour, source.width, source.height, pixels, pitch, layout);
    } else {
        ShrinkColour(colour, source.width, source.height, 1 << source.halvings, pixels, pitch);
    }
}

// Decoded whole in colour first, then reduced: the PNG, or a page whose bands don't divide.
bool DecodePictureWhole(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                        std::string& error) {
    // The pitch of width * 4 gives the packed rows the shrinking functions expect, and lets the
    // bands of a page unpack side by side. A 2048 by 2048 picture takes 16 MiB here for the
    // duration of the call.
    std::vector<uint8_t> colour(static_cast<size_t>(source.width) * source.height * 4);
    if (!DecodeInColour(source, layout, colour.data(), source.width * 4, error)) return false;
    ShrinkWhole(source, layout, colour.data(), pixels, pitch);
    return true;
}

}  // namespace

// On false, `pixels` may be partly written and `error` says what went wrong with the last file
// tried.
bool DecodePicture(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                   std::string& error) {
    if (!source.grey && source.halvings <= 0) {
        return DecodeInColour(source, layout, pixels, pitch, error);
    }
    if (!source.page.empty()) {
        bool handled = false;
        if (DecodeShrunkByBands(source, layout, pixels, pitch, handled, error)) return true;
        // The page was tried and failed, so it is cleared from the copy to keep DecodeInColour
        // from reading it again. When it was not tried, the call at the end still uses the page,
        // decoded whole.
        if (handled) {
            Log::Warning("The texture page " + source.page.string() + " " + error +
                         "; its PNG is used.");
            PictureSource fromPng = source;
            fromPng.page.clear();
            return DecodePictureWhole(fromPng, layout, pixels, pitch, error);
        }
    }
    return DecodePictureWhole(source, layout, pixels, pitch, error);
}

// Uses the page alone: it neither turns to the PNG nor logs, leaving both to the caller.
bool DecodePageOf(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                  std::string& error) {
    if (!source.grey && source.halvings <= 0) {
        return DecodeTexturePage(source.page, source.width, source.height, layout, pixels, pitch,
                                 error);
    }
    bool handled = false;
    const bool done = DecodeShrunkByBands(source, layout, pixels, pitch, handled, error);
    // Once the bands were tried, the result is final; only bands the factor doesn't divide, or an
    // unreadable header, go on to the whole decode, which sets `error` if it fails.
    if (handled) return done;
    std::vector<uint8_t> colour(static_cast<size_t>(source.width) * source.height * 4);
    if (!DecodeTexturePage(source.page, source.width, source.height, layout, colour.data(),
                           source.width * 4, error)) {
        return false;
    }
    ShrinkWhole(source, layout, colour.data(), pixels, pitch);
    return true;
}

}  // namespace engine
