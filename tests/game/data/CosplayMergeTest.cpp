/*
 * Starts the game with a cosplay table in the preferences and checks how the load merges it with
 * the saved records. A typical test loads, edits a record or replaces the table or save file,
 * relaunches, then reads the records, the log and the files on disk. Table entries and records are
 * paired by position, not by id, which explains many of the expected values. The merge runs inside
 * BootAndLoad, so a table has to be set before the load that should see it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

// Records are compared as whole vectors, so the order counts as well as the content. One bonus
// after these six makes 7 categories and two make 8, the numbers the completion tests use.
const std::vector<T> kDefaults{T::EYE,       T::EYEBROW, T::FRONT_HAIR,
                               T::BACK_HAIR, T::MOUTH,   T::OUTFIT};

std::vector<T> DefaultsPlus(std::initializer_list<T> extra) {
    std::vector<T> list = kDefaults;
    list.insert(list.end(), extra);
    return list;
}

class CosplayMerge : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        game.Start();
        SetTable(R"([{"cosplayId":5,"numWatchAds":0,"numDiamond":0,"dollType":0,"bonusItem":[18]},)"
                 R"({"cosplayId":3,"numWatchAds":2,"numDiamond":0,"dollType":1,"bonusItem":[]}])");
    }
    void SetTable(const std::string& entries) {
        game.Prefs().SetString("list_item_cosplay", "{\"listItemCosplay\":" + entries + "}");
    }
    // Returns the store of the new start. Tests that need records from both sides of a relaunch
    // hold a pointer and assign it again from here, because a reference cannot be rebound.
    UserData& Relaunch() {
        game.Restart();
        return game_data_run::BootAndLoad(game);
    }
    GameWorld game;
};

TEST_F(CosplayMerge, TheFirstStartMakesOneRecordPerTableEntry) {
    UserData& userData = game_data_run::BootAndLoad(game);
    ASSERT_EQ(userData.cosplayData.GetDataCount(), 2);
    UserCosplayData expected;
    expected.cosplayId = 5;
    expected.totalItemType = DefaultsPlus({T::HEADDRESS});
    EXPECT_EQ(*userData.cosplayData.GetCosplayByIndex(0), expected);
    const UserCosplayData* boy = userData.cosplayData.GetCosplayByIndex(1);
    EXPECT_EQ(boy->dollType, DollType::BOY);
    EXPECT_EQ(boy->numAdsNeedWatch, 2);
    EXPECT_EQ(boy->totalItemType, kDefaults);
    EXPECT_TRUE(game.Logs().Contains("LoadDataCosplay done"));
}

TEST_F(CosplayMerge, ATableChangeRefreshesOpenRecordsAndLeavesCompletedOnes) {
    UserData* userData = &game_data_run::BootAndLoad(game);
    // The literal types pick the overload: (index, int, bool) sets watched videos and unlock,
    // while (index, bool, int) sets completion and progress. Swapping the last two arguments still
    // compiles but edits other fields.
    userData->cosplayData.EditDataCosplay(0, 1, true);  // one video watched, unlocked
    userData->cosplayData.EditDataCosplay(1, true, 6);  // completed
    // No id here matches the saved 5 and 3. Entry 50 meets record 0 and entry 30 meets record 1 by
    // position; entry 7 has no record at its place and becomes a new one.
    SetTable(
        R"([{"cosplayId":50,"numWatchAds":3,"numDiamond":200,"dollType":1,"bonusItem":[13,19]},)"
        R"({"cosplayId":30,"numWatchAds":9,"numDiamond":9,"dollType":0,"bonusItem":[12]},)"
        R"({"cosplayId":7,"numWatchAds":1,"numDiamond":0,"dollType":1,"bonusItem":[15]}])");
    userData = &Relaunch();
    ASSERT_EQ(userData->cosplayData.GetDataCount(), 3);

    const UserCosplayData& open = *userData->cosplayData.GetCosplayByIndex(0);
    EXPECT_EQ(open.cosplayId, 5) << "the id, the doll and the unlock progress stay";
    EXPECT_EQ(open.dollType, DollType::GIRL);
    EXPECT_TRUE(open.isUnlock);
    EXPECT_EQ(open.numWatchedAds, 1);
    EXPECT_EQ(open.numAdsNeedWatch, 3);
    EXPECT_EQ(open.numDiamondUnlock, 200);
    EXPECT_EQ(open.totalItemType, DefaultsPlus({T::CHOKER, T::WINGS}));

    // Completion freezes the record: the entry at this place asks for 9 videos, the other doll and
    // bonus 12, and none of that arrives.
    const UserCosplayData& done = *userData->cosplayData.GetCosplayByIndex(1);
    EXPECT_EQ(done.cosplayId, 3);
    EXPECT_EQ(done.numAdsNeedWatch, 2);
    EXPECT_EQ(done.totalItemType, kDefaults);
    EXPECT_EQ(done.dollType, DollType::BOY);

    EXPECT_EQ(userData->cosplayData.GetCosplayByIndex(2)->cosplayId, 7);
}

TEST_F(CosplayMerge, ARefreshCompletesARecordThatAlreadyMatchedEveryCategory) {
    UserData* userData = &game_data_run::BootAndLoad(game);
    // Seven matched categories are stored while completion is still false. For record 0, 6
    // defaults and 1 bonus make 7, so the relaunch alone must complete it. Record 1 gets two
    // bonuses, 6 + 2 = 8, and stays one short.
    userData->cosplayData.EditDataCosplay(0, false, 7);
    userData->cosplayData.EditDataCosplay(1, false, 7);
    SetTable(R"([{"cosplayId":5,"dollType":0,"bonusItem":[18]},)"
             R"({"cosplayId":3,"dollType":1,"bonusItem":[18,19]}])");
    userData = &Relaunch();
    EXPECT_TRUE(userData->cosplayData.GetCosplayByIndex(0)->isComplete) << "7 of 7 categories";
    EXPECT_FALSE(userData->cosplayData.GetCosplayByIndex(1)->isComplete) << "7 of 8 categories";
}

TEST_F(CosplayMerge, AShorterTableKeepsTheRecordsBeyondIt) {
    game_data_run::BootAndLoad(game);
    // Without bonusItem the entry has no bonus, so record 0 loses its headdress. Record 1 has no
    // entry at its place and is kept, not removed.
    SetTable(R"([{"cosplayId":5,"dollType":0}])");
    UserData& userData = Relaunch();
    ASSERT_EQ(userData.cosplayData.GetDataCount(), 2);
    EXPECT_EQ(userData.cosplayData.GetCosplayByIndex(0)->totalItemType, kDefaults);
    EXPECT_EQ(userData.cosplayData.GetCosplayByIndex(1)->cosplayId, 3);
}

TEST_F(CosplayMerge, AnUnreadableFileIsLoggedKeptAsideAndRebuiltFromTheTable) {
    // The first text breaks off inside a list; the others are valid JSON of the wrong shape. One
    // bad record is enough to reject the whole file, and the table then supplies both records.
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    } cases[] = {
        {"not JSON", "{\"_listUserCosplayData\":[{", "not readable JSON"},
        {"a record that is not an object", R"({"_listUserCosplayData":[3]})", "is not an object"},
        {"an unknown doll", R"({"_listUserCosplayData":[{"cosplayId":5,"dollType":"CAT"}]})",
         "names no doll type"},
        {"a list that is not a list", R"({"_listUserCosplayData":"x"})", "is not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Saves().Write("cosplayDataSaveName", c.text);
        UserData& userData = Relaunch();
        EXPECT_TRUE(game.Logs().Contains(" Exception when load Data Cosplay "));
        EXPECT_TRUE(game.Logs().Contains(c.reason));
        ASSERT_EQ(userData.cosplayData.GetDataCount(), 2);
        EXPECT_EQ(userData.cosplayData.GetCosplayByIndex(0)->cosplayId, 5);
    }
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "cosplayDataSaveName.corrupt-1"))
        << "the text that could not be parsed is kept for recovery";
}

// No table can name more than 200 targets; records past them cost every start and are dropped
// once, the file as it was kept aside.
TEST_F(CosplayMerge, RecordsPastTheMostTargetsAnyTableHasAreDroppedOnce) {
    UserData* userData = &game_data_run::BootAndLoad(game);
    // Completion marks record 1, so the check after the cut can tell the saved record from one
    // built again from the table.
    userData->cosplayData.EditDataCosplay(1, true, 7);
    std::string records;
    for (int i = 0; i < 5000; ++i) {
        records += std::string(i ? "," : "") +
                   R"({"cosplayId":4,"numAdsNeedWatch":0,"numDiamondUnlock":0,"isComplete":false,)"
                   R"("isUnlock":true,"numWatchedAds":0,"dollType":"GIRL","totalItemType":["EYE"],)"
                   R"("prevProgress":0})";
    }
    std::string text = game.SaveText("cosplayDataSaveName");
    // The insertion two characters before the end lands inside the list only if the file closes
    // this way, so the test stops here otherwise.
    ASSERT_EQ(text.substr(text.size() - 2), "]}");
    text.insert(text.size() - 2, "," + records);
    game.Saves().Write("cosplayDataSaveName", text);

    userData = &Relaunch();
    // 2 saved and 5000 added records make 5002; the first 200 stay, and 5002 - 200 = 4802 is the
    // number the log must name.
    EXPECT_EQ(userData->cosplayData.GetDataCount(), 200);
    EXPECT_TRUE(userData->cosplayData.GetCosplayByIndex(1)->isComplete) << "the others stay";
    EXPECT_EQ(game.Logs().Count("the 4802 after them are dropped"), 1u);
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "cosplayDataSaveName.corrupt-1"));
    userData = &Relaunch();
    EXPECT_EQ(userData->cosplayData.GetDataCount(), 200);
    EXPECT_FALSE(game.Logs().Contains("dropped")) << "the file was rewritten without them";
}

TEST_F(CosplayMerge, AFileThatHoldsNothingIsAnEmptyStart) {
    // Empty text, blank space and a JSON null count as no save rather than a bad one, so nothing
    // is logged as an exception or kept aside.
    for (const char* text : {"", "  \n", "null"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        game.Saves().Write("cosplayDataSaveName", text);
        UserData& userData = Relaunch();
        EXPECT_FALSE(game.Logs().Contains("Exception when load Data Cosplay"));
        EXPECT_EQ(userData.cosplayData.GetDataCount(), 2);
    }
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "cosplayDataSaveName.corrupt-1"));
}

TEST_F(CosplayMerge, BadTableEntriesNeverShiftTheRecordsTheyBelongTo) {
    // Entry 5 keeps its place: its negative numbers become 0, and 18 is the one bonus left of
    // five. The text "400" is no number and reads as 0. Doll type 4 ends the table, so the valid
    // entry 9 is ignored too; skipping just entry 8 would move 9 into its position.
    SetTable(
        R"([{"cosplayId":5,"numWatchAds":-2,"numDiamond":-100,"dollType":0,"bonusItem":[0,18,24,"3",2.5]},)"
        R"({"cosplayId":3,"dollType":1,"numDiamond":"400"},)"
        R"({"cosplayId":8,"dollType":4},)"
        R"({"cosplayId":9,"dollType":0}])");
    UserData& userData = game_data_run::BootAndLoad(game);
    ASSERT_EQ(userData.cosplayData.GetDataCount(), 2) << "the table ends before the doll type 4";
    const UserCosplayData& first = *userData.cosplayData.GetCosplayByIndex(0);
    EXPECT_EQ(first.totalItemType, DefaultsPlus({T::HEADDRESS}));
    EXPECT_EQ(first.numAdsNeedWatch, 0);
    EXPECT_EQ(first.numDiamondUnlock, 0);
    EXPECT_EQ(userData.cosplayData.GetCosplayByIndex(1)->numDiamondUnlock, 0);
    EXPECT_TRUE(game.Logs().Contains("names bonus category 24, not 1-23"));
    EXPECT_TRUE(game.Logs().Contains("names doll type 4; the table ends before it"));
}

TEST_F(CosplayMerge, NoRemoteTableLeavesTheSavedRecords) {
    game_data_run::BootAndLoad(game);
    game.Prefs().SetString("list_item_cosplay", "oops");
    UserData& userData = Relaunch();
    EXPECT_EQ(userData.cosplayData.GetDataCount(), 2);
}

TEST_F(CosplayMerge, EditsOfRecordsThatDoNotExistAreRefused) {
    UserData& userData = game_data_run::BootAndLoad(game);
    const std::string before = game.SaveText("cosplayDataSaveName");
    // One call per overload, with a position just past the end, one below zero and one far
    // outside. Each logs one line, which gives the 3 below.
    userData.cosplayData.EditDataCosplay(2, 1, true);
    userData.cosplayData.EditDataCosplay(-1, true, 3);
    userData.cosplayData.EditDataCosplay(9, ItemCosplayData{});
    EXPECT_EQ(game.SaveText("cosplayDataSaveName"), before);
    EXPECT_EQ(userData.cosplayData.GetCosplayByIndex(2), nullptr);
    EXPECT_EQ(game.Logs().Count("does not exist (there are 2)"), 3u);
}

TEST_F(CosplayMerge, EveryEditIsWrittenAtOnce) {
    UserData& userData = game_data_run::BootAndLoad(game);
    userData.cosplayData.EditDataCosplay(1, 2, true);
    EXPECT_NE(game.SaveText("cosplayDataSaveName")
                  .find(R"("isUnlock":true,"numWatchedAds":2,"dollType":"BOY")"),
              std::string::npos);
}

// A plain TEST, because the fixture's SetUp would put its own two-entry table in place of the
// default one.
TEST(CosplayTables, TheFixedTableEqualsTheRemoteDefault) {
    GameWorld game;
    game.Content().CopyTables();
    game.Start();
    DataCenter* content = DataCenter::Instance();
    content->LoadFixedDataCosplay();
    UserData& userData = game_data_run::BootAndLoad(game);
    ASSERT_EQ(userData.cosplayData.GetDataCount(),
              static_cast<int>(content->listItemCosplay.listItemCosplay.size()));
    ASSERT_EQ(content->listItemCosplay.listItemCosplay.size(), 12u);
    for (int i = 0; i < userData.cosplayData.GetDataCount(); ++i) {
        EXPECT_EQ(userData.cosplayData.GetCosplayByIndex(i)->cosplayId,
                  content->listItemCosplay.listItemCosplay[static_cast<size_t>(i)].cosplayId);
    }
    EXPECT_EQ(content->listItemCosplay.listItemCosplay[4].bonusItem, (std::vector<int>{15, 18}));
}

}  // namespace
