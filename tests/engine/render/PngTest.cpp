/*
 * Tests the PNG code with generated pictures, in memory and once through a file. A patterned
 * bitmap is encoded, its header is read, and the decoded pixels are compared byte for byte, with
 * and without alpha. The row writer is then measured against the one-shot encoder: however the
 * rows are cut into strips, Finish has to return identical bytes. Broken data, wrong row counts
 * and empty pictures must give empty results, and a log capture counts what was reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/render/Png.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestWorld.h"

using engine::Bitmap;

namespace {

// Every byte distinct enough that a swapped channel, a lost row or a shifted column shows.
Bitmap Gradient(int w, int h) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows are packed without padding. In a picture 37 wide, pixel (2, 1) starts at (37 +
            // 2) * 4 = 156 and gets the bytes 15, 13, 249 and 39.
            uint8_t* p = &b.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 7 + y);
            p[1] = static_cast<uint8_t>(y * 13);
            // Negative from x = 86 on; the cast wraps it modulo 256, so x = 100 gives -45 and then
            // 211.
            p[2] = static_cast<uint8_t>(255 - x * 3);
            p[3] = static_cast<uint8_t>((x + y * w) % 256);
        }
    }
    return b;
}

}  // namespace

TEST(Png, RgbaRoundTripKeepsEveryByte) {
    const Bitmap original = Gradient(37, 23);
    const auto bytes = engine::EncodePng(original, true);
    const engine::PngInfo info = engine::ReadPngInfo(bytes.data(), bytes.size());
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.channels, 4);
    // Width and height differ, so a mix-up of the two would show here.
    EXPECT_EQ(info.width, 37);
    EXPECT_EQ(info.height, 23);
    const Bitmap decoded = engine::DecodePng(bytes);
    EXPECT_EQ(decoded.width, original.width);
    EXPECT_EQ(decoded.height, original.height);
    EXPECT_EQ(decoded.rgba, original.rgba);
}

TEST(Png, RgbWithoutAlphaHasThreeChannelsAndDecodesOpaque) {
    const Bitmap original = Gradient(16, 9);
    const auto bytes = engine::EncodePng(original, false);
    const engine::PngInfo info = engine::ReadPngInfo(bytes.data(), bytes.size());
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.channels, 3);
    EXPECT_EQ(info.bitDepth, 8);
    const Bitmap decoded = engine::DecodePng(bytes);
    ASSERT_EQ(decoded.rgba.size(), original.rgba.size());
    // The colours survive, but the gradient's own alpha doesn't: the file has no alpha channel, so
    // decoding fills in 255.
    for (size_t i = 0; i < decoded.rgba.size(); i += 4) {
        ASSERT_EQ(decoded.rgba[i], original.rgba[i]);
        ASSERT_EQ(decoded.rgba[i + 1], original.rgba[i + 1]);
        ASSERT_EQ(decoded.rgba[i + 2], original.rgba[i + 2]);
        ASSERT_EQ(decoded.rgba[i + 3], 255);
    }
}

TEST(Png, SavedFileLoadsBack) {
    testing_support::TestWorld world;
    const auto path = world.DataDir() / "picture.png";
    const Bitmap original = Gradient(5, 4);
    ASSERT_TRUE(engine::SavePng(original, path, true));
    EXPECT_EQ(engine::LoadPng(path).rgba, original.rgba);
}

TEST(Png, BrokenInputIsLoggedAndReadsEmpty) {
    testing_support::ScopedLogCapture log;
    auto bytes = engine::EncodePng(Gradient(8, 8), true);
    bytes.resize(bytes.size() / 2);  // cut off in the middle of the pixel data
    EXPECT_TRUE(engine::DecodePng(bytes).Empty());
    const std::vector<uint8_t> text{'n', 'o', 't', ' ', 'p', 'n', 'g'};
    EXPECT_TRUE(engine::DecodePng(text).Empty());
    EXPECT_FALSE(engine::ReadPngInfo(text.data(), text.size()).valid);
    // A lower bound that matches the two failed decodes; further log lines don't break the test.
    EXPECT_GE(log.Sink().Entries().size(), 2u);
    // A bitmap without pixels gives no bytes at all, not a file with only a header.
    EXPECT_TRUE(engine::EncodePng(Bitmap{}, true).empty());
}

namespace {

// A picture size, its channel choice and the number of rows handed to each WriteRows call.
struct StreamCase {
    int width;
    int height;
    bool withAlpha;
    int stripRows;
};

// Feeds `image` to a row writer `stripRows` rows at a time, the last strip the rest.
std::vector<uint8_t> EncodeInStrips(const Bitmap& image, bool withAlpha, int stripRows) {
    engine::PngRowWriter writer(image.width, image.height, withAlpha);
    // Source rows have four bytes a pixel even when the output is RGB; leaving out alpha is the
    // writer's job.
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; y += stripRows) {
        // 23 rows in strips of 8 go in as 8, 8 and 7. A strip of 100 over 17 rows is cut to 17,
        // which keeps the read inside the bitmap.
        const int rows = std::min(stripRows, image.height - y);
        if (!writer.WriteRows(image.rgba.data() + stride * static_cast<size_t>(y), rows)) {
            // A refused strip ends as an empty result, which can't equal the one-shot bytes, so
            // the caller's comparison fails.
            return {};
        }
    }
    return writer.Finish();
}

}  // namespace

TEST(PngRowWriter, GivesTheOneShotEncodersBytesWhateverTheStrips) {
    const StreamCase cases[] = {
        {37, 23, true, 8},     // last strip short
        {37, 23, false, 8},    // RGB: alpha dropped row by row
        {1, 1, true, 1},       // the smallest picture
        {5, 300, false, 256},  // one full strip and a short one
        {64, 64, true, 64},    // exactly one strip
        {3, 17, true, 100},    // a strip taller than the picture
        {200, 310, true, 1},   // a row at a time, over several data chunks
        {200, 310, false, 128},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << (c.withAlpha ? " RGBA" : " RGB")
                     << " strips of " << c.stripRows);
        const Bitmap image = Gradient(c.width, c.height);
        const std::vector<uint8_t> oneShot = engine::EncodePng(image, c.withAlpha);
        // Without this check, two encoders that both failed would compare equal and pass.
        ASSERT_FALSE(oneShot.empty());
        EXPECT_EQ(EncodeInStrips(image, c.withAlpha, c.stripRows), oneShot);
    }
}

TEST(PngRowWriter, WritesNothingForTooFewOrTooManyRowsOrNoPicture) {
    testing_support::ScopedLogCapture log;
    const Bitmap image = Gradient(6, 10);
    {
        engine::PngRowWriter shortOfRows(6, 10, true);
        // Nine of ten rows are fine as far as WriteRows can tell; only Finish can see that the
        // picture is incomplete.
        ASSERT_TRUE(shortOfRows.WriteRows(image.rgba.data(), 9));
        EXPECT_EQ(shortOfRows.RowsWritten(), 9);
        EXPECT_TRUE(shortOfRows.Finish().empty());
    }
    {
        engine::PngRowWriter tooMany(6, 9, true);
        // The bitmap really has ten rows, so the pointer covers the request. The refusal comes
        // from the writer's own height of 9.
        EXPECT_FALSE(tooMany.WriteRows(image.rgba.data(), 10));
        // Once wrong, it stays wrong: the rows that would fit are refused too.
        EXPECT_FALSE(tooMany.WriteRows(image.rgba.data(), 9));
        EXPECT_TRUE(tooMany.Finish().empty());
    }
    {
        engine::PngRowWriter empty(0, 10, false);
        // With a width of zero the writer is unusable from the start: it takes no rows and Finish
        // has nothing to give.
        EXPECT_FALSE(empty.WriteRows(image.rgba.data(), 1));
        EXPECT_TRUE(empty.Finish().empty());
    }
    {
        // The bytes are handed over once.
        engine::PngRowWriter once(6, 10, false);
        ASSERT_TRUE(once.WriteRows(image.rgba.data(), 10));
        EXPECT_EQ(once.Finish(), engine::EncodePng(image, false));
        EXPECT_TRUE(once.Finish().empty());
    }
    // The bound matches the three writers that go wrong above; extra lines are allowed.
    EXPECT_GE(log.Sink().Entries().size(), 3u);
}
