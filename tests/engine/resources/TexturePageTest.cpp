/*
 * Checks how a picture is read when a compressed page file may lie beside its PNG. The helpers
 * build such a page byte by byte, and two gradients with different seeds, one in the PNG and one
 * in the page, show which file a decode came from. ProbePicture picks the source and its size,
 * then DecodePicture fills the caller's buffer in the layout and pitch asked for. Some later tests
 * go through Resources instead, where a draw or a fetch ahead sets off the decode.
 */
#include <gtest/gtest.h>
#include <lz4.h>

#include <fstream>

#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TexturePageFile.h"
#include "engine/resources/TexturePageFormat.h"
#include "tests/support/TestWorld.h"

using engine::Bitmap;
using engine::PixelLayout;
namespace tp = engine::texture_page;
using testing_support::TestWorld;

namespace {

// A w x h picture whose every pixel differs, so a swapped channel or a shifted row shows.
Bitmap Gradient(int w, int h, uint8_t seed) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    // Byte i holds i * 7 + seed modulo 256, so seed 1 starts 1, 8, 15, 22. No value repeats within
    // 256 bytes, and a 6 x 5 picture has 120. Seeds 1 and 90 give pictures that differ at each
    // byte. Alpha varies too, so a draw that blended would not give the bytes back.
    for (size_t i = 0; i < b.rgba.size(); ++i) b.rgba[i] = static_cast<uint8_t>(i * 7 + seed);
    return b;
}

// Turns the RGBA bytes of a Bitmap into what a decode in the given layout should give; for BGRA8,
// bytes 0 and 2 of each pixel change places.
std::vector<uint8_t> InLayout(const Bitmap& image, PixelLayout layout) {
    std::vector<uint8_t> px = image.rgba;
    if (layout == PixelLayout::BGRA8) {
        for (size_t i = 0; i < px.size(); i += 4) std::swap(px[i], px[i + 2]);
    }
    return px;
}

// A page of bands of bandRows rows (the last one shorter when the height asks for it).
std::vector<uint8_t> PageBytes(const Bitmap& image, PixelLayout layout, uint32_t bandRows = 2) {
    const std::vector<uint8_t> px = InLayout(image, layout);
    tp::Header header;
    header.layout = layout;
    header.width = static_cast<uint32_t>(image.width);
    header.height = static_cast<uint32_t>(image.height);
    header.bandRows = bandRows;
    // Five rows in bands of two make three bands of 2, 2 and 1 rows; with 64 rows a band, one band
    // holds the whole picture.
    header.bandCount = tp::Header::BandsFor(header.height, bandRows);
    uint8_t head[tp::kHeaderSize];
    tp::WriteHeader(header, head);
    std::vector<uint8_t> bytes(head, head + tp::kHeaderSize);
    // The size table, four bytes a band, is reserved here and filled in the loop, because a band's
    // size is known only after it is compressed.
    bytes.resize(bytes.size() + header.TableSize());
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (uint32_t k = 0; k < header.bandCount; ++k) {
        const int raw = static_cast<int>(header.RowsOfBand(k) * rowBytes);
        // LZ4_compressBound gives the worst case, so the compression can't fail for lack of room
        // even when the bytes don't shrink.
        std::vector<char> block(static_cast<size_t>(LZ4_compressBound(raw)));
        const int size =
            LZ4_compress_default(reinterpret_cast<const char*>(px.data() + k * bandRows * rowBytes),
                                 block.data(), raw, static_cast<int>(block.size()));
        // bytes.data() is taken afresh for each band, since the insert below may move the vector's
        // memory.
        tp::PutU32(bytes.data() + tp::kHeaderSize + 4 * k, static_cast<uint32_t>(size));
        bytes.insert(bytes.end(), block.begin(), block.begin() + size);
    }
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Opening truncates, so a page written again replaces the earlier one. The temporary stream
    // closes at the end of the statement, so the file is complete before the probe that follows.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class TexturePageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = world.DataDir() / "content";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(engine::SavePng(png, dir / "Pic.png", true));
    }
    std::vector<uint8_t> Decode(PixelLayout layout, int pitch = 0) {
        const engine::PictureSource source = engine::ProbePicture(dir / "Pic.png");
        EXPECT_TRUE(source.Valid());
        if (pitch == 0) pitch = source.width * 4;
        // The 0xEE filler makes bytes that the decode leaves alone stand out; pitch 0 means rows
        // with no padding.
        std::vector<uint8_t> out(static_cast<size_t>(pitch) * source.height, 0xEE);
        std::string error;
        EXPECT_TRUE(engine::DecodePicture(source, layout, out.data(), pitch, error)) << error;
        return out;
    }

    TestWorld world;
    std::filesystem::path dir;
    Bitmap png = Gradient(6, 5, 1);    // what the PNG holds
    Bitmap page = Gradient(6, 5, 90);  // what the page beside it holds
};

}  // namespace

