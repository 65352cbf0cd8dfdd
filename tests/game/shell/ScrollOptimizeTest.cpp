/*
 * Checks that scroll views switch the content of their tagged entries on and off as the entries
 * enter and leave the visible area. The fixture builds a tall column of rows and records each
 * switch the optimizer asks for; the tests then run frames, move the scroll position and compare
 * the record with the rows that should be visible. A second case leaves the switch callback unset
 * and expects a single log line.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/shell/lists/ScrollGalleryOptimize.h"
#include "game/shell/lists/ScrollItemOptimize.h"
#include "game/shell/ui/EntryTag.h"
#include "tests/support/UiTestHelpers.h"

namespace {

// A 1000 x 800 view over 20 rows of 200 units; odd rows are gallery entries, even ones
// are something else.
struct ListFixture {
    testing_support::TestWorld world;
    engine::Canvas* canvas = testing_support::MakeCanvas();
    engine::ScrollView view =
        engine::CreateScrollView(&canvas->Object(), "Gallery", {0, 0}, {1000, 800});
    ScrollGalleryOptimize* optimize = view.root->AddComponent<ScrollGalleryOptimize>();
    // The set holds the rows switched on at the moment, while the list below keeps the full
    // history, so a wrong row that went on and off again would still be caught.
    std::set<int> shown;
    std::vector<std::string> calls;

    ListFixture() {
        world.Engine().AddSystem(std::make_unique<engine::LayoutSystem>());
        auto* column = view.content->AddComponent<engine::VerticalLayoutGroup>();
        // Rows keep the 200 units they are made with, which the position arithmetic in the test
        // relies on.
        column->childControlHeight = false;
        view.content->Transform().sizeDelta.y = 20 * 200;
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* row = testing_support::MakeBox(
                view.content, "ItemGallery" + std::to_string(i), {0, 0}, {1000, 200});
            // Each row has the same name prefix, so the tag alone separates the odd rows from the
            // even ones.
            row->AddComponent<EntryTag>(i % 2 ? "ItemGallery" : "Header");
        }
        optimize->switchContent = [this](engine::GameObject& entry, bool inView) {
            // The prefix "ItemGallery" is 11 characters long, so "ItemGallery7" leaves "7". A row
            // named otherwise would break this parsing.
            const int index = std::stoi(entry.Name().substr(11));
            if (inView) {
                shown.insert(index);
            } else {
                shown.erase(index);
            }
            calls.push_back(entry.Name() + (inView ? " on" : " off"));
        };
    }
};

TEST(ScrollVisibilityFamily, SwitchesOnlyItsOwnEntriesAsTheyComeAndGo) {
    ListFixture f;
    EXPECT_EQ(f.optimize->EntryTag(), "ItemGallery");
    ASSERT_NE(f.optimize->Visibility(), nullptr);
    f.world.Frames(2);
    EXPECT_EQ(f.shown, (std::set<int>{1, 3})) << "rows 0-3 are in view; only odd rows count";
    // Position 1 is the top. The content is 4000 units and the view 800, leaving 3200 to scroll;
    // 1000 / 3200 = 0.3125, so the position is 0.6875 and the view covers 1000 to 1800.
    f.view.scroll->SetVerticalNormalizedPosition(1.0f - 1000.0f / 3200.0f);  // 1000 units down
    f.world.Frames(1);
    EXPECT_EQ(f.shown, (std::set<int>{5, 7})) << "rows 5-8 are in view";
    for (const std::string& call : f.calls) {
        const int index = std::stoi(call.substr(11));
        EXPECT_EQ(index % 2, 1) << call;
    }
}

TEST(ScrollVisibilityFamily, WithoutASwitchItLogsOnceAndTouchesNothing) {
    testing_support::TestWorld world;
    engine::Canvas* canvas = testing_support::MakeCanvas();
    engine::ScrollView view =
        engine::CreateScrollView(&canvas->Object(), "Items", {0, 0}, {500, 500});
    auto* optimize = view.root->AddComponent<ScrollItemOptimize>();
    EXPECT_EQ(optimize->EntryTag(), "ItemDress");
    for (int i = 0; i < 3; ++i) {
        testing_support::MakeBox(view.content, "GirlOutfit0" + std::to_string(i), {0, 0},
                                 {100, 100})
            ->AddComponent<EntryTag>("ItemDress");
    }
    // Three entries over three frames still give one line, so the message is neither per entry nor
    // per frame.
    world.Frames(3);
    EXPECT_EQ(world.Logs().Count("no content switch is set for the ItemDress entries"), 1u);
}

}  // namespace
