/*
 * Checks how a content folder becomes sprites, textures, texts and raw bytes through
 * engine::Resources. SetUp writes a fresh folder with good and deliberately bad content, and the
 * tests then build a Resources over it, so a test can damage a file or clear the log before the
 * constructor scans the manifests. Sprites come from atlas entries or loose pictures; pixels are
 * decoded only when a texture is first needed, which shows in the loaded texture count and byte
 * total. Failures are observed as empty results together with counted log messages.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestWorld.h"

using engine::Bitmap;
using engine::Resources;
using testing_support::TestWorld;

namespace {

Bitmap Filled(int w, int h, uint8_t shade) {
    Bitmap b;
    b.width = w;
    b.height = h;
    // The cast comes first so that the product is computed in size_t rather than int. Alpha gets
    // the same shade as the colour channels.
    b.rgba.assign(static_cast<size_t>(w) * h * 4, shade);
    return b;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WritePng(const std::filesystem::path& path, int w, int h) {
    std::filesystem::create_directories(path.parent_path());
    // A failed ASSERT leaves this helper only: the test is marked as failed, but SetUp goes on
    // writing the remaining files.
    ASSERT_TRUE(engine::SavePng(Filled(w, h, 200), path, true));
}

// A small content folder: one atlas with two pages, loose pictures, texts and a skeleton.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = world.DataDir() / "content";
        WritePng(dir / "Ui/Ui_0.png", 64, 64);
        WritePng(dir / "Ui/Ui_1.png", 32, 32);
        // Page numbers index the pages array, so 5 is out of range with two pages. OffPage,
        // Negative and ../Escape can be refused from the manifest alone, while Outside needs the
        // size of its page: 30 + 4 = 34 passes the 32 pixel edge of Ui_1.png.
        Write(dir / "Ui/Ui.atlas.json", R"({
          "pages": ["Ui_0.png", "Ui_1.png"],
          "sprites": [
            { "path": "Ui/ButtonPink", "page": 0, "x": 2, "y": 4, "w": 40, "h": 20,
              "pivotX": 0.25, "border": [5, 6, 7, 8] },
            { "path": "Ui/Icons/b10", "page": 1, "x": 0, "y": 0, "w": 8, "h": 8 },
            { "path": "Ui/Icons/B2", "page": 1, "x": 8, "y": 0, "w": 8, "h": 8 },
            { "path": "Ui/Icons/a1", "page": 0, "x": 50, "y": 50, "w": 8, "h": 8 },
            { "path": "Ui/Icons/Deeper/x", "page": 0, "x": 0, "y": 0, "w": 1, "h": 1 },
            { "path": "Ui/Bad/OffPage", "page": 5, "x": 0, "y": 0, "w": 4, "h": 4 },
            { "path": "Ui/Bad/Negative", "page": 0, "x": -1, "y": 0, "w": 4, "h": 4 },
            { "path": "Ui/Bad/Outside", "page": 1, "x": 30, "y": 30, "w": 4, "h": 4 },
            { "path": "../Escape", "page": 0, "x": 0, "y": 0, "w": 4, "h": 4 }
          ]})");
        WritePng(dir / "Ui/Icons/A3.png", 3, 5);  // loose, in the same folder as atlas sprites
        WritePng(dir / "Ui/Icons/B2.png", 9, 9);  // shadowed by the atlas sprite of that path
        WritePng(dir / "Background/Sky.png", 12, 7);
        Write(dir / "Broken/Broken.atlas.json", "{ not json");
        Write(dir / "Json/ListName.json", "[\"Ann\"]");
        Write(dir / "Json/ListName.txt", "shadowed by the json");
        Write(dir / "Texts/Hello.txt", "hello");
        // The explicit length keeps the two zero bytes; built from the bare literal, the string
        // would stop after 4 bytes and the size check of 6 would fail.
        Write(dir / "Audio/Click.wav", std::string("RIFF\0\0", 6));
        Write(dir / "Skeleton/Girl/Girl.json", "{}");
    }

    // Declared before world and therefore destroyed after it, because one test hands the world's
    // engine a Resources built on this renderer.
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateHeadless(8, 8);
    TestWorld world;
    std::filesystem::path dir;
};

std::vector<std::string> Names(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    std::vector<std::string> names;
    for (const auto& s : sprites) names.push_back(s->name);
    return names;
}

}  // namespace

TEST_F(ResourcesTest, AtlasSpritesCarryRectPivotAndBorderAndShareTheirPageLazily) {
    Resources resources(dir, *renderer);
    EXPECT_EQ(resources.AtlasCount(), 1u);
    // Indexed with their manifest, before any picture is read; the invalid entries are not.
    EXPECT_EQ(resources.AtlasSpritePaths(),
              (std::vector<std::string>{"Ui/Bad/Outside", "Ui/ButtonPink", "Ui/Icons/B2",
                                        "Ui/Icons/Deeper/x", "Ui/Icons/a1", "Ui/Icons/b10"}));
    EXPECT_EQ(resources.LoadedTextureCount(), 0u) << "pages are decoded on first use";
    auto button = resources.LoadSprite("Ui/ButtonPink");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->name, "ButtonPink");
    EXPECT_EQ(button->path, "Ui/ButtonPink");
    EXPECT_EQ(button->rect, (engine::Rect{2, 4, 40, 20}));
    EXPECT_EQ(button->NativeSize(), (engine::Vec2{40, 20}));
    EXPECT_FLOAT_EQ(button->pivot.x, 0.25f);
    // The manifest entry gives only pivotX, so the vertical pivot falls back to the middle.
    EXPECT_FLOAT_EQ(button->pivot.y, 0.5f);
    EXPECT_EQ(std::vector<float>(button->border, button->border + 4),
              (std::vector<float>{5, 6, 7, 8}));
    ASSERT_TRUE(button->texture);
    EXPECT_EQ(button->texture->Width(), 64) << "known from the picture's header";
    EXPECT_EQ(resources.LoadedTextureCount(), 0u) << "pages are decoded when first drawn";
    // Asking for the backing triggers the decode. The whole page becomes resident, not just the
    // 40x20 cut of the sprite: 64 * 64 * 4 = 16384 bytes.
    ASSERT_TRUE(button->texture->Backing());
    EXPECT_EQ(resources.LoadedTextureCount(), 1u);
    EXPECT_EQ(resources.LoadedTextureBytes(), 64u * 64 * 4);
    auto a1 = resources.LoadSprite("Ui/Icons/a1");
    EXPECT_EQ(a1->texture, button->texture) << "same page, same texture";
    // This compares pointers, so a second load must hand back the same sprite object and not an
    // equal copy.
    EXPECT_EQ(resources.LoadSprite("Ui/ButtonPink/"), button) << "cached, trailing slash ignored";
}

TEST_F(ResourcesTest, FolderSpritesComeInByteWiseNameOrderWithLoosePictures) {
    Resources resources(dir, *renderer);
    // A3 comes from a loose file and the other three from the atlas, yet they share one order. By
    // byte value 'A' (0x41) and 'B' precede 'a' (0x61) and 'b', and b10 is compared as text, not
    // as a number.
    const auto icons = resources.LoadAllSprites("Ui/Icons");
    // Upper case sorts before lower case; sub-folders and atlas pages are not included.
    EXPECT_EQ(Names(icons), (std::vector<std::string>{"A3", "B2", "a1", "b10"}));
    // The size tells the two B2 pictures apart: 8x8 in the atlas, 9x9 on disk.
    EXPECT_EQ(icons[1]->NativeSize(), (engine::Vec2{8, 8}))
        << "the atlas wins over a loose picture";
    EXPECT_EQ(icons[0]->NativeSize(), (engine::Vec2{3, 5}));
    EXPECT_TRUE(resources.LoadAllSprites("Ui/Icons/Deeper").size() == 1);
    EXPECT_TRUE(Names(resources.LoadAllSprites("Ui")) == std::vector<std::string>{"ButtonPink"})
        << "pages Ui_0 and Ui_1 are not sprites";
}

TEST_F(ResourcesTest, LoosePictureIsASpriteOfItsFullSize) {
    Resources resources(dir, *renderer);
    auto sky = resources.LoadSprite("Background/Sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->rect, (engine::Rect{0, 0, 12, 7}));
    EXPECT_FALSE(sky->HasBorder());
    EXPECT_TRUE(resources.HasSprite("Background/Sky"));
    EXPECT_FALSE(resources.HasSprite("Background/Moon"));
}

TEST_F(ResourcesTest, MissingSpriteIsLoggedOncePerPath) {
    Resources resources(dir, *renderer);
    // Building Resources already logs the bad manifest entries; clearing afterwards leaves only
    // the messages of the lookups below.
    world.Logs().Clear();
    EXPECT_FALSE(resources.LoadSprite("Ui/Nothing"));
    EXPECT_FALSE(resources.LoadSprite("Ui/Nothing"));
    EXPECT_FALSE(resources.LoadSprite("Ui/Other"));
    EXPECT_EQ(world.Logs().Count("Ui/Nothing"), 1u);
    EXPECT_EQ(world.Logs().Count("Ui/Other"), 1u);
}

TEST_F(ResourcesTest, ATruncatedPageIsNamedOnceAndNotDecodedForEverySprite) {
    const std::filesystem::path page = dir / "Ui/Ui_0.png";
    // The signature and the size chunk of a PNG end at byte 33, so with 100 bytes kept the
    // dimensions can still be read and the damage shows only in decoding.
    std::filesystem::resize_file(page, 100);
    Resources resources(dir, *renderer);
    world.Logs().Clear();
    // Pictures decode when first drawn: every sprite of the page is asked for and drawn, and
    // the damage is found (and named) at the first draw only.
    for (const char* path :
         {"Ui/ButtonPink", "Ui/Icons/a1", "Ui/Icons/Deeper/x", "Ui/ButtonPink"}) {
        auto sprite = resources.LoadSprite(path);
        // The sprite may be refused at any of three stages, but no pixels may come out. ButtonPink
        // is listed twice so that asking again after the failure is covered too.
        EXPECT_TRUE(!sprite || !sprite->texture || !sprite->texture->Backing()) << path;
    }
    EXPECT_EQ(world.Logs().Count("Could not decode the PNG " + page.string()), 1u)
        << "one decode, and the file is named";
    EXPECT_EQ(world.Logs().Count("The picture Ui/Ui_0.png"), 1u) << "and it is not drawn";
}

TEST_F(ResourcesTest, AMissingOrEmptyContentFolderIsReportedByName) {
    const std::filesystem::path empty = world.DataDir() / "empty-content";
    std::filesystem::create_directories(empty);
    // Both reports are made by the constructors, so the log has to be cleared before them.
    world.Logs().Clear();
    Resources none(world.DataDir() / "no-content", *renderer);
    Resources nothing(empty, *renderer);
    EXPECT_EQ(world.Logs().Count("no-content does not exist"), 1u);
    EXPECT_EQ(world.Logs().Count("empty-content holds no sprite atlases"), 1u);
}

TEST_F(ResourcesTest, BadManifestEntriesAndPathsAreSkippedAndLogged) {
    world.Logs().Clear();
    Resources resources(dir, *renderer);
    EXPECT_TRUE(world.Logs().Contains("Broken/Broken.atlas.json"));
    EXPECT_TRUE(world.Logs().Contains("Ui/Bad/OffPage"));
    EXPECT_TRUE(world.Logs().Contains("Ui/Bad/Negative"));
    EXPECT_FALSE(resources.LoadSprite("Ui/Bad/OffPage"));
    EXPECT_FALSE(resources.LoadSprite("Ui/Bad/Negative"));
    // Unlike the two entries above, this one was indexed; it is refused on loading, once its
    // rectangle can be compared with the page.
    EXPECT_FALSE(resources.LoadSprite("Ui/Bad/Outside")) << "rectangle beyond its 32x32 page";
    // This path and the Audio one below lead back to files that exist, so the empty result comes
    // from the ".." in them and not from a missing file.
    EXPECT_FALSE(resources.LoadSprite("../content/Background/Sky"));
    EXPECT_FALSE(resources.LoadText("/etc/passwd"));
    EXPECT_FALSE(resources.LoadBytes("Audio/../../content/Audio/Click.wav"));
}

TEST_F(ResourcesTest, TextsBytesAndSkeletonPaths) {
    Resources resources(dir, *renderer);
    // Without an extension the .json file is preferred to the .txt of the same name.
    EXPECT_EQ(resources.LoadText("Json/ListName"), "[\"Ann\"]");
    EXPECT_EQ(resources.LoadText("Texts/Hello"), "hello");
    EXPECT_EQ(resources.LoadText("Texts/Hello.txt"), "hello");
    EXPECT_FALSE(resources.LoadText("Texts/Nope"));
    const auto bytes = resources.LoadBytes("Audio/Click.wav");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_EQ(resources.SkeletonPath("Girl"), dir / "Skeleton/Girl/Girl.json");
    EXPECT_TRUE(resources.SkeletonPath("Boy").empty());
    auto page = resources.LoadTexture("Ui/Ui_1.png");
    ASSERT_TRUE(page);
    EXPECT_EQ(resources.LoadTexture("Ui/Ui_1.png"), page);
}

TEST_F(ResourcesTest, ReleaseUnusedDropsOnlyWhatNobodyHolds) {
    Resources resources(dir, *renderer);
    auto kept = resources.LoadSprite("Background/Sky");
    // The ButtonPink sprite lives only in this argument list and is gone when the statement ends,
    // while kept still holds Sky. Both textures stay loaded until ReleaseUnused drops the atlas
    // page, leaving 12 * 7 * 4 = 336 bytes.
    resources.DecodeNow({kept, resources.LoadSprite("Ui/ButtonPink")});
    EXPECT_EQ(resources.LoadedTextureCount(), 2u);
    resources.ReleaseUnused();
    EXPECT_EQ(resources.LoadedTextureCount(), 1u);
    EXPECT_EQ(resources.LoadedTextureBytes(), 12u * 7 * 4);
    EXPECT_EQ(resources.LoadSprite("Background/Sky"), kept);
}

TEST_F(ResourcesTest, CurrentIsTheEngineSystem) {
    EXPECT_EQ(Resources::Current(), nullptr);
    // Ownership moves to the engine, so only the returned reference is left to compare with
    // Current().
    auto& resources = world.Engine().AddSystem(std::make_unique<Resources>(dir, *renderer));
    EXPECT_EQ(Resources::Current(), &resources);
}
