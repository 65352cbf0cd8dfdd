/*
 * Exercises the "new" badge on wardrobe items, which joins two sources: a content table listing
 * the items that may be shown as new, and a saved set of items the player has already seen, kept
 * per doll and category. CheckItemNew answers from the saved marks alone, HandleItemNewData adds a
 * mark and saves, and DataCenter::IsItemNew answers from the content list alone. The tests boot a
 * GameWorld, change marks or files, and restart where the data has to be read again. After a
 * restart the user data must be fetched anew from Boot.
 */
#include <gtest/gtest.h>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

class NewItems : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tables have to be in place before Start, because the content is read while the world
        // starts.
        game.Content().CopyTables();
        game.Start();
    }
    GameWorld game;
};

TEST_F(NewItems, AMarkClearedOnceStaysClearedAcrossStarts) {
    // Held as a pointer rather than a reference so that it can be pointed at the new instance
    // after the restart below.
    UserData* userData = &game_data_run::Boot(game);
    EXPECT_TRUE(userData->CheckItemNew(T::OUTFIT, 38, DollType::GIRL));
    userData->HandleItemNewData(T::OUTFIT, 38, DollType::GIRL);
    EXPECT_FALSE(userData->CheckItemNew(T::OUTFIT, 38, DollType::GIRL));
    EXPECT_TRUE(userData->CheckItemNew(T::OUTFIT, 39, DollType::GIRL));
    EXPECT_TRUE(userData->CheckItemNew(T::OUTFIT, 38, DollType::BOY)) << "marks are per doll";
    EXPECT_TRUE(userData->CheckItemNew(T::FRONT_HAIR, 38, DollType::GIRL)) << "and per category";

    game.Restart();
    userData = &game_data_run::Boot(game);
    EXPECT_FALSE(userData->CheckItemNew(T::OUTFIT, 38, DollType::GIRL));
    EXPECT_TRUE(userData->CheckItemNew(T::OUTFIT, 39, DollType::GIRL));
}

TEST_F(NewItems, TheCatalogueShowsAnItemNewWhenListedAndNotYetSeen) {
    UserData& userData = game_data_run::Boot(game);
    const DataCenter& content = *DataCenter::Instance();
    // An item counts as new here if the content lists it and no mark exists for it. The two calls
    // take the same three values in a different order: doll first for the content, doll last for
    // the marks.
    auto shownNew = [&](DollType doll, T type, int id) {
        return content.IsItemNew(doll, type, id) && userData.CheckItemNew(type, id, doll);
    };
    EXPECT_TRUE(shownNew(DollType::GIRL, T::OUTFIT, 40));
    EXPECT_FALSE(shownNew(DollType::GIRL, T::OUTFIT, 37)) << "not in the content's list";
    EXPECT_FALSE(shownNew(DollType::BOY, T::OUTFIT, 38)) << "the boy's list stops at 32";
    EXPECT_TRUE(shownNew(DollType::BOY, T::HEADDRESS, 24));
    EXPECT_TRUE(shownNew(static_cast<DollType>(3), T::WINGS, 12))
        << "other dolls read the girl's list";
    EXPECT_FALSE(content.IsItemNew(DollType::GIRL, T::MASK, 1)) << "a category it does not list";
    userData.HandleItemNewData(T::OUTFIT, 40, DollType::GIRL);
    EXPECT_FALSE(shownNew(DollType::GIRL, T::OUTFIT, 40));

    // The content lists are not altered by marks: 40 was marked as seen just above and is still
    // listed.
    EXPECT_EQ(content.itemNewSO.ListNewItemGirl(T::OUTFIT), (std::vector<int>{38, 39, 40}));
    EXPECT_EQ(content.itemNewSO.ListNewItemBoy(T::GLASSES), (std::vector<int>{13, 14}));
    EXPECT_TRUE(content.itemNewSO.ListNewItemGirl(T::MASK).empty());
}

TEST_F(NewItems, OtherDollTypesAndCategoriesOnlySave) {
    UserData& userData = game_data_run::Boot(game);
    // Neither call can be recorded: marks exist for the girl and the boy only, and 30 lies past
    // the last category. Both files are still written, as empty objects, and item 5 goes on
    // reading as new.
    userData.HandleItemNewData(T::OUTFIT, 5, static_cast<DollType>(2));
    userData.HandleItemNewData(static_cast<T>(30), 5, DollType::GIRL);
    EXPECT_EQ(game.SaveText("dataItemsNewGirl"), "{}");
    EXPECT_EQ(game.SaveText("dataItemsNewBoy"), "{}");
    EXPECT_TRUE(userData.CheckItemNew(T::OUTFIT, 5, static_cast<DollType>(2)));
}

TEST_F(NewItems, ABadMarksFileIsSkippedPieceByPiece) {
    // Damage at three depths: the text "39" is dropped from between 38 and 40, the unknown FINS is
    // dropped with its list, and EYE holds a number instead of a list. The boy's file is an array
    // at the top, so nothing in it is used.
    game.Saves().Write("dataItemsNewGirl", R"({"OUTFIT":[38,"39",40],"FINS":[1],"EYE":3})");
    game.Saves().Write("dataItemsNewBoy", "[[1]]");
    game.Restart();
    UserData& userData = game_data_run::Boot(game);
    EXPECT_FALSE(userData.CheckItemNew(T::OUTFIT, 38, DollType::GIRL));
    EXPECT_TRUE(userData.CheckItemNew(T::OUTFIT, 39, DollType::GIRL));
    EXPECT_FALSE(userData.CheckItemNew(T::OUTFIT, 40, DollType::GIRL));
    EXPECT_TRUE(userData.dataItemNewBoy.empty());
    EXPECT_TRUE(game.Logs().Contains("unknown category \"FINS\""));
}

TEST_F(NewItems, AnUnknownCategoryInTheContentListIsSkipped) {
    game.Content().WriteText(
        "Json/ItemNew.json",
        R"({"listItemGirlNew":[{"itemType":"TAIL","listItemId":[1]},)"
        R"({"itemType":"MASK","listItemId":[2]},{"itemType":"MASK","listItemId":[3]}]})");
    game.Restart();
    const DataCenter& content = *DataCenter::Instance();
    // Of three configs the TAIL one is dropped, which leaves the two for MASK. Lookup stops at the
    // first match, so item 2 is found and item 3 is not.
    EXPECT_EQ(content.itemNewSO.listItemGirlNew.size(), 2u);
    EXPECT_TRUE(content.IsItemNew(DollType::GIRL, T::MASK, 2));
    EXPECT_FALSE(content.IsItemNew(DollType::GIRL, T::MASK, 3)) << "only the first config counts";
    EXPECT_TRUE(content.itemNewSO.listItemBoyNew.empty());
}

}  // namespace
