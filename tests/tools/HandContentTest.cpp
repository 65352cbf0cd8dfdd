// The dolls' bare hands as the game draws them (the hand pictures of the skeletons' atlases):
// fingers a player can count, not a mitten, in every skin tone and on both sides.
#include <gtest/gtest.h>

#include <algorithm>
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

double Lightness(const unsigned char* p) {
    return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
}

struct Region {
    int page = 0, x = 0, y = 0, w = 0, h = 0;
};

// The most separate runs of skin along one row of the lower part of the picture, where only
// the fingers are (the thumb ends above it). Skin is an opaque pixel near the picture's most
// common colour; the outlines between fingers are darker.
int MostFingersAcrossARow(const PageImage& page, const Region& r) {
    std::map<uint32_t, int> counts;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const unsigned char* p = page.Pixel(x, y);
            if (p && p[3] == 255) ++counts[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
        }
    }
    uint32_t base = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        if (n > most) {
            most = n;
            base = rgb;
        }
    }
    const unsigned char b[3] = {static_cast<unsigned char>(base >> 16),
                                static_cast<unsigned char>(base >> 8),
                                static_cast<unsigned char>(base)};
    const double skin = Lightness(b);
    const double tolerance = 0.25 * std::max(skin, 40.0);
    int best = 0;
    for (int y = r.y + r.h * 7 / 10; y < r.y + r.h * 95 / 100; ++y) {
        int runs = 0;
        bool inRun = false;
        for (int x = r.x; x < r.x + r.w; ++x) {
            const unsigned char* p = page.Pixel(x, y);
            const bool isSkin = p && p[3] >= 200 && std::abs(Lightness(p) - skin) < tolerance;
            if (isSkin && !inRun) ++runs;
            inRun = isSkin;
        }
        best = std::max(best, runs);
    }
    return best;
}

class BareHands : public ::testing::TestWithParam<std::string> {};

TEST_P(BareHands, EveryToneShowsFourSeparateFingersOnBothHands) {
    const std::string doll = GetParam();
    const auto folder = content_test::ContentDir() / "Skeleton" / doll;
    const auto skeleton = content_test::ReadJson(folder / (doll + ".json"));
    ASSERT_TRUE(skeleton.is_object()) << "no skeleton for " << doll;
    const auto catalogue =
        content_test::ReadJson(content_test::SourceDir() / "content" / "Catalogue.json");
    ASSERT_TRUE(catalogue.is_object());
    const int first = catalogue[doll]["SKIN"][0].get<int>();
    const int last = catalogue[doll]["SKIN"][1].get<int>();
    std::vector<std::unique_ptr<PageImage>> pages;
    for (const auto& p : skeleton["atlas"]["pages"]) {
        pages.push_back(std::make_unique<PageImage>(folder / p["file"].get<std::string>()));
        ASSERT_TRUE(pages.back()->Ok()) << p["file"];
    }
    const auto& regions = skeleton["atlas"]["regions"];
    for (int tone = first; tone <= last; ++tone) {
        for (const char* side : {"Left", "Right"}) {
            char name[64];
            std::snprintf(name, sizeof name, "%s/Tone%02d/%sHand", doll.c_str(), tone, side);
            ASSERT_TRUE(regions.contains(name)) << name;
            const auto& j = regions[name];
            const Region r{j["page"].get<int>(), j["x"].get<int>(), j["y"].get<int>(),
                           j["width"].get<int>(), j["height"].get<int>()};
            ASSERT_LT(static_cast<size_t>(r.page), pages.size()) << name;
            EXPECT_GE(MostFingersAcrossARow(*pages[static_cast<size_t>(r.page)], r), 4)
                << name << " reads as a mitten";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothDolls, BareHands, ::testing::Values("Girl", "Boy"));

}  // namespace
