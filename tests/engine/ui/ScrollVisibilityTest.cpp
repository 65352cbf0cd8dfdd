/*
 * Checks that entries of a scrolling grid are told when they come into view and when they leave
 * it. GridFixture lays out the items, and its two callbacks switch each item's Mask child on or
 * off, so the set of active masks records the reports received. The tests scroll or widen the
 * margin, run a frame and compare that set with whole rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollVisibility.h"
#include "tests/support/UiTestHelpers.h"

using engine::GameObject;
using testing_support::MakeBox;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

namespace {

// A 40-item grid of four columns (rows of 250 units) in a 1000 x 800 view, each item with a
// "Mask" child that holds its heavy content and starts switched off.
struct GridFixture {
    TestWorld world;
    engine::Canvas* canvas = MakeCanvas();
    engine::ScrollView view =
        engine::CreateScrollView(&canvas->Object(), "LayoutListItems", {0, 0}, {1000, 800});
    engine::ScrollVisibility* visibility = view.root->AddComponent<engine::ScrollVisibility>();
    std::vector<GameObject*> items;
    int enters = 0, leaves = 0;

    GridFixture() {
        // The items are all made at the same point with size 1 x 1. The grid needs this system to
        // spread them out, and without that the expected rows would mean nothing.
        world.Engine().AddSystem(std::make_unique<engine::LayoutSystem>());
        auto* grid = view.content->AddComponent<engine::GridLayoutGroup>();
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 4;
        grid->cellSize = {240, 240};
        grid->spacing = {10, 10};
        // 40 items in 4 columns make 10 rows, each 240 units of cell plus 10 of spacing.
        view.content->Transform().sizeDelta.y = 10 * 250;
        for (int i = 0; i < 40; ++i) {
            GameObject* item =
                MakeBox(view.content, "ItemDress" + std::to_string(i), {0, 0}, {1, 1});
            MakeBox(item, "Mask", {0, 0}, {200, 200})->SetActive(false);
            items.push_back(item);
        }
        visibility->scroll = view.scroll;
        // Both callbacks capture this, so the fixture must not be copied or moved.
        visibility->onEnter.Add([this](GameObject* o) {
            ++enters;
            o->Find("Mask")->SetActive(true);
        });
        visibility->onLeave.Add([this](GameObject* o) {
            ++leaves;
            o->Find("Mask")->SetActive(false);
        });
    }
    // Reads the masks' own flags, which only the callbacks switch on, and not the state kept by
    // ScrollVisibility.
    std::set<int> Shown() const {
        std::set<int> out;
        for (int i = 0; i < 40; ++i) {
            if (items[i]->Find("Mask")->ActiveSelf()) {
                out.insert(i);
            }
        }
        return out;
    }
    // Both ends are included: Rows(0, 3) gives items 0 to 15.
    static std::set<int> Rows(int first, int last) {
        std::set<int> out;
        for (int i = first * 4; i < (last + 1) * 4; ++i) {
            out.insert(i);
        }
        return out;
    }
};

}  // namespace

TEST(ScrollVisibility, OnlyEntriesInViewHaveTheirContentOn) {
    GridFixture f;
    f.world.Frames(2);
    // Rows 0..3 overlap the 800-unit view (row 3 starts at 750).
    EXPECT_EQ(f.Shown(), GridFixture::Rows(0, 3));
    EXPECT_EQ(f.leaves, 0) << "entries never seen in view are not told to leave";

    f.view.scroll->SetVerticalNormalizedPosition(0.5f);  // 850 units down: rows 3..6
    f.world.Frames(1);
    // The view covers 850 to 1650. Row 3 reaches down to 990 and row 6 starts at 1500, so both
    // show in part.
    EXPECT_EQ(f.Shown(), GridFixture::Rows(3, 6));
    // Rows 0 to 2 left, 4 items each. Row 3 was in view before and after, so it gets no report.
    EXPECT_EQ(f.leaves, 12);
    EXPECT_TRUE(f.visibility->IsVisible(f.items[12]));
    EXPECT_FALSE(f.visibility->IsVisible(f.items[0]));

    f.visibility->margin = 300;  // reach a row further each way
    f.world.Frames(1);
    // The reach is now 550 to 1950. Row 2 ends at 740 and row 7 starts at 1750, so both are in;
    // row 1 ends at 490 and row 8 starts at 2000, so both stay out.
    EXPECT_EQ(f.Shown(), GridFixture::Rows(2, 7));

    const int enters = f.enters;
    f.world.Frames(5);
    EXPECT_EQ(f.enters, enters) << "nothing fires while nothing moves";
}
