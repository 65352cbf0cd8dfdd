// The skin tones as a player sees them in the skin tab: every tone of the catalogue has its
// preview, they run from light to dark in item order, and the tones saved outfits already name
// keep their colours.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/ContentFiles.h"

namespace {

using content_test::PageImage;
using content_test::Sprite;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The most frequent opaque colour of a preview: the flat skin fill, which covers more of the
// picture than any line, shadow or face feature.
Rgb SkinFill(const PageImage& page, const Sprite& s) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const unsigned char* p = page.Pixel(s.x + x, s.y + y);
            if (p && p[3] == 255) {
                ++counts[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
            }
        }
    }
    uint32_t best = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        if (n > most) {
            most = n;
            best = rgb;
        }
    }
    return {static_cast<int>(best >> 16), static_cast<int>((best >> 8) & 255),
            static_cast<int>(best & 255)};
}

double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

std::string Two(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

struct Tones {
    int first = 0, last = -1;
    std::vector<Rgb> fill;  // index tone - first
};

Tones ReadTones(const std::string& doll) {
    Tones t;
    const auto catalogue =
        content_test::ReadJson(content_test::SourceDir() / "content" / "Catalogue.json");
    if (!catalogue.is_object() || !catalogue.contains(doll)) {
        ADD_FAILURE() << "no catalogue for " << doll;
        return t;
    }
    t.first = catalogue[doll]["SKIN"][0].get<int>();
    t.last = catalogue[doll]["SKIN"][1].get<int>();
    std::map<std::string, std::unique_ptr<PageImage>> pages;
    for (int tone = t.first; tone <= t.last; ++tone) {
        const std::string path = "ItemDoll3/" + doll + "/Skin/" + doll + "Skin" + Two(tone);
        const auto found = content_test::SpritesByPath().find(path);
        if (found == content_test::SpritesByPath().end()) {
            ADD_FAILURE() << "no preview " << path;
            t.fill.push_back({});
            continue;
        }
        const Sprite& s = *found->second;
        auto& page = pages[s.page.string()];
        if (!page) page = std::make_unique<PageImage>(s.page);
        EXPECT_TRUE(page->Ok()) << s.page;
        t.fill.push_back(page->Ok() ? SkinFill(*page, s) : Rgb{});
    }
    return t;
}

class SkinTones : public ::testing::TestWithParam<std::string> {};

TEST_P(SkinTones, TenOrMoreRunFromVeryLightToVeryDarkInItemOrder) {
    const Tones t = ReadTones(GetParam());
    ASSERT_EQ(t.first, 1);
    ASSERT_GE(t.last, 10);
    ASSERT_EQ(t.fill.size(), static_cast<size_t>(t.last - t.first + 1));
    EXPECT_GT(Luminance(t.fill.front()), 0.75) << "the first tone is very light";
    EXPECT_LT(Luminance(t.fill.back()), 0.03) << "the last tone is very dark";
    for (size_t i = 1; i < t.fill.size(); ++i) {
        const double before = Luminance(t.fill[i - 1]);
        const double now = Luminance(t.fill[i]);
        EXPECT_LT(now, before) << "tone " << Two(t.first + static_cast<int>(i))
                               << " is not darker than the one before it";
        // Neighbours a player can tell apart in the tab: at least 10 % darker.
        EXPECT_LT(now, before * 0.9) << "tone " << Two(t.first + static_cast<int>(i))
                                     << " is too close to the one before it";
    }
}

// The tones saved outfits already name (codes 01-06) keep their colours, so an old save dresses
// the doll exactly as before; a new tone only ever goes after them.
TEST_P(SkinTones, TheTonesOldSavesNameKeepTheirColours) {
    const std::array<uint32_t, 6> kSaved = {0xffeadf, 0xfddcc6, 0xf2c6a2,
                                            0xdca57a, 0xb57a52, 0x875436};
    const Tones t = ReadTones(GetParam());
    ASSERT_GE(t.fill.size(), kSaved.size());
    for (size_t i = 0; i < kSaved.size(); ++i) {
        const Rgb want{static_cast<int>(kSaved[i] >> 16), static_cast<int>((kSaved[i] >> 8) & 255),
                       static_cast<int>(kSaved[i] & 255)};
        const Rgb got = t.fill[i];
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 3)
            << "tone " << Two(static_cast<int>(i) + 1) << " is " << got.r << "," << got.g << ","
            << got.b;
    }
}

INSTANTIATE_TEST_SUITE_P(BothDolls, SkinTones, ::testing::Values("Girl", "Boy"));

}  // namespace
