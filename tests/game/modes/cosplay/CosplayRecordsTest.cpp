#include <gtest/gtest.h>

#include <string>

#include "game/data/ItemCosplayData.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

namespace {

using cosplay_tests::CosplayWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

constexpr ITEM_TYPE kTarget0[] = {ITEM_TYPE::EYE,       ITEM_TYPE::EYEBROW, ITEM_TYPE::FRONT_HAIR,
                                  ITEM_TYPE::BACK_HAIR, ITEM_TYPE::MOUTH,   ITEM_TYPE::OUTFIT,
                                  ITEM_TYPE::HEADDRESS};

// Records as a newer table leaves them: the screens must read them soundly.

TEST(CosplayRecords, ATargetCompletedUnderAShorterTableStaysCompleted) {
    CosplayWorld game;
    // Completed when it had three categories; the table has seven now.
    game.Data().cosplayData.EditDataCosplay(0, true, 3);
    ASSERT_TRUE(game.OpenList());
    EXPECT_TRUE(game.Entry(0)->layComplete->ActiveSelf());
    ASSERT_TRUE(game.StartTarget(0));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.Wear(kTarget0[i], 5));
    ASSERT_TRUE(game.Confirm());
    EXPECT_EQ(game.Record(0).prevProgress, 5) << "a better best is stored";
    EXPECT_TRUE(game.Record(0).isComplete) << "and the completion is not undone";
    EXPECT_EQ(game.CountEvent("ev_cosplay_complete_5"), 0);
}

TEST(CosplayRecords, VideosBeyondALoweredCountUnlockOnTheNextOne) {
    CosplayWorld game;
    // Two of three watched, then the table asks for one only.
    game.Data().cosplayData.EditDataCosplay(8, 2, false);
    ItemCosplayData lowered{11, 1, 0, 0, {19, 18}};
    game.Data().cosplayData.EditDataCosplay(8, lowered);
    ASSERT_TRUE(game.OpenList());
    EXPECT_EQ(game.Entry(8)->txtNumAdsNeedWatch->GetText(), "2/1");
    ASSERT_TRUE(game.Tap("ItemCosplay8"));
    game.AnswerVideo(true);
    EXPECT_TRUE(game.Entry(8)->IsUnlock());
    EXPECT_TRUE(game.Record(8).isUnlock);
    EXPECT_EQ(game.CountEvent("ev_ads_unlock_cosplay"), 1);
}

TEST(CosplayRecords, ACategoryNamedTwiceIsOneCategoryToMatch) {
    CosplayWorld game;
    // Bonus categories count from 1: 18 is the headdress, 2 the eye the defaults already have.
    ItemCosplayData twice{5, 0, 0, 0, {18, 2}};
    game.Data().cosplayData.EditDataCosplay(0, twice);
    ASSERT_EQ(game.Record(0).totalItemType.size(), 8u);
    ASSERT_TRUE(game.OpenList());
    EXPECT_EQ(game.Entry(0)->txtProgress->GetText(), "0/7");
    ASSERT_TRUE(game.StartTarget(0));
    EXPECT_EQ(game.Panel()->TotalItem(), 7);
    for (ITEM_TYPE type : kTarget0) ASSERT_TRUE(game.Wear(type, 5));
    EXPECT_FLOAT_EQ(game.Panel()->GetPercent(), 1) << "every category matched is 100 %";
}

TEST(CosplayRecords, ATargetOfTheDefaultItemsCountsWhatTheDollAlreadyWears) {
    CosplayWorld game;
    // A target wearing item 1, which the reset doll wears in the six default categories.
    game.Data().cosplayData.AddNewCosplay(
        {1, 0, 0, 0, {}}, {ITEM_TYPE::EYE, ITEM_TYPE::EYEBROW, ITEM_TYPE::NECKLACE});
    ASSERT_TRUE(game.OpenList());
    ASSERT_EQ(game.List()->ListItemCosplay().size(), 13u);
    // Below the first screen of the list: its tap handler, as a tap after scrolling would.
    game.Entry(12)->OnClickItem();
    game.Advance(2.5);
    ASSERT_EQ(game.Session()->_gameMode, Configs::GAME_MODE::COSPLAY);
    EXPECT_EQ(game.Panel()->CountItemPick(), 2) << "eye and eyebrow 01 are on; no necklace";
    ASSERT_TRUE(game.Wear(ITEM_TYPE::EYE, 2));
    EXPECT_EQ(game.Panel()->CountItemPick(), 1);
}

}  // namespace
