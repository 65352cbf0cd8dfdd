/*
 * Exercises the cache that keeps decoded pictures in memory under a byte budget. A sprite is
 * loaded without pixels; its first draw decodes the picture and makes it resident, and later draws
 * reuse it. Pages leave on two paths: a tick releases idle ones while the total is over the
 * budget, and a decode first drops pages not drawn in the current frame. The tests act as the
 * frame loop, with Tick opening a frame and DrawRed drawing into it, so the order of ticks and
 * draws decides which page goes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTexture.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestHelpers.h"

using engine::Bitmap;
using engine::Resources;
using testing_support::TestWorld;

namespace {

// The fixed green 20 and blue 30 matter to the grey test, whose expected luma is worked out from
// them.
Bitmap Filled(int w, int h, uint8_t r) {
    Bitmap b;
    b.width = w;
    b.height = h;
    b.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        b.rgba[i] = r;
        b.rgba[i + 1] = 20;
        b.rgba[i + 2] = 30;
        b.rgba[i + 3] = 255;
    }
    return b;
}

// One decoded 16 x 16 page takes 1024 bytes at four bytes a pixel, so the budgets below are
// written as a number of pages.
constexpr size_t kPageBytes = 16 * 16 * 4;

// Three loose 16x16 pictures, A, B and C, of three reds.
class PageCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = world.DataDir() / "content";
        std::filesystem::create_directories(dir / "Pics");
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(engine::SavePng(Filled(16, 16, static_cast<uint8_t>(50 * (i + 1))),
                                        dir / "Pics" / (std::string(1, char('A' + i)) + ".png"),
                                        true));
        }
    }
    // Draws the sprite over the whole frame and returns the red of the frame's first pixel.
    int DrawRed(const engine::Sprite& sprite) {
        renderer->Clear(engine::Color::Clear());
        // The draw is what makes the page resident. White tint and no blending let the picture's
        // own red reach the frame unchanged.
        renderer->DrawTexture(*sprite.texture, sprite.rect, {0, 0, 4, 4}, engine::Color::White(),
                              engine::BlendMode::None);
        return renderer->ReadPixels({}).rgba[0];
    }

    // Declared before world, so destroyed after it: one test hands the engine in world a Resources
    // that refers to this renderer.
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateHeadless(4, 4);
    TestWorld world;
    std::filesystem::path dir;
};

}  // namespace

TEST_F(PageCacheTest, IdlePagesGoOldestFirstOnlyWhileOverTheBudgetAndComeBackWhenDrawn) {
    Resources resources(dir, *renderer);
    engine::PageCache& pages = resources.Pages();
    pages.SetBudget(2 * kPageBytes);
    auto a = resources.LoadSprite("Pics/A");
    auto b = resources.LoadSprite("Pics/B");
    auto c = resources.LoadSprite("Pics/C");
    // One frame that needs all three goes over the budget: nothing it draws is released.
    pages.Tick(0.0);
    EXPECT_EQ(DrawRed(*a), 50);
    EXPECT_EQ(DrawRed(*b), 100);
    EXPECT_EQ(DrawRed(*c), 150);
    EXPECT_EQ(pages.ResidentBytes(), 3 * kPageBytes);

    // The three pages hold 3072 bytes against a budget of 2048, so it is the short idle time alone
    // that keeps them here.
    pages.Tick(1.9);
    EXPECT_EQ(pages.ResidentCount(), 3u) << "nothing idle long enough yet";
    // Releasing one page leaves 2048 bytes, exactly the budget, which counts as fitting, so the
    // other two stay although they have been idle just as long.
    pages.Tick(3.0);
    EXPECT_EQ(pages.ResidentCount(), 2u) << "one release brings it under the budget";
    EXPECT_EQ(pages.ResidentBytes(), 2 * kPageBytes);
    EXPECT_EQ(pages.ReleaseCount(), 1u);
    // The count follows resident pages, not sprites: a, b and c are still held.
    EXPECT_EQ(resources.LoadedTextureCount(), 2u);

    // A, released, is drawn again exactly as before; B, first of the pages tied for longest
    // unused, makes room for it.
    EXPECT_EQ(DrawRed(*a), 50);
    EXPECT_EQ(pages.DecodeCount(), 4u);
    EXPECT_EQ(pages.ResidentCount(), 2u);
    EXPECT_EQ(DrawRed(*c), 150);
    EXPECT_EQ(pages.DecodeCount(), 4u) << "C stayed";
    EXPECT_EQ(DrawRed(*b), 100) << "decoded again: the frame needs all three";
    EXPECT_EQ(pages.DecodeCount(), 5u);
}

TEST_F(PageCacheTest, ADecodeMakesRoomFromPagesNotDrawnThisFrameLongestUnusedFirst) {
    Resources resources(dir, *renderer);
    engine::PageCache& pages = resources.Pages();
    pages.SetBudget(2 * kPageBytes);
    auto a = resources.LoadSprite("Pics/A");
    auto b = resources.LoadSprite("Pics/B");
    auto c = resources.LoadSprite("Pics/C");
    // B, A and C are drawn in a frame each, which gives them distinct ages and leaves no tie to
    // break.
    pages.Tick(0.0);
    DrawRed(*b);
    // Asking for the backing is a draw too: only in B's own frame.
    auto* before = dynamic_cast<const engine::SdlTexture*>(b->texture->Backing());
    ASSERT_NE(before, nullptr);
    SDL_Texture* memoryOfB = before->Handle();
    pages.Tick(0.1);
    DrawRed(*a);

    // Within a second of their draws: the idle release would keep both.
    pages.Tick(0.2);
    EXPECT_EQ(DrawRed(*c), 150);
    EXPECT_EQ(pages.ResidentBytes(), 2 * kPageBytes) << "the budget holds at the decode";
    EXPECT_EQ(pages.ReleaseCount(), 1u);
    // Resident() is asked instead of Backing() because Backing() counts as a draw and would bring
    // B back.
    EXPECT_FALSE(dynamic_cast<engine::PageTexture&>(*b->texture).Resident())
        << "B, drawn longest ago, went";
    EXPECT_TRUE(dynamic_cast<engine::PageTexture&>(*a->texture).Resident());
    auto* after = dynamic_cast<const engine::SdlTexture*>(c->texture->Backing());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Handle(), memoryOfB) << "C was decoded into B's memory, not fresh memory";

    // In the same frame, A and C are both drawn: B comes back over the budget, taking nothing.
    EXPECT_EQ(DrawRed(*a), 50);
    EXPECT_EQ(DrawRed(*b), 100);
    EXPECT_EQ(pages.ResidentBytes(), 3 * kPageBytes);
    EXPECT_EQ(DrawRed(*c), 150);
    EXPECT_EQ(pages.ReleaseCount(), 1u);
}

TEST_F(PageCacheTest, GreyPagesAreDerivedFromTheColourPictureAndKeptUnderTheSameBudget) {
    Resources resources(dir, *renderer);
    engine::PageCache& pages = resources.Pages();
    // Room for one colour page of 1024 bytes. The grey page takes 8 x 8 x 4 = 256, so the two
    // together, 1280, don't fit.
    pages.SetBudget(kPageBytes);
    std::shared_ptr<engine::Texture> grey = resources.LoadGreyTexture("Pics/A.png");
    ASSERT_TRUE(grey);
    EXPECT_EQ(resources.LoadGreyTexture("Pics/A.png"), grey) << "one grey page for every doll";
    EXPECT_EQ(pages.ResidentCount(), 0u) << "nothing decoded until drawn";
    EXPECT_EQ(grey->Width(), 8) << "half the size each way";
    EXPECT_EQ(grey->Height(), 8);
    engine::Sprite sprite;
    sprite.texture = grey;
    sprite.rect = {0, 0, 8, 8};
    pages.Tick(0.0);
    // Luma of (50, 20, 30): (299 * 50 + 587 * 20 + 114 * 30 + 500) / 1000.
    EXPECT_EQ(DrawRed(sprite), 30);
    // The sum above is 30610, cut to 30 by the integer division. Averaging can't shift it, since
    // the source is one flat colour, and equal green and blue show that the result is grey.
    const engine::Bitmap frame = renderer->ReadPixels({});
    EXPECT_EQ(frame.rgba[1], 30);
    EXPECT_EQ(frame.rgba[2], 30);
    EXPECT_EQ(pages.ResidentBytes(), kPageBytes / 4) << "counted like any page";

    auto colour = resources.LoadSprite("Pics/A");
    pages.Tick(0.1);
    EXPECT_EQ(DrawRed(*colour), 50);
    EXPECT_FALSE(dynamic_cast<engine::PageTexture&>(*grey).Resident())
        << "the grey page made room for the colour one";
    EXPECT_EQ(DrawRed(sprite), 30) << "and is derived again when next drawn";
}

TEST(ShrinkToGrey, AveragesBlocksOfTwoByTwoWeightedByAlphaInEitherLayout) {
    // 3 x 3: the last column and row stand alone. Pixels: {r, g, b, a}.
    const uint8_t rgba[9][4] = {{255, 0, 0, 255},  {0, 0, 0, 0},         {0, 255, 0, 255},
                                {0, 0, 255, 255},  {255, 255, 255, 255}, {0, 0, 0, 255},
                                {10, 10, 10, 255}, {200, 200, 200, 0},   {90, 90, 90, 255}};
    for (const engine::PixelLayout layout :
         {engine::PixelLayout::RGBA8, engine::PixelLayout::BGRA8}) {
        std::vector<uint8_t> from(9 * 4);
        for (int i = 0; i < 9; ++i) {
            const bool swap = layout == engine::PixelLayout::BGRA8;
            from[i * 4] = rgba[i][swap ? 2 : 0];
            from[i * 4 + 1] = rgba[i][1];
            from[i * 4 + 2] = rgba[i][swap ? 0 : 2];
            from[i * 4 + 3] = rgba[i][3];
        }
        // Row 0 fills bytes 0 to 7 and row 1 bytes 12 to 19; bytes 8 to 11 and 20 to 23 are
        // padding, where the filler 7 would give a write away.
        std::vector<uint8_t> to(2 * 2 * 4 + 8, 7);  // pitch of 12 bytes: the padding stays
        engine::ShrinkToGrey(from.data(), 3, 3, to.data(), 12, layout);
        // Lumas: red 76, blue 29, white 255; the see-through pixel counts for nothing.
        EXPECT_EQ(to[0], (76 + 29 + 255 + 1) / 3);
        // Colour is averaged over the visible pixels, 361 / 3 = 120, but alpha over all four: 767
        // / 4 = 191.
        EXPECT_EQ(to[3], (255 * 3 + 2) / 4);
        EXPECT_EQ(to[4], (150 + 0 + 1) / 2) << "green 150 over black 0";
        EXPECT_EQ(to[7], 255);
        EXPECT_EQ(to[12], 10) << "the cleared neighbour adds nothing";
        // A block cut off by the edge divides by the pixels it has: one opaque and one clear give
        // half of 255, rounded to 128.
        EXPECT_EQ(to[15], (255 * 2 + 2) / 4);
        EXPECT_EQ(to[16], 90);
        EXPECT_EQ(to[19], 255);
        EXPECT_EQ(to[8], 7);
        EXPECT_EQ(to[1], to[0]);
        EXPECT_EQ(to[2], to[0]);
    }
}

TEST_F(PageCacheTest, UnderTheBudgetNothingIsReleased) {
    Resources resources(dir, *renderer);
    resources.Pages().SetBudget(3 * kPageBytes);
    // DecodeNow makes the pages resident without a draw. Together they fill the budget exactly, so
    // even a long idle time releases nothing.
    resources.DecodeNow(resources.LoadAllSprites("Pics"));
    resources.Pages().Tick(100.0);
    EXPECT_EQ(resources.LoadedTextureCount(), 3u);
    EXPECT_EQ(resources.Pages().ReleaseCount(), 0u);
}

TEST_F(PageCacheTest, TheEngineClockDrivesReleases) {
    auto& resources = world.Engine().AddSystem(std::make_unique<Resources>(dir, *renderer));
    // With a budget of 0 a single page is already over, so its age alone decides: kept after 60
    // ticks (1 s), gone after 150 (2.5 s).
    resources.Pages().SetBudget(0);
    auto a = resources.LoadSprite("Pics/A");
    EXPECT_EQ(DrawRed(*a), 50);
    for (int i = 0; i < 60; ++i) world.Engine().Tick(1.0f / 60.0f);
    EXPECT_EQ(resources.LoadedTextureCount(), 1u) << "drawn a second ago";
    for (int i = 0; i < 90; ++i) world.Engine().Tick(1.0f / 60.0f);
    EXPECT_EQ(resources.LoadedTextureCount(), 0u);
    EXPECT_EQ(DrawRed(*a), 50);
}

namespace {

// A renderer of the portable kind: it keeps the pictures handed to CreateTexture.
class KeepingRenderer : public testing_support::RecordingRenderer {
  public:
    std::shared_ptr<engine::Texture> CreateTexture(const Bitmap& image,
                                                   const std::string& name) override {
        // The copy is taken before the base class gets the picture, and the length of the list
        // serves as a count of textures created.
        kept.push_back(image);
        return RecordingRenderer::CreateTexture(image, name);
    }
    std::vector<Bitmap> kept;
};

}  // namespace

TEST_F(PageCacheTest, ARendererWithoutFillsInPlaceGetsThePictureInOneBitmap) {
    KeepingRenderer portable;
    EXPECT_EQ(portable.NativeLayout(), engine::PixelLayout::RGBA8);
    Resources resources(dir, portable);
    auto b = resources.LoadSprite("Pics/B");
    ASSERT_TRUE(b);
    EXPECT_TRUE(portable.kept.empty());
    const engine::Texture* texture = b->texture->Backing();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    ASSERT_EQ(portable.kept.size(), 1u);
    EXPECT_EQ(portable.kept[0].rgba, Filled(16, 16, 100).rgba);
    EXPECT_EQ(b->texture->Backing(), texture) << "resident: not decoded again";
    EXPECT_EQ(portable.kept.size(), 1u);
}

TEST_F(PageCacheTest, ThePeakIsTheMostResidentAtOnceUntilItIsReset) {
    Resources resources(dir, *renderer);
    engine::PageCache& pages = resources.Pages();
    pages.SetBudget(2 * kPageBytes);
    auto a = resources.LoadSprite("Pics/A");
    auto b = resources.LoadSprite("Pics/B");
    auto c = resources.LoadSprite("Pics/C");
    pages.Tick(0.0);
    DrawRed(*a);
    DrawRed(*b);
    EXPECT_EQ(pages.PeakResidentBytes(), 2 * kPageBytes);
    // The next frame's decode of C makes room first: never three at once.
    pages.Tick(0.1);
    DrawRed(*c);
    EXPECT_EQ(pages.ResidentBytes(), 2 * kPageBytes);
    EXPECT_EQ(pages.PeakResidentBytes(), 2 * kPageBytes);
    // One frame that draws all three goes over the budget, and the peak says so.
    DrawRed(*a);
    // By now C and A both belong to this frame, so B can't take the place of either and three
    // pages end up resident.
    DrawRed(*b);
    EXPECT_EQ(pages.PeakResidentBytes(), 3 * kPageBytes);
    pages.ReleaseAll();
    EXPECT_EQ(pages.PeakResidentBytes(), 3 * kPageBytes) << "releases leave the most so far";
    // The reset follows ReleaseAll, so nothing is resident and the peak restarts from 0; C's
    // decode then lifts it to 1024.
    pages.ResetPeak();
    EXPECT_EQ(pages.PeakResidentBytes(), 0u);
    DrawRed(*c);
    EXPECT_EQ(pages.PeakResidentBytes(), kPageBytes);
}