TEST_F(TexturePageTest, ThePageBesideThePngIsWhatLoadsInEitherLayout) {
    for (PixelLayout stored : {PixelLayout::BGRA8, PixelLayout::RGBA8}) {
        WriteBytes(dir / "Pic.tpage", PageBytes(page, stored));
        const engine::PictureSource source = engine::ProbePicture(dir / "Pic.png");
        EXPECT_EQ(source.page, dir / "Pic.tpage");
        for (PixelLayout wanted : {PixelLayout::BGRA8, PixelLayout::RGBA8}) {
            EXPECT_EQ(Decode(wanted), InLayout(page, wanted));
        }
    }
}

TEST_F(TexturePageTest, BandsOfAnyHeightFillThePicture) {
    // One band, bands that divide the height, and a short last band.
    for (uint32_t rows : {1u, 2u, 5u, 64u}) {
        // The heights give five bands, then 2 + 2 + 1 rows, then one exact band, then one band
        // declared taller than the picture.
        WriteBytes(dir / "Pic.tpage", PageBytes(page, PixelLayout::BGRA8, rows));
        EXPECT_EQ(Decode(PixelLayout::BGRA8), InLayout(page, PixelLayout::BGRA8)) << rows;
    }
}

TEST_F(TexturePageTest, RowsLandOnAWiderPitchWithoutTouchingThePadding) {
    WriteBytes(dir / "Pic.tpage", PageBytes(page, PixelLayout::BGRA8));
    const int pitch = 6 * 4 + 8;
    const std::vector<uint8_t> out = Decode(PixelLayout::BGRA8, pitch);
    const std::vector<uint8_t> want = InLayout(page, PixelLayout::BGRA8);
    for (int y = 0; y < 5; ++y) {
        EXPECT_TRUE(
            std::equal(want.begin() + y * 24, want.begin() + y * 24 + 24, out.begin() + y * pitch));
        EXPECT_EQ(out[static_cast<size_t>(y) * pitch + 24], 0xEE) << "padding of row " << y;
    }
}

TEST_F(TexturePageTest, WithoutAPageThePngIsRead) {
    EXPECT_TRUE(engine::ProbePicture(dir / "Pic.png").page.empty());
    EXPECT_EQ(Decode(PixelLayout::BGRA8), InLayout(png, PixelLayout::BGRA8));
}

// Every damaged page is passed over for its PNG, with a warning naming it.
TEST_F(TexturePageTest, ADamagedPageFallsBackToThePng) {
    // The undamaged page has three bands, so its table takes 12 bytes after the header and the
    // blocks start at kHeaderSize + 12.
    const std::vector<uint8_t> good = PageBytes(page, PixelLayout::BGRA8);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"empty file", [](auto& b) { b.clear(); }},
        {"header cut short", [](auto& b) { b.resize(tp::kHeaderSize - 1); }},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"unknown version", [](auto& b) { b[4] = 9; }},
        {"unknown layout", [](auto& b) { b[6] = 7; }},
        {"zero width", [](auto& b) { tp::PutU32(b.data() + 8, 0); }},
        {"side beyond the limit", [](auto& b) { tp::PutU32(b.data() + 12, tp::kMaxSide + 1); }},
        {"zero rows per band", [](auto& b) { tp::PutU32(b.data() + 16, 0); }},
        {"band count not fitting the height", [](auto& b) { tp::PutU32(b.data() + 20, 2); }},
        {"band table cut short", [](auto& b) { b.resize(tp::kHeaderSize + 5); }},
        {"last block cut short", [](auto& b) { b.erase(b.end() - 3, b.end()); }},
        {"bytes after the last block", [](auto& b) { b.push_back(0); }},
        {"band beyond any block",
         [](auto& b) { tp::PutU32(b.data() + tp::kHeaderSize, 0x7fffffff); }},
        {"zero band size", [](auto& b) { tp::PutU32(b.data() + tp::kHeaderSize + 4, 0); }},
        {"bands of swapped sizes",
         [](auto& b) {
             // Swapping the first and last sizes leaves their sum alone, so the file length still
             // adds up. The sizes differ since band 0 holds 48 raw bytes and the last band 24.
             const uint32_t first = tp::GetU32(b.data() + tp::kHeaderSize);
             const uint32_t last = tp::GetU32(b.data() + tp::kHeaderSize + 8);
             tp::PutU32(b.data() + tp::kHeaderSize, last);
             tp::PutU32(b.data() + tp::kHeaderSize + 8, first);
         }},
        {"scrambled blocks",
         [](auto& b) {
             for (size_t i = tp::kHeaderSize + 12; i < b.size(); ++i)
                 b[i] = static_cast<uint8_t>(0xF0 ^ i);
         }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, and clearing the log below makes sure that the warning
        // comes from this case.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        WriteBytes(dir / "Pic.tpage", bytes);
        world.Logs().Clear();
        const engine::PictureSource source = engine::ProbePicture(dir / "Pic.png");
        ASSERT_TRUE(source.Valid()) << c.what;
        EXPECT_EQ(source.width, 6) << c.what;
        std::vector<uint8_t> out(6 * 5 * 4);
        std::string error;
        // The test leaves open whether the probe or the decode notices the damage: either way the
        // decode must succeed with the PNG's pixels.
        EXPECT_TRUE(engine::DecodePicture(source, PixelLayout::RGBA8, out.data(), 24, error))
            << c.what << ": " << error;
        EXPECT_EQ(out, png.rgba) << c.what;
        EXPECT_TRUE(world.Logs().Contains("Pic.tpage")) << c.what;
    }
}

