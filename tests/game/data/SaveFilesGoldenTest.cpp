/*
 * Holds the text of the save files against literals, in both directions. Most tests start a small
 * world, change UserData through its own methods and compare what was saved; others write a file
 * by hand first and check what a start reads from it. A literal that has to be changed here means
 * that files saved earlier no longer have the form the game writes, so reading the old form needs
 * thought as well.
 */
#include <gtest/gtest.h>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

// The exact bytes of every save file of the data layer: compact JSON, fields in declaration
// order, enums as member names, floats always with a decimal point.
namespace {

// The fixture gives each doll pictures in one category only, so the lock files show one filled
// string among empty ones.
class SaveFilesGolden : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        game.Content().AddPreviews(DollType::GIRL, T::CHOKER, {0, 1, 2, 3, 14});
        game.Content().AddPreviews(DollType::BOY, T::WINGS, {0, 4, 5});
        game.Start();
        game.Prefs().SetString("list_item_lock", game_data_run::LockTable(12, {2}, {3}));
        // The entries differ in doll, prices and bonus list, so the saved records cover both
        // forms. Bonus numbers count categories from 1: 18 comes out as HEADDRESS, whose index
        // counted from 0 is 17.
        game.Prefs().SetString(
            "list_item_cosplay",
            R"({"listItemCosplay":[{"cosplayId":5,"numWatchAds":0,"numDiamond":0,"dollType":0,"bonusItem":[18]},)"
            R"({"cosplayId":9,"numWatchAds":1,"numDiamond":400,"dollType":1,"bonusItem":[]}]})");
    }
    GameWorld game;
};

TEST_F(SaveFilesGolden, LockStateFilesListAllCategoriesInOrder) {
    UserData& userData = game_data_run::BootAndLoad(game);
    userData.HandleItemData(T::CHOKER, 2, DollType::GIRL);
    // Categories without pictures are written too, as empty strings. In 44123 item 02 has just
    // been unlocked, 03 costs diamonds and 14 is the daily item.
    EXPECT_EQ(
        game.SaveText("dataGirl"),
        R"({"SKIN":"","EYE":"","EYEBROW":"","FRONT_HAIR":"","BACK_HAIR":"","NOSE":"",)"
        R"("MOUTH":"","CHEEKS":"","LEFT_HAND":"","RIGHT_HAND":"","OUTFIT":"","NECKLACE":"",)"
        R"("CHOKER":"44123","MASK":"","EARRING":"","BLINDFOLD":"","GLASSES":"","HEADDRESS":"",)"
        R"("WINGS":"","SCENERY":"","PLAIN":"","PATTERN":"","GRADIENT":""})");
    // The lock table has no lists for the boy, so his three wings are all free.
    EXPECT_EQ(game.SaveText("dataBoy"),
              R"({"SKIN":"","EYE":"","EYEBROW":"","FRONT_HAIR":"","BACK_HAIR":"","NOSE":"",)"
              R"("MOUTH":"","CHEEKS":"","LEFT_HAND":"","RIGHT_HAND":"","OUTFIT":"","NECKLACE":"",)"
              R"("CHOKER":"","MASK":"","EARRING":"","BLINDFOLD":"","GLASSES":"","HEADDRESS":"",)"
              R"("WINGS":"444","SCENERY":"","PLAIN":"","PATTERN":"","GRADIENT":""})");
}

TEST_F(SaveFilesGolden, NewItemFilesListOnlyMarkedCategoriesInFirstAddedOrder) {
    UserData& userData = game_data_run::Boot(game);
    // OUTFIT is marked first and so leads the file, although FRONT_HAIR comes earlier in the
    // category order that the lock files follow. The later 39 joins the OUTFIT list already there
    // and starts no second one.
    userData.HandleItemNewData(T::OUTFIT, 38, DollType::GIRL);
    userData.HandleItemNewData(T::FRONT_HAIR, 35, DollType::GIRL);
    userData.HandleItemNewData(T::OUTFIT, 39, DollType::GIRL);
    EXPECT_EQ(game.SaveText("dataItemsNewGirl"), R"({"OUTFIT":[38,39],"FRONT_HAIR":[35]})");
    // With no marks for the boy the text is an empty object, unlike the lock files, which name
    // every category.
    EXPECT_EQ(game.SaveText("dataItemsNewBoy"), "{}");
    userData.HandleItemNewData(T::GLASSES, 13, DollType::BOY);
    EXPECT_EQ(game.SaveText("dataItemsNewBoy"), R"({"GLASSES":[13]})");
}

