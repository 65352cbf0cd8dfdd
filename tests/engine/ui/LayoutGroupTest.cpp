/*
 * Checks the rectangles that vertical, horizontal and grid groups give their children, and how
 * ContentSizeFitter and nested groups settle. A test takes a LayoutFixture, puts a group under its
 * canvas, adds children through Sized and runs a frame so that the layout happens. It then
 * compares Placed, which turns a child's y-up transform into a top-left, y-down rectangle inside
 * its parent. Preferred sizes and Rebuild are also checked without running a frame in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiTestHelpers.h"

using engine::ChildAlignment;
using engine::GameObject;
using engine::GridLayoutGroup;
using engine::Rect;
using engine::Vec2;
using testing_support::MakeBox;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

namespace {

// A child's rectangle as the group sees it: top-left corner from the parent's top-left, y down,
// and size.
Rect Placed(const GameObject* child) {
    // The y axis is flipped by taking the child's top edge from the parent's top edge. With
    // centred pivots, a 200x100 child at (-90, 220) in a 400x600 parent gives x = -90 - 100 + 200
    // = 10 and y = 300 - (220 - 50 + 100) = 30.
    const Rect parent = child->Parent()->Transform().LocalRect();
    const Vec2 pos = child->Transform().LocalPosition();
    const Rect own = child->Transform().LocalRect();
    return {pos.x + own.x - parent.x, (parent.y + parent.height) - (pos.y + own.y + own.height),
            own.width, own.height};
}

// The odd anchor puts the child off its expected place, so a layout that moved it without
// resetting the anchor would fail the comparisons.
GameObject* Sized(GameObject* parent, const char* name, Vec2 size) {
    GameObject* o = MakeBox(parent, name, {0, 0}, size, false);
    o->Transform().SetAnchor({0.3f, 0.7f});  // a layout sets its own anchors
    return o;
}

// Members are initialised in the order they are declared, so the world exists before MakeCanvas
// runs. Passing false leaves the LayoutSystem out, for checking that groups also settle without
// it.
struct LayoutFixture {
    TestWorld world;
    engine::Canvas* canvas = MakeCanvas();
    explicit LayoutFixture(bool withSystem = true) {
        if (withSystem) {
            world.Engine().AddSystem(std::make_unique<engine::LayoutSystem>());
        }
    }
    GameObject* Group(Vec2 size) {
        return MakeBox(&canvas->Object(), "Group", {0, 0}, size, false);
    }
};

}  // namespace

TEST(LayoutGroup, VerticalPlacesChildrenWithPaddingSpacingAndAlignment) {
    // The children and their two gaps take 100 + 50 + 80 + 10 = 240 of the 530 units between top
    // and bottom padding, which leaves 290. The middle case starts at 30 + 145 = 175 and the lower
    // one at 30 + 290 = 320. Across, a 200 wide child centred in 370 starts at 10 + 85 = 95.
    const struct {
        ChildAlignment alignment;
        std::vector<Rect> expected;
    } cases[] = {
        {ChildAlignment::UpperLeft, {{10, 30, 200, 100}, {10, 135, 300, 50}, {10, 190, 100, 80}}},
        // 290 left over vertically, split evenly; each child centred across the 370 inside.
        {ChildAlignment::MiddleCenter,
         {{95, 175, 200, 100}, {45, 280, 300, 50}, {145, 335, 100, 80}}},
        {ChildAlignment::LowerRight,
         {{180, 320, 200, 100}, {80, 425, 300, 50}, {280, 480, 100, 80}}},
    };
    for (const auto& c : cases) {
        LayoutFixture f;
        GameObject* group = f.Group({400, 600});
        auto* layout = group->AddComponent<engine::VerticalLayoutGroup>();
        // The order is left, right, top, bottom, as the expected corners show: the first child
        // starts at (10, 30), and in the last case the children end at x 380 and y 560.
        layout->padding = {10, 20, 30, 40};
        layout->spacing = 5;
        layout->childAlignment = c.alignment;
        GameObject* kids[] = {Sized(group, "A", {200, 100}), Sized(group, "B", {300, 50}),
                              Sized(group, "C", {100, 80})};
        // Neither this inactive child nor the ignored one may take a place. At 500x500 either
        // would shift the others or raise the preferred sizes below.
        Sized(group, "Off", {500, 500})->SetActive(false);
        Sized(group, "Ignored", {500, 500})->AddComponent<engine::LayoutElement>()->ignoreLayout =
            true;
        f.world.Frames(1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Placed(kids[i]), c.expected[i])
                << static_cast<int>(c.alignment) << " child " << i;
        }
        // Top and bottom padding, three heights and two gaps of 5. The width below is the widest
        // child plus left and right padding, as the children are stacked.
        EXPECT_FLOAT_EQ(layout->PreferredHeight(), 30 + 40 + 100 + 50 + 80 + 10);
        EXPECT_FLOAT_EQ(layout->PreferredWidth(), 300 + 30);
    }
}

TEST(LayoutGroup, HorizontalControlledSizesShareRoomByMinPreferredAndFlexible) {
    // Widths lie between the minimums (100 in total) and the preferred sizes (300 in total). At
    // 150 the share is (150 - 100) / (300 - 100) = 0.25, so the children get 50 + 0.25 * 50 = 62.5
    // and 50 + 0.25 * 150 = 87.5. At 50 the minimums win and the children run past the group's
    // edge.
    const struct {
        float width;
        bool expand;
        std::vector<float> widths;
    } cases[] = {
        {300, false, {100, 200, 0}},      // exactly the preferred sizes
        {150, false, {62.5f, 87.5f, 0}},  // a quarter of the way from the minimums
        {50, false, {50, 50, 0}},         // never below the minimums
        {600, true, {200, 300, 100}},     // 300 extra, a third to each
        {600, false, {100, 200, 0}},      // no flexible children: left over, left aligned
    };
    for (const auto& c : cases) {
        LayoutFixture f;
        GameObject* group = f.Group({c.width, 100});
        auto* layout = group->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childControlWidth = true;
        layout->childControlHeight = true;
        layout->childForceExpandWidth = c.expand;
        std::vector<GameObject*> kids;
        // The third child gives -1 for both, which counts as no wish at all: it gets width 0
        // unless there is extra room to share, and its own 33 is not used.
        const float prefs[] = {100, 200, -1}, mins[] = {50, 50, -1};
        for (int i = 0; i < 3; ++i) {
            GameObject* kid = Sized(group, "K", {33, 33});
            auto* element = kid->AddComponent<engine::LayoutElement>();
            element->preferredWidth = prefs[i];
            element->minWidth = mins[i];
            element->preferredHeight = 40;
            kids.push_back(kid);
        }
        f.world.Frames(1);
        // Each child must start where the one before it ended, since no spacing or padding is set.
        float x = 0;
        for (int i = 0; i < 3; ++i) {
            const Rect r = Placed(kids[i]);
            EXPECT_FLOAT_EQ(r.width, c.widths[i]) << c.width << " child " << i;
            EXPECT_FLOAT_EQ(r.x, x) << c.width << " child " << i;
            EXPECT_FLOAT_EQ(r.height, 40) << "across the row: its preferred height";
            x += c.widths[i];
        }
    }
}

TEST(LayoutGroup, GridFillsCellsFromItsCorner) {
    // Seven cells in three columns make three rows, a block of 3 * 100 + 2 * 10 = 320 each way.
    // The corner decides where counting starts inside that block, and the alignment where the
    // block sits in the group. From the lower left with upper alignment, the first cell is
    // therefore at y 220 and not at the group's bottom. The fourth cell shows where the second row
    // begins.
    const struct {
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        ChildAlignment alignment;
        Vec2 first, second, fourth;
    } cases[] = {
        {GridLayoutGroup::Constraint::FixedColumnCount,
         GridLayoutGroup::Corner::UpperLeft,
         ChildAlignment::UpperLeft,
         {0, 0},
         {110, 0},
         {0, 110}},
        {GridLayoutGroup::Constraint::FixedColumnCount,
         GridLayoutGroup::Corner::UpperLeft,
         ChildAlignment::UpperCenter,
         {40, 0},
         {150, 0},
         {40, 110}},  // 320 wide block in 400
        {GridLayoutGroup::Constraint::FixedColumnCount,
         GridLayoutGroup::Corner::UpperRight,
         ChildAlignment::UpperLeft,
         {220, 0},
         {110, 0},
         {220, 110}},
        {GridLayoutGroup::Constraint::FixedColumnCount,
         GridLayoutGroup::Corner::LowerLeft,
         ChildAlignment::UpperLeft,
         {0, 220},
         {110, 220},
         {0, 110}},
        {GridLayoutGroup::Constraint::Flexible,
         GridLayoutGroup::Corner::UpperLeft,
         ChildAlignment::UpperLeft,
         {0, 0},
         {110, 0},
         {330, 0}},  // four fit in 450
    };
    for (const auto& c : cases) {
        LayoutFixture f;
        GameObject* group =
            f.Group({c.constraint == GridLayoutGroup::Constraint::Flexible ? 450.f : 400.f, 400});
        auto* grid = group->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        // Has no effect on the flexible case, which fits as many columns as the width allows: four
        // need 430 of the 450, five would need 540.
        grid->constraintCount = 3;
        grid->startCorner = c.corner;
        grid->childAlignment = c.alignment;
        std::vector<GameObject*> kids;
        kids.reserve(7);
        for (int i = 0; i < 7; ++i) {
            kids.push_back(Sized(group, "Cell", {30, 30}));
        }
        f.world.Frames(1);
        const int row = static_cast<int>(c.corner);
        EXPECT_EQ(Placed(kids[0]), (Rect{c.first.x, c.first.y, 100, 100})) << row;
        EXPECT_EQ(Placed(kids[1]), (Rect{c.second.x, c.second.y, 100, 100})) << row;
        EXPECT_EQ(Placed(kids[3]), (Rect{c.fourth.x, c.fourth.y, 100, 100})) << row;
    }
    // Preferred sizes are read here without running a frame. Forty items in four columns make ten
    // rows with nine gaps, so the height is 10 + 1000 + 180 = 1190 and the width 10 + 400 + 30 =
    // 440, with cells left at their default size.
    LayoutFixture f;
    auto* grid = f.Group({400, 400})->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->spacing = {10, 20};
    grid->padding = {5, 5, 5, 5};
    for (int i = 0; i < 40; ++i) {
        Sized(&grid->Object(), "Item", {1, 1});
    }
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 10 + 10 * 100 + 9 * 20);
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10 + 4 * 100 + 3 * 10);
}

TEST(LayoutGroup, FitterGrowsTheContentAndFollowsNewChildrenInTheSameFrame) {
    for (bool withSystem : {true, false}) {
        LayoutFixture f(withSystem);
        GameObject* content = f.Group({500, 10});
        // With the pivot on the top edge, the content grows downwards and its top stays put.
        content->Transform().pivot = {0.5f, 1};
        auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = 10;
        auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            Sized(content, "Row", {500, 100});
        }
        f.world.Frames(1);
        // Three rows of 100 and two gaps of 10; the fourth row below adds 110 and starts at 3 *
        // 110 = 330.
        EXPECT_FLOAT_EQ(content->Transform().Size().y, 320) << withSystem;
        EXPECT_FLOAT_EQ(content->Transform().Size().x, 500) << "width is not fitted";

        GameObject* late = Sized(content, "Row", {500, 100});
        f.world.Frames(1);
        EXPECT_FLOAT_EQ(content->Transform().Size().y, 430) << withSystem;
        EXPECT_EQ(Placed(late), (Rect{0, 330, 500, 100})) << withSystem;
    }
}

TEST(LayoutGroup, NestedGroupsSettleOuterFirstInOneFrame) {
    LayoutFixture f;
    GameObject* outer = f.Group({600, 600});
    auto* column = outer->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    // Starts 10 wide so that the order matters: the column must widen it to 600 before the row
    // aligns its button to the right, at 600 - 150 = 450.
    GameObject* row = Sized(outer, "Row", {10, 100});
    auto* rowLayout = row->AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout->childAlignment = ChildAlignment::UpperRight;
    GameObject* button = Sized(row, "OnClickYes", {150, 80});
    f.world.Frames(1);
    EXPECT_FLOAT_EQ(row->Transform().Size().x, 600);
    EXPECT_EQ(Placed(button), (Rect{450, 0, 150, 80})) << "placed in the row's new width at once";
}

TEST(LayoutGroup, LeavesTweenedChildrenAloneUntilTheLayoutChanges) {
    LayoutFixture f;
    GameObject* group = f.Group({400, 600});
    group->AddComponent<engine::VerticalLayoutGroup>();
    GameObject* a = Sized(group, "A", {400, 100});
    GameObject* b = Sized(group, "B", {400, 100});
    f.world.Frames(1);
    // The y axis points up here, so this moves the child down from 100 to 350 as Placed counts it.
    b->Transform().anchoredPosition.y -= 250;  // a climbing row in mid-animation
    f.world.Frames(5);
    EXPECT_FLOAT_EQ(Placed(b).y, 350) << "not snapped back";

    // The group doesn't control heights, so it reads this size from the child, and the change
    // makes it place both children again.
    a->Transform().sizeDelta.y = 150;  // something the layout depends on
    f.world.Frames(1);
    EXPECT_EQ(Placed(b), (Rect{0, 150, 400, 100}));

    b->Transform().anchoredPosition.y -= 250;
    // No frame runs between this and the check, so the call itself has to put the child back.
    group->GetComponent<engine::VerticalLayoutGroup>()->Rebuild();
    EXPECT_EQ(Placed(b), (Rect{0, 150, 400, 100})) << "Rebuild writes at once, changed or not";
}
