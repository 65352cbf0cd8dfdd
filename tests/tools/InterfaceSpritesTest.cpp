/*
 * Compares the interface sprites listed in a Markdown table with the sprites the manifests
 * declare, in both directions, then checks geometry, slicing, visible pixels and numbering.
 * Documented() turns the table into pairs of path and manifest; the coverage tests compare these,
 * and the pixel test uses them only to pick the manifests it looks at. FolderNames() feeds the
 * tests of numbered tab icons and avatars. The last two tests read the avatar table and a picture
 * straight from its own file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/tools/ContentFiles.h"

using namespace content_test;

namespace {

struct DocumentedSprite {
    std::string path;
    // Compared with Sprite::manifest as a generic string, so the table has to write it with
    // forward slashes.
    std::string manifest;
};

// One table row can stand for many sprites: the second cell is expanded into names and the first
// cell is put before each. Nothing is inserted between them, so a folder cell needs its own
// trailing slash: "Ui/TabIcon/" and "TabIcon00" give "Ui/TabIcon/TabIcon00".
std::vector<DocumentedSprite> Documented() {
    std::vector<DocumentedSprite> out;
    for (const auto& row :
         MarkdownTable(SourceDir() / "docs" / "CONTENT_FORMATS.md", "Interface sprites")) {
        if (row.size() < 3) continue;
        for (const std::string& name : ExpandNames(row[1])) out.push_back({row[0] + name, row[2]});
    }
    return out;
}

// Sprites of a folder in the order the game lists them (ascending byte-wise name).
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [path, sprite] : SpritesByPath()) {
        const size_t slash = path.rfind('/');
        // Only direct children match, because the whole text before the last slash must equal the
        // folder: "Ui/TabIcon/TabIcon00" belongs to "Ui/TabIcon" but not to "Ui".
        if (slash != std::string::npos && path.substr(0, slash) == folder) {
            names.push_back(path.substr(slash + 1));
        }
    }
    return names;
}

// Pads to two digits, so 7 gives "07" and 12 gives "12". The padding keeps byte-wise order equal
// to numeric order up to 99.
std::string Two(int n) {
    return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

TEST(InterfaceSprites, EveryDocumentedSpriteIsInItsAtlasAndInsideItsPage) {
    const auto documented = Documented();
    // Without this floor an empty table would pass, since the loop below would have nothing to
    // check.
    ASSERT_GE(documented.size(), 300u) << "the Interface sprites table was not found or parsed";
    std::map<std::filesystem::path, PngSize> pages;
    for (const DocumentedSprite& d : documented) {
        const auto it = SpritesByPath().find(d.path);
        // Has to stop the test, because the iterator is dereferenced on the next line.
        ASSERT_NE(it, SpritesByPath().end()) << d.path << " is documented but in no manifest";
        const Sprite& s = *it->second;
        EXPECT_EQ(s.manifest.generic_string(), d.manifest) << d.path;
        if (!pages.count(s.page)) pages[s.page] = ReadPngSize(s.page);
        const PngSize page = pages[s.page];
        ASSERT_TRUE(page.ok) << d.path << ": page " << s.page << " is not a PNG";
        EXPECT_GT(s.w, 0) << d.path;
        EXPECT_GT(s.h, 0) << d.path;
        EXPECT_GE(s.x, 0) << d.path;
        EXPECT_GE(s.y, 0) << d.path;
        // The right and bottom edges are exclusive: x 96 with width 32 just fits a page 128 wide.
        EXPECT_LE(s.x + s.w, page.width) << d.path;
        EXPECT_LE(s.y + s.h, page.height) << d.path;
    }
}

TEST(InterfaceSprites, EverySpriteOfTheInterfaceAtlasesIsDocumented) {
    std::set<std::string> documented, manifests;
    for (const DocumentedSprite& d : Documented()) {
        documented.insert(d.path);
        manifests.insert(d.manifest);
    }
    int checked = 0;
    for (const Sprite& s : AllSprites()) {
        // A manifest counts as an interface one as soon as a table row names it; sprites of other
        // manifests are skipped.
        if (!manifests.count(s.manifest.generic_string())) continue;
        ++checked;
        EXPECT_TRUE(documented.count(s.path))
            << s.path << " (" << s.manifest << ") is undocumented";
    }
    // Catches what the loop cannot: a documented path absent from these manifests makes the count
    // too low.
    EXPECT_EQ(checked, static_cast<int>(documented.size()));
}

TEST(InterfaceSprites, NoResourcePathIsListedTwice) {
    std::map<std::string, std::string> seen;
    for (const Sprite& s : AllSprites()) {
        // emplace leaves an existing entry alone and returns it, so on a repeat the message can
        // name both manifests.
        const auto [it, fresh] = seen.emplace(s.path, s.manifest.generic_string());
        EXPECT_TRUE(fresh) << s.path << " is in " << it->second << " and " << s.manifest;
    }
}

TEST(InterfaceSprites, SlicesLeaveAStretchableCentreAndPivotsLieOnTheSprite) {
    for (const Sprite& s : AllSprites()) {
        EXPECT_TRUE(s.pivotX >= 0 && s.pivotX <= 1 && s.pivotY >= 0 && s.pivotY <= 1) << s.path;
        // An empty border means the sprite is not sliced. Otherwise all four values are needed, as
        // they are read by index below.
        if (s.border.empty()) continue;
        ASSERT_EQ(s.border.size(), 4u) << s.path;
        for (int b : s.border) EXPECT_GE(b, 0) << s.path;
        // Strictly less, so at least one column remains: with width 40, borders of 20 and 20 fail
        // while 19 and 20 pass.
        EXPECT_LT(s.border[0] + s.border[2], s.w) << s.path << ": no columns left to stretch";
        EXPECT_LT(s.border[1] + s.border[3], s.h) << s.path << ": no rows left to stretch";
    }
}

TEST(InterfaceSprites, EverySpriteHasVisiblePixels) {
    // The interface atlases only: item previews (a thin eyebrow) may rightly cover less.
    std::set<std::string> manifests;
    for (const DocumentedSprite& d : Documented()) manifests.insert(d.manifest);
    std::map<std::filesystem::path, PageImage> pages;
    for (const Sprite& s : AllSprites()) {
        if (!manifests.count(s.manifest.generic_string())) continue;
        auto it = pages.find(s.page);
        if (it == pages.end()) it = pages.emplace(s.page, PageImage(s.page)).first;
        ASSERT_TRUE(it->second.Ok()) << s.page;
        // Overlays are mostly clear, but every picture draws at least a few percent.
        EXPECT_GE(it->second.CountAlpha(s.x, s.y, s.w, s.h, 1), static_cast<long>(s.w) * s.h / 50)
            << s.path << " is (nearly) blank";
    }
}

TEST(InterfaceSprites, TabIconsCoverEveryCategoryInCategoryOrder) {
    for (const std::string stem : {"TabIcon", "TabIconChristmas"}) {
        const std::vector<std::string> names = FolderNames("Ui/" + stem);
        // Must hold before the loop, which indexes the names from 0 to 22.
        ASSERT_EQ(names.size(), 23u) << stem;
        for (int i = 0; i < 23; ++i) EXPECT_EQ(names[i], stem + Two(i));
    }
}

TEST(InterfaceSprites, AvatarsAreNumberedFromZero) {
    const std::vector<std::string> names = FolderNames("Avatar");
    ASSERT_GE(names.size(), 12u);
    // A gap in the numbering shifts all later names: without Avatar05, index 5 would hold
    // Avatar06.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], "Avatar" + Two(static_cast<int>(i)));
}

TEST(InterfaceSprites, TheAvatarTableNamesAvatarsThatExist) {
    const nlohmann::json table = ReadJson(ContentDir() / "Json" / "ListAvatar.json");
    if (table.is_discarded()) GTEST_SKIP() << "no avatar table in this content folder";
    for (const auto& path : table.value("listAvatar", nlohmann::json::array())) {
        EXPECT_TRUE(SpritesByPath().count(path.get<std::string>())) << path;
    }
}

TEST(InterfaceSprites, VersusBackdropIsAFullScreenLoosePicture) {
    const PngSize size = ReadPngSize(ContentDir() / "Ui" / "Versus" / "BgBolt.png");
    ASSERT_TRUE(size.ok);
    // Multiplying crosswise avoids rounding: 1080 x 1920 gives 17280 on both sides.
    EXPECT_EQ(size.width * 16, size.height * 9) << "not portrait 9:16";
}
