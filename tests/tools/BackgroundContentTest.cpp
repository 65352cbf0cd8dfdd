/*
 * Checks the background and battle art in the content folder against the tables that refer to it.
 * The catalogue gives a number range for each doll and category; the tests turn it into expected
 * sprite and file names and compare them with what exists. Others open the pictures and count
 * pixels by alpha, to tell see-through layers from opaque ones and to find the frame on each
 * preview. Missing art shows up as a failed expectation naming the file or sprite.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/ContentFiles.h"

using namespace content_test;

namespace {

struct Category {
    const char* key;     // name in the catalogue table
    const char* folder;  // folder and picture stem
};
constexpr Category kCategories[] = {
    {"SCENERY", "Scenery"}, {"PLAIN", "Plain"}, {"PATTERN", "Pattern"}, {"GRADIENT", "Gradient"}};
constexpr const char* kDolls[] = {"Girl", "Boy"};

// Pads to two digits, 7 to "07" and 12 to "12", so that name order matches number order up to 99.
std::string Two(int n) {
    return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// The file is read on the first call and kept, so the references handed out stay valid across
// tests.
const nlohmann::json& Catalogue() {
    static const nlohmann::json j = ReadJson(SourceDir() / "content" / "Catalogue.json");
    return j;
}

// Both ends belong to the range: [0, 12] stands for 13 numbers, and the callers loop up to and
// including the second.
std::pair<int, int> Range(const char* doll, const char* key) {
    const auto& r = Catalogue()[doll][key];
    return {r[0].get<int>(), r[1].get<int>()};
}

}  // namespace

TEST(Backgrounds, PreviewsFollowTheCatalogueNumbersForBothDolls) {
    ASSERT_TRUE(Catalogue().is_object());
    for (const char* doll : kDolls) {
        for (const Category& c : kCategories) {
            const auto [first, last] = Range(doll, c.key);
            std::vector<std::string> expected;
            for (int n = first; n <= last; ++n)
                expected.push_back(std::string(doll) + c.folder + Two(n));
            // The catalogue lists a folder's sprites in ascending name order.
            const std::string folder = std::string("ItemDoll3/") + doll + "/" + c.folder + "/";
            std::vector<std::string> actual;
            for (const auto& [path, sprite] : SpritesByPath()) {
                // The first test keeps paths that begin with the folder; the second drops those
                // that go on into a subfolder.
                if (path.rfind(folder, 0) == 0 &&
                    path.find('/', folder.size()) == std::string::npos) {
                    actual.push_back(path.substr(folder.size()));
                    EXPECT_EQ(sprite->w, 160) << path;
                    EXPECT_EQ(sprite->h, 160) << path;
                }
            }
            // Compares vectors, so a missing, extra or out-of-order preview fails, not just a
            // wrong count.
            EXPECT_EQ(actual, expected) << doll << " " << c.key;
        }
    }
}

TEST(Backgrounds, EveryNumberedItemHasAPictureAndTheNoneItemHasNone) {
    ASSERT_TRUE(Catalogue().is_object());
    for (const Category& c : kCategories) {
        // Both dolls share these pictures, so the set merges their ranges: if one ends at 10 and
        // the other at 12, files up to 12 are expected.
        std::set<std::string> expected;
        for (const char* doll : kDolls) {
            const auto [first, last] = Range(doll, c.key);
            // Number 0 is the none item, which has a preview but no picture, so a range of 0 to 3
            // asks for 01, 02 and 03.
            for (int n = std::max(first, 1); n <= last; ++n)
                expected.insert(c.folder + Two(n) + ".png");
        }
        const auto dir = ContentDir() / "Background" / c.folder;
        std::set<std::string> actual;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            // Each picture has its texture page beside it, for loading.
            if (e.path().extension() == ".tpage") {
                // The pairing is checked from both sides: a page without its picture fails here, a
                // picture without its page fails below. The path is copied because
                // replace_extension changes the object it is called on.
                EXPECT_TRUE(std::filesystem::exists(
                    std::filesystem::path(e.path()).replace_extension(".png")))
                    << e.path();
                continue;
            }
            EXPECT_TRUE(std::filesystem::exists(
                std::filesystem::path(e.path()).replace_extension(".tpage")))
                << e.path();
            // Whatever is not a .tpage counts as a picture, so a stray file in the folder also
            // breaks the comparison with the expected set.
            actual.insert(e.path().filename().string());
            const PngSize size = ReadPngSize(e.path());
            EXPECT_TRUE(size.ok) << e.path();
            EXPECT_EQ(size.width, 540) << e.path();
            EXPECT_EQ(size.height, 960) << e.path();
        }
        EXPECT_EQ(actual, expected) << c.folder;
        EXPECT_FALSE(actual.count(std::string(c.folder) + "00.png"));
    }
}

TEST(Backgrounds, PatternsAndGradientsLetTheLayersBelowShowThrough) {
    // Layers stack scenery, plain, pattern, gradient: the upper two must not be opaque.
    for (const char* folder : {"Pattern", "Gradient"}) {
        for (const auto& e :
             std::filesystem::directory_iterator(ContentDir() / "Background" / folder)) {
            if (e.path().extension() != ".png") continue;
            PageImage img(e.path());
            ASSERT_TRUE(img.Ok()) << e.path();
            const long all = static_cast<long>(img.Width()) * img.Height();
            // For a picture of 540 x 960, or 518400 pixels, fewer than 259200 may count at alpha
            // 255 and more than 10368 must count at alpha 16. The upper bound keeps lower layers
            // visible; the lower one catches a picture that is practically empty.
            EXPECT_LT(img.CountAlpha(0, 0, img.Width(), img.Height(), 255), all / 2)
                << e.path() << " hides most of what lies below it";
            EXPECT_GT(img.CountAlpha(0, 0, img.Width(), img.Height(), 16), all / 50)
                << e.path() << " shows (nearly) nothing";
        }
    }
    // The opposite case: a plain picture has to count every pixel at 255, which also shows that
    // the count can reach the full area.
    PageImage plain(ContentDir() / "Background" / "Plain" / "Plain01.png");
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(plain.CountAlpha(0, 0, plain.Width(), plain.Height(), 255),
              static_cast<long>(plain.Width()) * plain.Height());
}

TEST(BattleArt, EveryBattleThemeHasABackgroundAndATitle) {
    // Themes run from 0 to 9, so the names end in 00 to 09. The background is a file of its own,
    // while the title is looked up among the sprites.
    for (int i = 0; i < 10; ++i) {
        const PngSize bg =
            ReadPngSize(ContentDir() / "Battle" / "Background" / ("BattleBg" + Two(i) + ".png"));
        EXPECT_TRUE(bg.ok) << i;
        EXPECT_EQ(bg.width, 540) << i;
        EXPECT_TRUE(SpritesByPath().count("Battle/Title/BattleTitle" + Two(i))) << i;
    }
}

TEST(BattleArt, TheBattleThemeTableNamesPicturesThatExist) {
    const nlohmann::json themes = ReadJson(ContentDir() / "Json" / "BattleTheme.json");
    // A content folder without a readable table skips the test instead of failing it.
    if (themes.is_discarded()) GTEST_SKIP() << "no battle theme table in this content folder";
    for (const auto& t : themes.value("listBattleTheme", nlohmann::json::array())) {
        const std::string bg = t.value("spriteBgBattle", ""),
                          title = t.value("spriteNameBgBattle", "");
        // A background may be either a sprite or a loose .png under the content folder; the title
        // below has to be a sprite.
        EXPECT_TRUE(SpritesByPath().count(bg) ||
                    std::filesystem::exists(ContentDir() / (bg + ".png")))
            << bg;
        EXPECT_TRUE(SpritesByPath().count(title)) << title;
    }
}

// Every preview has its frame on its own edge, whatever its picture did to the drawing scale (a
// frame drawn at the picture's scale ends up as a small square in the top left corner).
TEST(Backgrounds, EveryPreviewHasItsFrameOnItsEdge) {
    const auto& sprites = SpritesByPath();
    for (const char* doll : kDolls) {
        for (const Category& c : kCategories) {
            const auto [first, last] = Range(doll, c.key);
            for (int n = first; n <= last; ++n) {
                const std::string path = std::string("ItemDoll3/") + doll + "/" + c.folder + "/" +
                                         doll + c.folder + Two(n);
                auto it = sprites.find(path);
                // An assertion, not an expectation, because the iterator is dereferenced right
                // after.
                ASSERT_NE(it, sprites.end()) << path;
                const Sprite& s = *it->second;
                const PageImage page(s.page);
                ASSERT_TRUE(page.Ok());
                // Column 1 lies outside the picture's clip: only the frame's outer line covers it.
                for (int y : {s.h / 3, s.h / 2, 2 * s.h / 3}) {
                    EXPECT_EQ(page.CountAlpha(s.x + 1, s.y + y, 1, 1, 128), 1)
                        << path << " y " << y;
                    EXPECT_EQ(page.CountAlpha(s.x + y, s.y + 1, 1, 1, 128), 1)
                        << path << " x " << y;
                }
            }
        }
    }
}

// The Christmas look's scenes and the versus arena replace opaque pictures or a flat colour and
// are copied, not blended: a hole would show whatever was drawn before.
TEST(Backgrounds, TheSeasonalAndArenaPicturesAreOpaqueFullScreenPages) {
    const std::filesystem::path pictures[] = {
        ContentDir() / "Background" / "Christmas" / "WinterHome.png",
        ContentDir() / "Background" / "Christmas" / "WinterPhoto.png",
        ContentDir() / "Background" / "Christmas" / "WinterStudio.png",
        ContentDir() / "Ui" / "Versus" / "BgStage.png"};
    for (const auto& file : pictures) {
        PageImage img(file);
        ASSERT_TRUE(img.Ok()) << file;
        EXPECT_EQ(img.Width(), 540) << file;
        EXPECT_EQ(img.Height(), 960) << file;
        // Every pixel has to count at 255, all 518400 of them at this size, so a single
        // translucent one fails the picture.
        EXPECT_EQ(img.CountAlpha(0, 0, img.Width(), img.Height(), 255),
                  static_cast<long>(img.Width()) * img.Height())
            << file;
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::path(file).replace_extension(".tpage")))
            << file << " has no texture page to load";
    }
}
