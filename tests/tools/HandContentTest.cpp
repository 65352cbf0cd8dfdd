// The dolls' hands as the game draws them (the hand pictures of the skeletons' atlases):
// fingers a player can count, relaxed and holding, in every skin tone and on both sides.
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

// The picture's most common opaque colour: the flat skin.
double SkinLightness(const PageImage& page, const Region& r) {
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
    return Lightness(b);
}

// The most separate runs of skin along one line of the picture: along rows from `from` to `to`
// (fractions of its height) or along columns between those fractions of its width. Skin is an
// opaque pixel near the flat skin colour; the outlines and creases between fingers are darker.
int MostRuns(const PageImage& page, const Region& r, bool rows, double from, double to) {
    const double skin = SkinLightness(page, r);
    const double tolerance = 0.25 * std::max(skin, 40.0);
    const int lines = rows ? r.h : r.w;
    const int length = rows ? r.w : r.h;
    int best = 0;
    for (int i = static_cast<int>(lines * from); i < static_cast<int>(lines * to); ++i) {
        int runs = 0;
        bool inRun = false;
        for (int j = 0; j < length; ++j) {
            const unsigned char* p =
                rows ? page.Pixel(r.x + j, r.y + i) : page.Pixel(r.x + i, r.y + j);
            const bool isSkin = p && p[3] >= 200 && std::abs(Lightness(p) - skin) < tolerance;
            if (isSkin && !inRun) ++runs;
            inRun = isSkin;
        }
        best = std::max(best, runs);
    }
    return best;
}

class BareHands : public ::testing::TestWithParam<std::string> {};

TEST_P(BareHands, EveryToneShowsFourSeparateFingersRelaxedAndHolding) {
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
    struct Gesture {
        const char* picture;
        bool rows;
        double from, to;
        int runs;
        const char* what;
    };
    const Gesture gestures[] = {
        // The relaxed hand: across its lower part, below the thumb, the four fingers side by side.
        {"Hand", true, 0.7, 0.95, 4, "the relaxed hand reads as a mitten"},
        // The fingers closed around what the hand holds: down the middle, the thumb on top and
        // four curled fingers stacked below it.
        {"Fingers", false, 0.25, 0.75, 5, "the holding hand shows no separate fingers"},
    };
    const auto& regions = skeleton["atlas"]["regions"];
    for (int tone = first; tone <= last; ++tone) {
        for (const char* side : {"Left", "Right"}) {
            for (const Gesture& g : gestures) {
                char name[64];
                std::snprintf(name, sizeof name, "%s/Tone%02d/%s%s", doll.c_str(), tone, side,
                              g.picture);
                ASSERT_TRUE(regions.contains(name)) << name;
                const auto& j = regions[name];
                const Region r{j["page"].get<int>(), j["x"].get<int>(), j["y"].get<int>(),
                               j["width"].get<int>(), j["height"].get<int>()};
                ASSERT_LT(static_cast<size_t>(r.page), pages.size()) << name;
                EXPECT_GE(MostRuns(*pages[static_cast<size_t>(r.page)], r, g.rows, g.from, g.to),
                          g.runs)
                    << name << ": " << g.what;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothDolls, BareHands, ::testing::Values("Girl", "Boy"));

}  // namespace