// A page whose size disagrees with its pixels cannot stand for the PNG either: the sprites were
// cut to the page's size, so the picture is reported unreadable rather than drawn askew.
TEST_F(TexturePageTest, APageOfAnotherSizeThanItsPixelsIsUnreadable) {
    std::vector<uint8_t> bytes = PageBytes(page, PixelLayout::BGRA8);
    // Offset 8 holds the width. A width of 7 is plausible by itself, so the probe accepts it, but
    // the blocks hold rows of 24 bytes where 28 are now expected, and the PNG is 6 wide and can't
    // fill the buffer either.
    tp::PutU32(bytes.data() + 8, 7);
    WriteBytes(dir / "Pic.tpage", bytes);
    const engine::PictureSource source = engine::ProbePicture(dir / "Pic.png");
    EXPECT_EQ(source.width, 7);
    std::vector<uint8_t> out(7 * 5 * 4);
    std::string error;
    EXPECT_FALSE(engine::DecodePicture(source, PixelLayout::RGBA8, out.data(), 28, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(TexturePageTest, APageWithoutAUsablePngIsStillAPicture) {
    WriteBytes(dir / "Only.tpage", PageBytes(page, PixelLayout::BGRA8));
    // The probe is asked for the PNG path though only the page exists; with neither file, as for
    // Nothing.png, the source is not valid.
    const engine::PictureSource source = engine::ProbePicture(dir / "Only.png");
    ASSERT_TRUE(source.Valid());
    std::vector<uint8_t> out(6 * 5 * 4);
    std::string error;
    EXPECT_TRUE(engine::DecodePicture(source, PixelLayout::RGBA8, out.data(), 24, error));
    EXPECT_EQ(out, page.rgba);
    EXPECT_FALSE(engine::ProbePicture(dir / "Nothing.png").Valid());
}

TEST_F(TexturePageTest, HeadlessTexturesAreFilledInPlaceAndDrawExactly) {
    auto renderer = engine::SdlRenderer::CreateHeadless(6, 5);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->NativeLayout(), PixelLayout::BGRA8);
    WriteBytes(dir / "Pic.tpage", PageBytes(page, PixelLayout::BGRA8));
    engine::Resources resources(dir, *renderer);
    auto sprite = resources.LoadSprite("Pic");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(resources.LoadedTextureCount(), 0u);
    renderer->Clear(engine::Color::Clear());
    // A one to one draw without blending is needed for an exact match: the gradient's varying
    // alpha would otherwise mix with the cleared frame.
    renderer->DrawTexture(*sprite->texture, sprite->rect, {0, 0, 6, 5}, engine::Color::White(),
                          engine::BlendMode::None);
    EXPECT_EQ(resources.LoadedTextureCount(), 1u) << "decoded by its first draw";
    const Bitmap drawn = renderer->ReadPixels({});
    EXPECT_EQ(drawn.rgba, page.rgba);
}

TEST_F(TexturePageTest, AFetchAheadRunsOffThisThreadAndADrawWaitsForIt) {
    auto renderer = engine::SdlRenderer::CreateHeadless(6, 5);
    ASSERT_TRUE(renderer);
    std::filesystem::create_directories(dir / "Screen");
    ASSERT_TRUE(engine::SavePng(png, dir / "Screen/Pic.png", true));
    WriteBytes(dir / "Screen/Pic.tpage", PageBytes(page, PixelLayout::BGRA8));
    engine::Resources resources(dir, *renderer);
    // The return value is the number of fetches started, so asking again while one is on its way,
    // or once the page is resident, gives 0.
    EXPECT_EQ(resources.PreloadUnder({"Screen"}), 1);
    auto sprite = resources.LoadSprite("Screen/Pic");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(resources.PreloadUnder({"Screen"}), 0) << "already on its way";
    renderer->Clear(engine::Color::Clear());
    renderer->DrawTexture(*sprite->texture, sprite->rect, {0, 0, 6, 5}, engine::Color::White(),
                          engine::BlendMode::None);
    EXPECT_EQ(renderer->ReadPixels({}).rgba, page.rgba);
    EXPECT_EQ(resources.PreloadUnder({"Screen"}), 0) << "resident";
}

TEST_F(TexturePageTest, ASpriteOutlivingItsResourcesMidFetchIsSafe) {
    std::shared_ptr<engine::Sprite> kept;
    {
        // The renderer is declared before Resources, so leaving the scope destroys Resources
        // first, while the renderer it refers to still exists.
        auto renderer = engine::SdlRenderer::CreateHeadless(6, 5);
        std::filesystem::create_directories(dir / "Screen");
        ASSERT_TRUE(engine::SavePng(png, dir / "Screen/Pic.png", true));
        WriteBytes(dir / "Screen/Pic.tpage", PageBytes(page, PixelLayout::BGRA8));
        engine::Resources resources(dir, *renderer);
        kept = resources.LoadSprite("Screen/Pic");
        EXPECT_EQ(resources.PreloadUnder({"Screen"}), 1);
    }
    // Resources and renderer are gone; the fetch was waited for and dropped, never finished.
    ASSERT_TRUE(kept);
    // With its Resources gone the texture can't decode any more and answers null, while the size
    // it knew from loading remains.
    EXPECT_EQ(kept->texture->Backing(), nullptr);
    EXPECT_EQ(kept->texture->Width(), 6);
}

TEST_F(TexturePageTest, ReducedAndGreyCopiesFromThePageMatchTheWholePageReduced) {
    // Bands that the reduction divides (decoded and reduced one at a time), a short last band,
    // and bands it does not divide (reduced from the whole page); both stored layouts.
    page = Gradient(16, 13, 90);
    struct Case {
        bool grey;
        int halvings;
        uint32_t bandRows;
    };
    // The colour reduction is 1 << halvings, so 2, 4, 8 and 4, and grey halves each side. Bands of
    // 6 rows don't divide by 4, nor bands of 3 by 2; those are the whole-page cases. Thirteen rows
    // leave a short last band for each of these band heights.
    const Case cases[] = {{false, 1, 2}, {false, 2, 4}, {false, 3, 8}, {false, 2, 6},
                          {true, 0, 2},  {true, 0, 4},  {true, 0, 3}};
    for (const Case& c : cases) {
        for (PixelLayout stored : {PixelLayout::BGRA8, PixelLayout::RGBA8}) {
            WriteBytes(dir / "Pic.tpage", PageBytes(page, stored, c.bandRows));
            engine::PictureSource source = engine::ProbePicture(dir / "Pic.png");
            ASSERT_EQ(source.page, dir / "Pic.tpage");
            source.grey = c.grey;
            source.halvings = c.halvings;
            const int w = source.TextureWidth();
            const int h = source.TextureHeight();
            for (PixelLayout wanted : {PixelLayout::BGRA8, PixelLayout::RGBA8}) {
                // The reference is reduced from the whole picture in memory, with no bands
                // involved, so a seam between bands would show as a difference.
                const std::vector<uint8_t> whole = InLayout(page, wanted);
                std::vector<uint8_t> expected(static_cast<size_t>(w) * h * 4);
                if (c.grey) {
                    engine::ShrinkToGrey(whole.data(), 16, 13, expected.data(), w * 4, wanted);
                } else {
                    engine::ShrinkColour(whole.data(), 16, 13, 1 << c.halvings, expected.data(),
                                         w * 4);
                }
                std::vector<uint8_t> drawn(expected.size(), 0xEE);
                std::vector<uint8_t> fetched(expected.size(), 0xEE);
                std::string error;
                EXPECT_TRUE(engine::DecodePicture(source, wanted, drawn.data(), w * 4, error))
                    << error;
                EXPECT_TRUE(engine::DecodePageOf(source, wanted, fetched.data(), w * 4, error))
                    << error;
                const std::string what = (c.grey ? "grey, bands of " : "reduced, bands of ") +
                                         std::to_string(c.bandRows);
                EXPECT_EQ(drawn, expected) << what;
                EXPECT_EQ(fetched, expected) << what;
            }
        }
    }
}
