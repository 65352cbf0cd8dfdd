// Item previews are read at a glance on a phone: each one fills its tile, measured on the pixels
// the game shows (the preview at its native size in the middle of the item button).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/dressing/ItemBtnLayout.h"
#include "tests/tools/ContentFiles.h"

namespace {

using content_test::PageImage;
using content_test::Sprite;

struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
};

// The rectangle of clearly drawn pixels; soft shadows and anti-aliased rims below half
// opacity do not count.
Box OpaqueBox(const PageImage& page, const Sprite& s) {
    constexpr int kMinAlpha = 128;
    Box b;
    for (int x = 0; x < s.w; ++x) {
        if (page.CountAlpha(s.x + x, s.y, 1, s.h, kMinAlpha) > 0) {
            if (b.x1 < b.x0) b.x0 = x;
            b.x1 = x;
        }
    }
    for (int y = 0; y < s.h; ++y) {
        if (page.CountAlpha(s.x, s.y + y, s.w, 1, kMinAlpha) > 0) {
            if (b.y1 < b.y0) b.y0 = y;
            b.y1 = y;
        }
    }
    return b;
}

TEST(ItemPreviewFit, EveryItemPreviewFillsItsTileWidthOrHeight) {
    std::map<std::string, std::unique_ptr<PageImage>> pages;
    int checked = 0;
    std::vector<std::string> small;
    for (const Sprite& s : content_test::AllSprites()) {
        if (s.path.rfind("ItemDoll3/", 0) != 0) continue;
        auto& page = pages[s.page.string()];
        if (!page) page = std::make_unique<PageImage>(s.page);
        ASSERT_TRUE(page->Ok()) << s.page;
        const Box b = OpaqueBox(*page, s);
        const double w = b.x1 < b.x0 ? 0 : b.x1 - b.x0 + 1;
        const double h = b.y1 < b.y0 ? 0 : b.y1 - b.y0 + 1;
        const double fill = std::max(w / ItemBtnLayout::kSize.x, h / ItemBtnLayout::kSize.y);
        ++checked;
        if (fill < 0.6) {
            small.push_back(s.path + " " + std::to_string(static_cast<int>(fill * 100)) + "%");
        }
    }
    EXPECT_GT(checked, 400);
    for (const auto& p : small) ADD_FAILURE() << "fills too little of its tile: " << p;
}

}  // namespace
