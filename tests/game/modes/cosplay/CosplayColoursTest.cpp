/*
 * Dresses the doll in three items that the target wants, then changes the outfit's colour by
 * buttons, undo and redo. After each step the colour text must follow, while the match count, the
 * percentage and the item links stay as they were before any colouring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dressing/ItemColorBar.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

namespace {

using cosplay_tests::CosplayWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

// Target 0 wants item 5 in the outfit, the hair and the headdress (among others): matched by
// the items worn, whatever colours they are drawn in.
TEST(CosplayColours, ColouringMatchedItemsNeverMovesTheProgress) {
    CosplayWorld game;
    ASSERT_TRUE(game.OpenList());
    ASSERT_TRUE(game.StartTarget(0));
    CosplayUI* panel = game.Panel();
    DollController* doll = game.Session()->GetDoll();
    ASSERT_TRUE(game.Wear(ITEM_TYPE::FRONT_HAIR, 5));
    ASSERT_TRUE(game.Wear(ITEM_TYPE::HEADDRESS, 5));
    ASSERT_TRUE(game.Wear(ITEM_TYPE::OUTFIT, 5));
    ASSERT_EQ(panel->CountItemPick(), 3);
    const float percent = panel->GetPercent();
    // A copy, so later changes to the doll cannot alter what it is compared with.
    const std::vector<std::string> links = doll->GetDollData();

    struct Step {
        const char* button;
        const char* colors;
    };
    // The order matters: undo needs the two picks before it to go from 6 back to 2, redo returns
    // to 6, and ItemColor0 then empties the text.
    const Step steps[] = {
        {"ItemColor2", "OUTFIT:2"},  {"ItemColor6", "OUTFIT:6"}, {"OnClickUndo", "OUTFIT:2"},
        {"OnClickRedo", "OUTFIT:6"}, {"ItemColor0", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        const std::string button = s.button;
        if (button == "OnClickUndo") {
            game.Session()->OnClickUndo();
        } else if (button == "OnClickRedo") {
            game.Session()->OnClickRedo();
        } else {
            ASSERT_TRUE(game.Tap(button));
        }
        game.Frames(2);
        EXPECT_EQ(doll->GetColorText(), s.colors);
        EXPECT_EQ(panel->CountItemPick(), 3);
        EXPECT_FLOAT_EQ(panel->GetPercent(), percent);
        EXPECT_EQ(doll->GetDollData(), links) << "the colour is not in the items";
    }
}

}  // namespace
