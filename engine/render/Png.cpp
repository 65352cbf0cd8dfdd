/*
 * Converts between RGBA8 bitmaps and PNG bytes through libpng. EncodePng handles a whole picture
 * in one call, while PngRowWriter keeps libpng's state between calls: the constructor writes the
 * header, WriteRows adds strips from the top down, and Finish closes the stream and hands over the
 * bytes. Both encoders share the header settings, the row packing and the callbacks. When
 * encoding, a libpng error jumps back to the latest setjmp, so each function that writes sets one
 * before its first write. Decoding uses libpng's simplified API, which reports errors by return
 * value.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"

namespace engine {
namespace {

// libpng delivers the encoded stream in pieces of its own choosing; each is appended to the vector
// that was registered with png_set_write_fn.
void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

// libpng requires that an error handler never returns. The message string is a temporary that is
// gone by the end of its statement, so the jump skips no destructor.
void OnPngError(png_structp png, png_const_charp message) {
    Log::Error(std::string("PNG: ") + message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// One settings for every PNG the game writes, so the one-shot and the row-by-row encoders give
// the same bytes.
void WriteHeader(png_structp png, png_infop info, int width, int height, bool withAlpha) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    // This writes the signature and the header chunks, so the size, colour type and compression
    // settings must be in place before it.
    png_write_info(png, info);
}

// RGBA8 to what the PNG stores: the same for RGBA, alpha dropped for RGB.
void PackRow(const uint8_t* src, int width, bool withAlpha, uint8_t* dst) {
    // dst needs width x 4 bytes with alpha and width x 3 without: a row of two pixels is 8 bytes
    // in, and 8 or 6 out. Callers allocate the larger size for both.
    if (withAlpha) {
        std::memcpy(dst, src, static_cast<size_t>(width) * 4);
        return;
    }
    for (int x = 0; x < width; ++x, src += 4, dst += 3) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    }
}

// Runs the encoder; kept apart from EncodePng so that nothing with a destructor lives in the
// frame that setjmp returns into.
bool Encode(const Bitmap& image, bool withAlpha, std::vector<uint8_t>& out,
            std::vector<uint8_t>& row) {
    // Null also when the libpng in use doesn't match the headers this was built with.
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp returns 0 the first time and 1 after an error in any call below. png and info don't
    // change after this point, so their values still hold when the jump lands here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, WriteToVector, FlushNothing);
    WriteHeader(png, info, image.width, image.height, withAlpha);
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        PackRow(image.rgba.data() + stride * static_cast<size_t>(y), image.width, withAlpha,
                row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& image, bool withAlpha) {
    std::vector<uint8_t> out;
    // The encoder reads width x height x 4 bytes without further checks, so a shorter buffer is
    // refused here: a 2x2 picture needs 16 bytes.
    if (image.Empty() || image.width < 0 || image.height < 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("An empty or incomplete picture can't be written as PNG.");
        return out;
    }
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
    out.reserve(static_cast<size_t>(image.width) * image.height);
    // An error part way leaves the start of a PNG in out; it is dropped, so callers get a whole
    // picture or nothing.
    if (!Encode(image, withAlpha, out, row)) return {};
    return out;
}

// What has to outlive a single call of the writer. png and info are null once destroyed, and out
// grows through WriteToVector as libpng produces bytes.
struct PngRowWriter::Stream {
    png_structp png = nullptr;
    png_infop info = nullptr;
    int width = 0;
    int height = 0;
    int rowsWritten = 0;
    bool withAlpha = false;
    // Once set, WriteRows and Finish do no more encoding; it is set after a successful Finish too.
    bool failed = false;
    std::vector<uint8_t> out;
    std::vector<uint8_t> row;
};

namespace {

// Each step that calls libpng sets its own jump point, in a frame where nothing has a
// destructor; a libpng error marks the writer failed for good.
bool StartWriter(PngRowWriter::Stream& s) {
    // On failure the structs made so far stay in s, and the caller frees them with DestroyWriter.
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!s.png) return false;
    s.info = png_create_info_struct(s.png);
    if (!s.info) return false;
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_set_write_fn(s.png, &s.out, WriteToVector, FlushNothing);
    WriteHeader(s.png, s.info, s.width, s.height, s.withAlpha);
    return true;
}

bool WriteWriterRows(PngRowWriter::Stream& s, const uint8_t* rgba, int rows) {
    // The jump point of an earlier step belongs to a function that has returned, and jumping there
    // would be undefined, so it is renewed before libpng is called.
    if (setjmp(png_jmpbuf(s.png))) return false;
    const size_t stride = static_cast<size_t>(s.width) * 4;
    for (int y = 0; y < rows; ++y) {
        PackRow(rgba + stride * static_cast<size_t>(y), s.width, s.withAlpha, s.row.data());
        png_write_row(s.png, s.row.data());
    }
    return true;
}

bool EndWriter(PngRowWriter::Stream& s) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_write_end(s.png, nullptr);
    return true;
}

// Copes with a writer that is half built or already destroyed, since the failure paths, Finish and
// the destructor may each call it on the same stream.
void DestroyWriter(PngRowWriter::Stream& s) {
    if (s.png) png_destroy_write_struct(&s.png, s.info ? &s.info : nullptr);
    s.png = nullptr;
    s.info = nullptr;
}

}  // namespace

PngRowWriter::PngRowWriter(int width, int height, bool withAlpha)
    : _state(std::make_unique<Stream>()) {
    Stream& s = *_state;
    s.width = width;
    s.height = height;
    s.withAlpha = withAlpha;
    // The constructor doesn't throw for a bad size; it leaves a failed writer whose WriteRows
    // returns false and whose Finish returns nothing.
    if (width <= 0 || height <= 0) {
        Log::Error("An empty picture can't be written as PNG.");
        s.failed = true;
        return;
    }
    s.row.resize(static_cast<size_t>(width) * 4);
    // As EncodePng: room for a picture that compresses to a byte a pixel, so the bytes are
    // seldom moved while they grow.
    s.out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (!StartWriter(s)) {
        s.failed = true;
        DestroyWriter(s);
    }
}

PngRowWriter::~PngRowWriter() {
    // Frees libpng's structs when the writer is dropped before Finish; after Finish there is
    // nothing left to free.
    DestroyWriter(*_state);
}

int PngRowWriter::RowsWritten() const {
    return _state->rowsWritten;
}

bool PngRowWriter::WriteRows(const uint8_t* rgba, int rows) {
    Stream& s = *_state;
    if (s.failed) return false;
    // Comparing with the rows still open avoids a sum that could overflow: with height 10 and 8
    // rows written, 3 is more than 2 and is refused. Zero rows are accepted, even with a null
    // pointer. A refused call ends the writer, so the rows already written are lost too.
    if (rows < 0 || (rows > 0 && !rgba) || rows > s.height - s.rowsWritten) {
        Log::Error("More rows than the picture has can't be written as PNG.");
        s.failed = true;
        DestroyWriter(s);
        return false;
    }
    if (!WriteWriterRows(s, rgba, rows)) {
        s.failed = true;
        DestroyWriter(s);
        return false;
    }
    // Counted only after the whole strip went through, as Finish compares this number with the
    // height.
    s.rowsWritten += rows;
    return true;
}

std::vector<uint8_t> PngRowWriter::Finish() {
    Stream& s = *_state;
    if (!s.failed && s.rowsWritten != s.height) {
        Log::Error("A picture of " + std::to_string(s.height) + " rows was left at " +
                   std::to_string(s.rowsWritten) + "; no PNG was written.");
        s.failed = true;
    }
    // The closing chunks are written only for a complete picture. The structs are destroyed next,
    // whatever the outcome; the bytes live in s.out and aren't affected.
    if (!s.failed && !EndWriter(s)) s.failed = true;
    DestroyWriter(s);
    if (s.failed) {
        s.out = {};
        return {};
    }
    s.failed = true;  // the bytes go once
    return std::move(s.out);
}

bool SavePng(const Bitmap& image, const std::filesystem::path& path, bool withAlpha) {
    // Encoding comes before the file is opened, because opening truncates it: a picture that can't
    // be encoded leaves an existing file as it was.
    const std::vector<uint8_t> bytes = EncodePng(image, withAlpha);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Could not write the picture " + path.string() + ".");
        return false;
    }
    return true;
}

// The bitmap is filled in only after decoding has succeeded, so every failure path returns it
// empty.
Bitmap DecodePng(const uint8_t* data, size_t size, std::string_view name) {
    const std::string what = name.empty() ? std::string("a PNG") : "the PNG " + std::string(name);
    Bitmap image;
    if (!data || size == 0) {
        Log::Error("No bytes to read " + what + " from.");
        return image;
    }
    png_image png{};
    // libpng checks the version field before it reads anything, and the rest of the struct must be
    // zero.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        Log::Error("Could not read " + what + ": " + png.message);
        return image;
    }
    // Asks libpng to convert grey, palette, RGB and 16-bit pictures to four bytes a pixel.
    // PNG_IMAGE_SIZE depends on it, so it is set before the buffer is allocated.
    png.format = PNG_FORMAT_RGBA;
    // Pages are at most 2048 on a side; anything far larger is a broken or hostile file.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        Log::Error("Refused " + what + " of " + std::to_string(png.width) + "x" +
                   std::to_string(png.height) + " pixels.");
        png_image_free(&png);
        return image;
    }
    // Four bytes a pixel; the limit above keeps this to 16384 x 16384 x 4 bytes, which is 1 GiB.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // The row stride of 0 means rows without padding, as Bitmap stores them. No background colour
    // is given, since the output keeps its alpha.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error("Could not decode " + what + ": " + png.message);
        png_image_free(&png);
        return image;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba = std::move(pixels);
    return image;
}

Bitmap LoadPng(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        Log::Error("Could not read the picture " + path.string() + ".");
        return {};
    }
    return DecodePng(bytes.data(), bytes.size(), path.string());
}

// Reads fixed offsets in the header without libpng and decodes no pixels. The 33 bytes it asks for
// are the 8 of the signature plus a 25-byte IHDR chunk: length 4, name 4, data 13, checksum 4. The
// checksum isn't compared.
PngInfo ReadPngInfo(const uint8_t* data, size_t size) {
    PngInfo info;
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height, depth, colour type.
    if (!data || size < 33 || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        return info;
    }
    // PNG stores numbers with the highest byte first: 00 00 01 00 is 256.
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(data[at]) << 24) |
               (static_cast<uint32_t>(data[at + 1]) << 16) |
               (static_cast<uint32_t>(data[at + 2]) << 8) | data[at + 3];
    };
    info.width = static_cast<int>(be32(16));
    info.height = static_cast<int>(be32(20));
    info.bitDepth = data[24];
    switch (data[25]) {
        case 0:
            info.channels = 1;
            break;
        case 2:  // RGB
        case 3:  // a palette of RGB
            info.channels = 3;
            break;
        case 4:
            info.channels = 2;
            break;
        case 6:
            info.channels = 4;
            break;
        default:
            // An unknown colour type returns with valid still false, although the size and depth
            // are already filled in; callers must look at valid first.
            return info;
    }
    info.valid = true;
    return info;
}

}  // namespace engine
