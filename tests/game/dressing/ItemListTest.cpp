/*
 * Checks how the dressing grid orders, reuses, selects, scrolls and sizes its item buttons. The
 * reordering rule is tested alone on plain index vectors; everything else goes through a
 * CatalogueWorld, where opening a tab fills the grid and the test then reads the buttons back by
 * slot or by name. Two numberings run through it: the slot where a button is shown and the item's
 * position in the catalogue, which differ once new items move forward. Each test builds its own
 * world, so no worn skin or scroll position carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "game/dressing/ItemListLayout.h"
#include "tests/game/dressing/CatalogueFixture.h"

namespace {

using catalogue_test::CatalogueWorld;
using catalogue_test::Mode;
using catalogue_test::T;
using Strings = std::vector<std::string>;

// Previews named like the content's: Item00, Item01, ... with the given numbers.
ItemListController::SpriteList Previews(const std::vector<int>& numbers) {
    ItemListController::SpriteList list;
    // The number survives only in the sprite's name; the sprite's place in the list is its
    // catalogue position. With {0, 1, 2, 7} the item numbered 7 sits at position 3.
    for (int n : numbers) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "GirlOutfit" + catalogue_test::Code2(n);
        list.push_back(sprite);
    }
    return list;
}

// Both numbers and newItems hold item numbers, not positions. The former is in catalogue order,
// the latter in whatever order the case wants to try.
struct MoveCase {
    const char* what;
    std::vector<int> numbers;
    std::vector<int> newItems;
    std::vector<int> shown;  // item numbers slot by slot
};

class NewItemsMove : public testing::TestWithParam<MoveCase> {};

TEST_P(NewItemsMove, NewItemsTakeTheSlotsFromThreeOnInScanOrder) {
    const MoveCase& c = GetParam();
    const ItemListController::SpriteList previews = Previews(c.numbers);
    std::vector<int> order;
    // The order vector starts empty and is filled by the call with one catalogue position per
    // slot.
    ItemListController::MoveNewItemsForward(order, previews, c.newItems);
    std::vector<int> shown;
    shown.reserve(order.size());
    for (int position : order) {
        // Positions are turned back into item numbers, so that the expected grids in the table can
        // be read without counting places.
        shown.push_back(c.numbers[static_cast<size_t>(position)]);
    }
    EXPECT_EQ(shown, c.shown) << c.what;
    // Calling again starts from the catalogue order and gives the same grid.
    std::vector<int> again = order;
    ItemListController::MoveNewItemsForward(again, previews, c.newItems);
    EXPECT_EQ(again, order) << c.what;
}

// The expected grids follow from swaps, not insertions. In "two at the end", 6 changes places with
// 4 in slot 3, then 7 with 5 in slot 4, giving 1 2 3 6 7 4 5. In "a new item in the first three
// leaves them", 1 swaps with 3, so 3 lands in slot 1 while 0 and 2 stay put. With four items only
// slot 3 can receive one, so the first match, 2, takes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewItemsMove,
    testing::Values(
        MoveCase{"no new items", {0, 1, 2, 3, 4, 5}, {}, {0, 1, 2, 3, 4, 5}},
        MoveCase{"two at the end", {1, 2, 3, 4, 5, 6, 7}, {6, 7}, {1, 2, 3, 6, 7, 4, 5}},
        MoveCase{
            "scan order, not list order", {0, 1, 2, 3, 4, 5, 6}, {6, 5}, {0, 1, 2, 5, 6, 3, 4}},
        MoveCase{"already in place", {0, 1, 2, 7, 8, 3}, {7, 8}, {0, 1, 2, 7, 8, 3}},
        MoveCase{
            "a new item in the first three leaves them", {0, 1, 2, 3, 4}, {1}, {0, 3, 2, 1, 4}},
        MoveCase{"unknown numbers are ignored", {0, 1, 2, 3, 4}, {9, 4}, {0, 1, 2, 4, 3}},
        MoveCase{"too short to move", {0, 1, 2}, {2}, {0, 1, 2}},
        MoveCase{"only room for one", {0, 1, 2, 3}, {2, 3}, {0, 1, 3, 2}}));

TEST(ItemGrid, NewOutfitsShowFromTheFourthSlotWhileCataloguePositionsStay) {
    CatalogueWorld w;
    const auto& previews = w.dolls.content->GetPreview(T::OUTFIT, DollType::GIRL);
    w.Open(T::OUTFIT);
    const Strings shown = w.ShownNames();
    ASSERT_EQ(shown.size(), 40u);
    EXPECT_EQ(Strings(shown.begin(), shown.begin() + 6),
              (Strings{"GirlOutfit01", "GirlOutfit02", "GirlOutfit03", "GirlOutfit38",
                       "GirlOutfit39", "GirlOutfit06"}));
    // The outfits pushed out of slots 3 and 4 land where the new ones came from, again because
    // items are swapped.
    EXPECT_EQ(shown[37], "GirlOutfit04");
    EXPECT_EQ(shown[38], "GirlOutfit05");

    // The content keeps its catalogue order; the buttons keep the items' positions in it.
    for (size_t i = 0; i < previews.size(); ++i) {
        EXPECT_EQ(previews[i]->name, "GirlOutfit" + catalogue_test::Code2(static_cast<int>(i) + 1));
    }
    // Names start at 01, so GirlOutfit38 has catalogue position 37 although it is shown in slot 3.
    // Lookup by position and lookup by slot must lead to the same button.
    ItemBtn* moved = w.Button("GirlOutfit38");
    EXPECT_EQ(moved->ItemPosition(), 37);
    EXPECT_EQ(w.itemList->ButtonOfCatalogueIndex(37), moved);
    EXPECT_EQ(w.itemList->ButtonAt(3), moved);

    w.Open(T::FRONT_HAIR);
    w.Open(T::OUTFIT);
    EXPECT_EQ(w.ShownNames(), shown) << "reopening does not reorder further";
}

// The list of buttons grows to the longest tab opened so far and does not shrink. Shorter tabs
// reuse its front part and leave the surplus buttons inactive, so code walking the list has to
// tell its size from ShownCount.
TEST(ItemGrid, ButtonsAreMadeOnlyWhenATabIsLongerThanAnyBefore) {
    CatalogueWorld w;
    w.Open(T::NECKLACE);
    EXPECT_EQ(w.itemList->ListButtonItems().size(), 5u);
    w.Open(T::OUTFIT);
    ASSERT_EQ(w.itemList->ListButtonItems().size(), 40u);
    std::vector<ItemBtn*> made;
    for (const auto& ref : w.itemList->ListButtonItems()) {
        // Plain pointers are kept to compare identity later: the second visit to the outfits must
        // find the very same buttons in the same slots.
        made.push_back(ref.Get());
    }

    w.Open(T::FRONT_HAIR);
    EXPECT_EQ(w.itemList->ShownCount(), 6);
    int active = 0;
    for (const auto& ref : w.itemList->ListButtonItems()) {
        active += ref->Object().ActiveSelf();
    }
    EXPECT_EQ(active, 6);

    w.Open(T::OUTFIT);
    ASSERT_EQ(w.itemList->ListButtonItems().size(), 40u);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(w.itemList->ListButtonItems()[i].Get(), made[i]);
    }
    // The first button is set up for each of the four openings (5, 40, 6 and 40 items), the last
    // one just for the two that reach slot 39.
    EXPECT_EQ(made[0]->InitCount(), 4);
    EXPECT_EQ(made[39]->InitCount(), 2);
}

TEST(ItemGrid, TheWornItemOrTheFirstSlotIsSelected) {
    CatalogueWorld w;
    w.doll->ChangeSkin("FrontHair/GirlFrontHair05", T::FRONT_HAIR, false);
    // Listening starts after the skin change, so the journal covers the opening of the tab and not
    // the preparation. Comparing the whole journal also proves that one selection is made, not
    // several.
    w.Listen();
    w.Open(T::FRONT_HAIR);
    EXPECT_EQ(w.journal.entries, Strings{"select GirlFrontHair05"});
    EXPECT_TRUE(w.Button("GirlFrontHair05")->IsChosen());
    EXPECT_FALSE(w.Button("GirlFrontHair01")->IsChosen());
    EXPECT_EQ(w.session->_itemChoose.Get(), w.Button("GirlFrontHair05"));

    // The doll wears no necklace: the first entry, its "none" button, is the selection.
    w.journal.entries.clear();
    w.Open(T::NECKLACE);
    EXPECT_EQ(w.journal.entries, Strings{"select GirlNecklace00"});
    EXPECT_TRUE(w.itemList->ButtonAt(0)->IsChosen());
    EXPECT_EQ(w.session->_itemChoose.Get(), w.itemList->ButtonAt(0));
    for (int i = 1; i < w.itemList->ShownCount(); ++i) {
        EXPECT_FALSE(w.itemList->ButtonAt(i)->IsChosen()) << i;
    }
}

TEST(ItemGrid, ACategoryWithoutPreviewsReloadsThemAndShowsNothing) {
    CatalogueWorld w;
    w.Open(T::OUTFIT);
    w.Open(T::GLASSES);
    EXPECT_TRUE(w.dolls.game.Logs().Contains(ItemListController::kLogReloadPreview));
    EXPECT_EQ(w.itemList->ShownCount(), 0);
    // Going through all the buttons, not just the shown ones, catches any of the forty outfit
    // buttons left active under a count of zero.
    for (const auto& ref : w.itemList->ListButtonItems()) {
        EXPECT_FALSE(ref->Object().ActiveSelf());
    }
    // The reload kept the content: the outfits are still there.
    w.Open(T::OUTFIT);
    EXPECT_EQ(w.itemList->ShownCount(), 40);
}

TEST(ItemGrid, TheBoyGetsHisOwnPreviewsAndLinks) {
    CatalogueWorld w;
    // The doll is chosen before the tab is opened, because the buttons take their previews, links
    // and doll when the grid is filled.
    w.session->ChooseDollBoy();
    ASSERT_EQ(w.session->GetDoll(), w.boy);
    w.Open(T::FRONT_HAIR);
    EXPECT_EQ(w.ShownNames(), (Strings{"BoyFrontHair01", "BoyFrontHair02", "BoyFrontHair03"}));
    EXPECT_EQ(w.itemList->ButtonAt(2)->SkinLink(), "FrontHair/BoyFrontHair03");
    EXPECT_EQ(w.itemList->ButtonAt(2)->Doll(), w.boy);
}

// Which slots show their content, as the visibility watch switches them.
std::vector<int> ContentOn(const CatalogueWorld& w) {
    std::vector<int> on;
    for (int i = 0; i < w.itemList->ShownCount(); ++i) {
        // A shown button out of view stays active itself; its mask object is what gets switched.
        // The slots are collected in rising order, so front() and back() of the result are the
        // first and last visible ones.
        if (w.itemList->ButtonAt(i)->mask->ActiveSelf()) {
            on.push_back(i);
        }
    }
    return on;
}

TEST(ItemGridScroll, OnlyEntriesInViewShowTheirContent) {
    CatalogueWorld w;
    w.tabBar->InitListCatalouge({T::OUTFIT, T::FRONT_HAIR}, Mode::DRESS_UP);
    w.session->ResetTopButtons();
    w.Open(T::OUTFIT);
    // The visibility is read only after a frame has run, since the watch does its switching during
    // the update.
    w.Frames(1);
    const std::vector<int> top = ContentOn(w);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), 0);
    // Forty outfits fill eight rows of five, so slot 20 would already be in the fifth row.
    EXPECT_LT(top.back(), 20) << "the lower rows are out of view";
    EXPECT_FALSE(w.Tap("GirlOutfit05"));  // slot 38, far below

    // Drag the grid up until its end is in view.
    const engine::Vec2 from = w.PixelIn(w.itemList->Object(), {0.5f, 0.08f});
    const engine::Vec2 to = w.PixelIn(w.itemList->Object(), {0.5f, 0.95f});
    // One drag covers 0.87 of the panel's height; five of them carry the grid to its end, and the
    // pause after them lets the movement settle before the slots are read.
    for (int i = 0; i < 5; ++i) {
        testing_support::DragPixels(w.World(), from, to, 8);
    }
    w.World().Advance(1.0);
    const std::vector<int> bottom = ContentOn(w);
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(bottom.back(), 39);
    EXPECT_GT(bottom.front(), 0) << "the first rows left the view";
    EXPECT_TRUE(w.Tap("GirlOutfit05"));
    EXPECT_EQ(w.doll->outfit(), "Outfit/GirlOutfit05");

    // Opening another tab scrolls back to the top through the session; so does coming back.
    ASSERT_TRUE(w.Tap("FRONT_HAIR"));
    ASSERT_TRUE(w.Tap("OUTFIT"));
    w.Frames(2);
    EXPECT_EQ(ContentOn(w), top);
}

TEST(ItemGridScroll, TheMouseWheelScrollsTheGrid) {
    CatalogueWorld w;
    w.Open(T::OUTFIT);
    w.Frames(1);
    engine::ScrollRect* scroll = w.itemList->Scroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    const engine::Vec2 at = w.PixelIn(w.itemList->Object(), {0.5f, 0.5f});
    engine::EventSystem& input = testing_support::Events(w.World());
    // The pointer has to be over the grid first, as the wheel acts on what lies under it. Position
    // 1 is the top, so scrolling down lowers the value.
    input.PointerMove(at);
    input.Wheel(-3);
    w.Frames(2);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
}

}  // namespace

namespace {

// Starts inside out, so the first corner added sets all four sides. Adding several rectangles
// gives the box around them all.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(const engine::RectTransform& rt) {
        engine::Vec2 c[4];
        rt.WorldCorners(c);
        for (const auto& p : c) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
};

// Shown buttons per row, top to bottom.
std::vector<int> RowLengths(const CatalogueWorld& w) {
    // Buttons count as one row only if their y is exactly equal. The descending key order puts the
    // highest y, the top row, first.
    std::map<float, int, std::greater<float>> rows;
    for (int i = 0; i < w.itemList->ShownCount(); ++i) {
        rows[w.itemList->ButtonAt(i)->Object().Transform().anchoredPosition.y]++;
    }
    std::vector<int> out;
    for (const auto& [y, n] : rows) out.push_back(n);
    return out;
}

}  // namespace

TEST(ItemGridShape, AShortTabIsBalancedAndDrawnLargerToFillThePanel) {
    CatalogueWorld w;
    w.Open(T::FRONT_HAIR);
    ASSERT_EQ(w.itemList->ShownCount(), 6);
    // Six items would leave a lone button under a full row of five; balancing makes it three and
    // three.
    EXPECT_EQ(RowLengths(w), (std::vector<int>{3, 3}));
    Bounds panel, grid;
    panel.Add(w.itemList->Scroll()->Object().Transform());
    for (int i = 0; i < 6; ++i) grid.Add(w.itemList->ButtonAt(i)->Object().Transform());
    EXPECT_GE(grid.y1 - grid.y0, 0.7f * (panel.y1 - panel.y0)) << "rows fill most of the panel";
    EXPECT_GE(grid.x0, panel.x0);
    EXPECT_LE(grid.x1, panel.x1);
    EXPECT_GE(grid.y0, panel.y0);
    EXPECT_LE(grid.y1, panel.y1);
    // The last button, bottom right: tapped where it is drawn, and it dresses the doll.
    ASSERT_TRUE(w.Tap("GirlFrontHair22"));
    EXPECT_EQ(*w.doll->LinkOf(T::FRONT_HAIR), "FrontHair/GirlFrontHair22");

    // A tab that scrolls keeps its full rows at their own size, also after the short one.
    w.Open(T::OUTFIT);
    const std::vector<int> rows = RowLengths(w);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.front(), ItemListLayout::kColumns);
    for (int i = 0; i < w.itemList->ShownCount(); ++i) {
        // The first six buttons have just served the short tab, so a scale left over from it would
        // show up here.
        EXPECT_EQ(w.itemList->ButtonAt(i)->Object().Transform().localScale.x, 1.0f);
    }
}

TEST(ItemGridShape, TenSkinTonesFillTwoFullRowsOfThePanel) {
    CatalogueWorld w([](testing_support::ContentFixture& content) {
        content.AddPreviews(DollType::GIRL, T::SKIN, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    });
    w.Open(T::SKIN);
    ASSERT_EQ(w.itemList->ShownCount(), 10);
    // Ten is exactly two full rows, so there is nothing to balance, but the rows must still grow
    // to fill the panel.
    EXPECT_EQ(RowLengths(w), (std::vector<int>{5, 5}));
    Bounds panel, grid;
    panel.Add(w.itemList->Scroll()->Object().Transform());
    for (int i = 0; i < 10; ++i) grid.Add(w.itemList->ButtonAt(i)->Object().Transform());
    EXPECT_GE(grid.y1 - grid.y0, 0.7f * (panel.y1 - panel.y0)) << "rows fill most of the panel";
    EXPECT_GE(grid.x0, panel.x0);
    EXPECT_LE(grid.x1, panel.x1);
    EXPECT_GE(grid.y0, panel.y0);
    EXPECT_LE(grid.y1, panel.y1);
    // The darkest tone, bottom right: tapped where it is drawn, and it dresses the doll.
    ASSERT_TRUE(w.Tap("GirlSkin10"));
    EXPECT_EQ(*w.doll->LinkOf(T::SKIN), "Skin/GirlSkin10");
}