TEST_F(SaveFilesGolden, GalleryFileWritesFiltersByNameAndFloatsWithAPoint) {
    UserData& userData = game_data_run::Boot(game);
    // 0.35f must be written as 0.35. Widened to a double it would be 0.3499999940395355, so the
    // writer has to use the shortest digits that give the same float. The leading blanks of the
    // boy's code belong to the value and must survive.
    userData.GalleryData.AddDoll("0101", "  02", "Couple 1", FilterColor::Purple, 0.35f, -1.0f);
    // The quote and the backslash in the girl's code must be escaped, or the file would not parse
    // again. The alpha of 1.0f keeps its point and is not shortened to 1.
    userData.GalleryData.AddDoll("01\"\\", "", "Couple 2", FilterColor::None, 1.0f, 1.0f);
    EXPECT_EQ(game.SaveText("galleryDataSaveName"),
              R"({"_listDollGalleryData":[)"
              R"({"DollGirlData":"0101","DollBoyData":"  02","DollName":"Couple 1",)"
              R"("DollFilterColor":"Purple","DollFilterAlpha":0.35,"DollFlip":-1.0},)"
              R"({"DollGirlData":"01\"\\","DollBoyData":"","DollName":"Couple 2",)"
              R"("DollFilterColor":"None","DollFilterAlpha":1.0,"DollFlip":1.0}]})");
}

TEST_F(SaveFilesGolden, GalleryFileWritesItemColoursBesideTheOutfitOnlyWhereChosen) {
    UserData& userData = game_data_run::Boot(game);
    // The colour texts are the last two arguments, girl before boy. An empty one leaves its key
    // out altogether, so a record without colours, such as Couple 3, has the same text as in the
    // test above.
    userData.GalleryData.AddDoll("0101", "  02", "Couple 1", FilterColor::Purple, 0.35f, -1.0f,
                                 "FRONT_HAIR:5,OUTFIT:1", "");
    userData.GalleryData.AddDoll("0202", "0303", "Couple 2", FilterColor::None, 1.0f, 1.0f, "",
                                 "WINGS:8");
    userData.GalleryData.AddDoll("0303", "", "Couple 3", FilterColor::None, 1.0f, 1.0f);
    EXPECT_EQ(game.SaveText("galleryDataSaveName"),
              R"({"_listDollGalleryData":[)"
              R"({"DollGirlData":"0101","DollBoyData":"  02","DollName":"Couple 1",)"
              R"("DollFilterColor":"Purple","DollFilterAlpha":0.35,"DollFlip":-1.0,)"
              R"("DollGirlColors":"FRONT_HAIR:5,OUTFIT:1"},)"
              R"({"DollGirlData":"0202","DollBoyData":"0303","DollName":"Couple 2",)"
              R"("DollFilterColor":"None","DollFilterAlpha":1.0,"DollFlip":1.0,)"
              R"("DollBoyColors":"WINGS:8"},)"
              R"({"DollGirlData":"0303","DollBoyData":"","DollName":"Couple 3",)"
              R"("DollFilterColor":"None","DollFilterAlpha":1.0,"DollFlip":1.0}]})");
}

