/*
 * Checks that a long scrolling list gets by with a handful of cells, rebinding them to new indices
 * as the content moves. ListFixture wires a list to a scroll view with two callbacks, one that
 * builds a cell and one that writes the bound index into it. LiveIndices then reads those indices
 * back from the content's active children and compares them with the list's own answers. A test
 * that moves the content by hand runs a frame before looking, while SetCount, ScrollToIndex and
 * Refresh are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/UiTestHelpers.h"

using engine::GameObject;
using engine::RecyclingList;
using engine::Vec2;
using testing_support::Events;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

namespace {

// Remembers which index each cell is bound to.
class CellIndex : public engine::Component {
  public:
    // No valid index is -1, so a cell that was built but not bound shows up as -1 in LiveIndices.
    int index = -1;
};

// A 600 x 800 list view at the canvas centre; rows of 100 units, no spacing.
struct ListFixture {
    // Members initialise in this order, and the later ones need the earlier: events reads world,
    // view needs the canvas, and list is added to view.root.
    TestWorld world;
    engine::EventSystem& events = Events(world);
    engine::Canvas* canvas = MakeCanvas();
    engine::ScrollView view =
        engine::CreateScrollView(&canvas->Object(), "Leaderboard", {0, 0}, {600, 800});
    RecyclingList* list = view.root->AddComponent<RecyclingList>();
    int built = 0;
    int binds = 0;

    explicit ListFixture(int columns = 1, Vec2 cell = {600, 100}) {
        list->columns = columns;
        list->cellSize = cell;
        list->margin = 100;
        // Both callbacks capture this, so the fixture must outlive the list's use of them and stay
        // at its address. The name TestRow is also the key for asking ObjectPool how many cells
        // are free.
        engine::ObjectTemplate row{"TestRow", [this](GameObject* parent) {
                                       ++built;
                                       GameObject* o = GameObject::Create("Row", parent);
                                       o->AddComponent<CellIndex>();
                                       testing_support::MakeButton(o, "Hit", {0, 0}, {80, 80});
                                       return o;
                                   }};
        list->Setup(view.scroll, row, [this](int index, GameObject* cell) {
            ++binds;
            cell->GetComponent<CellIndex>()->index = index;
            cell->SetName("ItemLeaderboard" + std::to_string(index));
        });
    }

    // Index of every active cell under the content, checking that each sits where its index
    // belongs.
    std::set<int> LiveIndices() {
        std::set<int> out;
        for (const auto& child : view.content->Children()) {
            if (!child->ActiveSelf()) {
                continue;
            }
            const int index = child->GetComponent<CellIndex>()->index;
            EXPECT_TRUE(out.insert(index).second) << "index " << index << " bound twice";
            EXPECT_EQ(child->Transform().anchoredPosition, list->CellPosition(index));
            EXPECT_EQ(list->CellAt(index), child.get());
        }
        return out;
    }
    // Half-open: Range(0, 9) holds 0 to 8.
    static std::set<int> Range(int from, int to) {
        std::set<int> s;
        for (int i = from; i < to; ++i) {
            s.insert(i);
        }
        return s;
    }
    float Y() const { return view.content->Transform().anchoredPosition.y; }
};

}  // namespace

TEST(RecyclingList, KeepsOnlyTheRowsInReachAlive) {
    ListFixture f;
    f.list->SetCount(10000);
    EXPECT_FLOAT_EQ(f.view.content->Transform().Size().y, 1'000'000);
    // The view shows rows 0..7 and the 100-unit margin row 8; row 9 only touches it.
    EXPECT_EQ(f.LiveIndices(), ListFixture::Range(0, 9));
    EXPECT_EQ(f.built, 9);

    const struct {
        float y;
        int first, end;
    } positions[] = {
        {450, 3, 14},  // rows 4.5 to 12.5 in view, margins to 3.5 and 13.5
        {5000, 49, 59},
        {999'200, 9991, 10000},  // the bottom
        {0, 0, 9},
    };
    for (const auto& p : positions) {
        f.view.content->Transform().anchoredPosition.y = p.y;
        f.world.Frames(1);
        EXPECT_EQ(f.LiveIndices(), ListFixture::Range(p.first, p.end)) << p.y;
    }
    // The stop at 450 reaches 350 to 1350, which is rows 3 to 13. Those 11 cells are the widest
    // need here, so they suffice if old cells are given back before new ones are taken.
    EXPECT_LE(f.built, 11) << "cells are reused, not rebuilt";
}

TEST(RecyclingList, BindsTheRightIndicesWhileDraggingAndCoasting) {
    ListFixture f;
    f.list->SetCount(300);
    testing_support::DragPixels(f.world, {540, 1300}, {540, 700}, 6);
    f.world.Frames(20);  // still coasting
    const float y = f.Y();
    ASSERT_GT(y, 600);
    const int firstVisibleRow = static_cast<int>(y / 100);
    std::set<int> live = f.LiveIndices();
    ASSERT_FALSE(live.empty());
    // With y at 730 the margin reaches up to 630, so the first live row is 6 while the first
    // visible one is 7.
    EXPECT_EQ(*live.begin(), std::max(0, static_cast<int>((y - 100) / 100)));
    EXPECT_TRUE(live.count(firstVisibleRow));
    EXPECT_TRUE(live.count(firstVisibleRow + 7));
    EXPECT_EQ(static_cast<int>(live.size()), f.list->LiveCount());

    // Only cells in view are tappable, by the names their binding gave them.
    const std::string visible = "ItemLeaderboard" + std::to_string(firstVisibleRow + 3);
    EXPECT_NE(f.events.FindTappable(visible + "/Hit"), nullptr);
    EXPECT_EQ(f.events.FindTappable("ItemLeaderboard0/Hit"), nullptr);
}

TEST(RecyclingList, GridPlacesColumnsAndScrollsToAnIndex) {
    ListFixture f(4, {130, 130});
    f.list->spacing = {10, 20};
    f.list->padding = {0, 0, 30, 30};
    f.list->SetCount(40);  // ten rows of four
    EXPECT_FLOAT_EQ(f.list->ContentHeight(), 30 + 10 * 130 + 9 * 20 + 30);
    // 4 * 130 + 3 * 10 = 550 wide, centred in 600: the first column's centre at 25 + 65.
    EXPECT_EQ(f.list->CellPosition(0), Vec2(90, -95));
    // Index 7 is row 1, column 3. Columns step by 130 + 10 and rows by 130 + 20, giving (510,
    // -245).
    EXPECT_EQ(f.list->CellPosition(7), Vec2(90 + 3 * 140, -(30 + 150 + 65)));

    std::set<int> live = f.LiveIndices();
    EXPECT_EQ(*live.begin(), 0);
    EXPECT_EQ(live.size() % 4, 0u) << "whole rows only";

    f.list->ScrollToIndex(13);  // row 3
    EXPECT_FLOAT_EQ(f.Y(), 30 + 3 * 150);
    live = f.LiveIndices();
    EXPECT_TRUE(live.count(12) && live.count(15));
    EXPECT_FALSE(live.count(0));

    // Row 9 starts at 1380, but the content is 1540 high and the view 800, so scrolling ends at
    // 740.
    f.list->ScrollToIndex(39);  // the last row cannot reach the top: stops at the bottom end
    EXPECT_FLOAT_EQ(f.Y(), f.list->ContentHeight() - 800);
    live = f.LiveIndices();
    EXPECT_EQ(*live.rbegin(), 39);
}

TEST(RecyclingList, CountChangesAndRefreshRebind) {
    ListFixture f;
    f.list->SetCount(3);
    EXPECT_EQ(f.LiveIndices(), ListFixture::Range(0, 3));
    EXPECT_FLOAT_EQ(f.view.content->Transform().Size().y, 300);
    f.binds = 0;
    f.list->Refresh();
    EXPECT_EQ(f.binds, 3);

    f.list->SetCount(0);
    EXPECT_TRUE(f.LiveIndices().empty());
    EXPECT_GE(engine::ObjectPool::Get().FreeCount("TestRow"), 3u) << "cells went back to the pool";
    f.list->SetCount(20);
    EXPECT_EQ(f.LiveIndices(), ListFixture::Range(0, 9));
    // Three cells came back from the pool and six were new, which keeps the total at 9.
    EXPECT_EQ(f.built, 9);

    // A cell destroyed behind the list's back is rebuilt on refresh.
    GameObject::Destroy(f.list->CellAt(2));
    f.world.Frames(1);
    f.list->Refresh();
    EXPECT_NE(f.list->CellAt(2), nullptr);
    // A new cell starts at -1, so a 2 here proves it was bound as well as built.
    EXPECT_EQ(f.list->CellAt(2)->GetComponent<CellIndex>()->index, 2);
}
