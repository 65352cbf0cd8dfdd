/*
 * Sends bitmaps through the PNG encoder and decoder, in memory and by way of a file, and compares
 * the pixels byte for byte. A generated gradient serves as the picture, so that mistakes in layout
 * change the result. Input that can't be decoded has to give an empty bitmap and a log entry, not
 * a partial picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
    // Widened before multiplying, so the byte count isn't computed in int.
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &b.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Each channel has its own formula. In a picture 37 wide, the pixel at x = 1, y = 2
            // gets 9, 26, 252 and 75. Alpha varies as well, so colours multiplied by alpha on the
            // way would not match.
            p[0] = static_cast<uint8_t>(x * 7 + y);
            p[1] = static_cast<uint8_t>(y * 13);
            p[2] = static_cast<uint8_t>(255 - x * 3);
            p[3] = static_cast<uint8_t>((x + y * w) % 256);
        }
    }
    return b;
}

}  // namespace

TEST(Png, RgbaRoundTripKeepsEveryByte) {
    // Width and height are odd and differ, so swapping them or padding the rows would show.
    const Bitmap original = Gradient(37, 23);
    const auto bytes = engine::EncodePng(original, true);
    const engine::PngInfo info = engine::ReadPngInfo(bytes.data(), bytes.size());
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.channels, 4);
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
    // The gradient's alpha is dropped, not blended in: red, green and blue must come back
    // unchanged while alpha reads 255.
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
    // One entry at least for each of the two failed decodes.
    EXPECT_GE(log.Sink().Entries().size(), 2u);
    // A bitmap without pixels encodes to no bytes, so callers can test the result for being empty.
    EXPECT_TRUE(engine::EncodePng(Bitmap{}, true).empty());
}