TEST_F(SaveFilesGolden, ItemColoursAreReadBackInTheirCleanForm) {
    // Reading tidies the colour text: the entries are put in category order, so OUTFIT comes
    // before WINGS, and EYE:1 is dropped. The boy's only entry, OUTFIT:12, is dropped as well,
    // which leaves him an empty text. A bad colour entry does not cost the record its other
    // fields.
    game.Saves().Write(
        "galleryDataSaveName",
        R"({"_listDollGalleryData":[{"DollGirlData":"0101","DollBoyData":"  02",)"
        R"("DollName":"Beach","DollFilterColor":"Red","DollFilterAlpha":0.5,"DollFlip":-1.0,)"
        R"("DollGirlColors":"WINGS:2,EYE:1,OUTFIT:6","DollBoyColors":"OUTFIT:12"}]})");
    UserData& userData = game_data_run::BootAndLoad(game);
    ASSERT_EQ(userData.GalleryData.GetDataCount(), 1);
    const DollGalleryData& record = *userData.GalleryData.GetDollByIndex(0);
    EXPECT_EQ(record.DollGirlColors, "OUTFIT:6,WINGS:2");
    EXPECT_EQ(record.DollBoyColors, "");
    EXPECT_EQ(record.DollGirlData, "0101") << "the outfit code is read as before";
}

TEST_F(SaveFilesGolden, CosplayFileWritesDollsAndCategoriesByName) {
    // Loading alone is enough to create the records from the remote table and save them. The
    // table's numbers for the doll turn into names, the progress fields start at false and 0, and
    // the bonus category follows the six default ones.
    game_data_run::BootAndLoad(game);
    EXPECT_EQ(
        game.SaveText("cosplayDataSaveName"),
        R"({"_listUserCosplayData":[)"
        R"({"cosplayId":5,"numAdsNeedWatch":0,"numDiamondUnlock":0,"isComplete":false,)"
        R"("isUnlock":false,"numWatchedAds":0,"dollType":"GIRL","totalItemType":["EYE",)"
        R"("EYEBROW","FRONT_HAIR","BACK_HAIR","MOUTH","OUTFIT","HEADDRESS"],"prevProgress":0},)"
        R"({"cosplayId":9,"numAdsNeedWatch":1,"numDiamondUnlock":400,"isComplete":false,)"
        R"("isUnlock":false,"numWatchedAds":0,"dollType":"BOY","totalItemType":["EYE",)"
        R"("EYEBROW","FRONT_HAIR","BACK_HAIR","MOUTH","OUTFIT"],"prevProgress":0}]})");
}

TEST_F(SaveFilesGolden, FilesWrittenInTheFormatAreReadBack) {
    game.Saves().Write(
        "galleryDataSaveName",
        R"({"_listDollGalleryData":[{"DollGirlData":"0101","DollBoyData":"  02",)"
        R"("DollName":"Beach","DollFilterColor":"Red","DollFilterAlpha":0.5,"DollFlip":-1.0}]})");
    game.Saves().Write("dataItemsNewBoy", R"({"HEADDRESS":[23,24]})");
    // This record contradicts the table on purpose: there, cosplay 5 is for the girl, needs no
    // videos and has the HEADDRESS bonus. If the merge touched a completed record, the doll, the
    // categories or the count of 2 would change.
    game.Saves().Write(
        "cosplayDataSaveName",
        R"({"_listUserCosplayData":[{"cosplayId":5,"numAdsNeedWatch":2,"numDiamondUnlock":0,)"
        R"("isComplete":true,"isUnlock":true,"numWatchedAds":2,"dollType":"BOY",)"
        R"("totalItemType":["EYE","WINGS"],"prevProgress":2}]})");
    UserData& userData = game_data_run::BootAndLoad(game);
    ASSERT_EQ(userData.GalleryData.GetDataCount(), 1);
    // The file has no colour keys, so this also shows that a record without them reads as one with
    // empty colours.
    EXPECT_EQ(*userData.GalleryData.GetDollByIndex(0),
              DollGalleryData("0101", "  02", "Beach", FilterColor::Red, 0.5f, -1.0f));
    // The file lists item 24, and for a listed item the answer is false.
    EXPECT_FALSE(userData.CheckItemNew(T::HEADDRESS, 24, DollType::BOY));
    const UserCosplayData* record = userData.cosplayData.GetCosplayByIndex(0);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isComplete) << "a completed record is left as it is by the merge";
    EXPECT_EQ(record->dollType, DollType::BOY);
    EXPECT_EQ(record->totalItemType, (std::vector<T>{T::EYE, T::WINGS}));
    EXPECT_EQ(record->numAdsNeedWatch, 2);
}

}  // namespace
