/*
 * Checks the lock strings that the game rebuilds at each start from the item previews, the remote
 * lock table and the saved file. Each category of a doll has one string with one digit per
 * preview, in preview order: 0 needs a video, 1 is unlocked, 2 costs diamonds, 3 is the daily item
 * and 4 is free. The fixture gives both dolls the same five chokers, so a test can read the whole
 * state off one short string. Restarts between the steps show what is kept from the file and what
 * is worked out again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;
using S = Configs::STATE_ITEM;

namespace {

class LockStates : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        // Item 14 lies at position 4, so item number and position part ways there; for 00 to 03
        // they are the same.
        game.Content().AddPreviews(DollType::GIRL, T::CHOKER, {0, 1, 2, 3, 14});
        game.Content().AddPreviews(DollType::BOY, T::CHOKER, {0, 1, 2, 3, 14});
        game.Start();
        // 12 is the index of CHOKER in the category order. The first two lists are the girl's
        // video and diamond items, the last two the boy's; a test that leaves out the boy's lists
        // leaves him without locks.
        SetLockTable(game_data_run::LockTable(12, {2}, {3}, {2}, {3}));
    }
    // What the remote configuration service stores when it has fetched the value.
    void SetLockTable(const std::string& json) { game.Prefs().SetString("list_item_lock", json); }
    UserData& Launch() { return game_data_run::BootAndLoad(game); }
    // A reference from before a restart belongs to the run that ended, so tests that restart take
    // their pointer anew from here.
    UserData& Relaunch() {
        game.Restart();
        return Launch();
    }

    GameWorld game;
};

TEST_F(LockStates, RebuildKeepsUnlocksAndClaimedDailyItemsAtEveryStart) {
    UserData* userData = &Launch();
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44023")
        << "00 free, 01 free, 02 video, 03 diamonds, 14 the daily item";
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::BOY), "44024")
        << "the boy has no daily items";

    // The number passed is a position in the string, and its digit becomes 1: position 2 turns
    // 44023 into 44123.
    userData->HandleItemData(T::CHOKER, 2, DollType::GIRL);
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44123");
    userData = &Relaunch();
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44123")
        << "the daily item is still waiting for its claim";

    userData->HandleItemData(T::CHOKER, 4, DollType::GIRL);
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44121");
    // Two starts, because the first could read the claim correctly and yet save a string from
    // which the second loses it.
    for (int start = 0; start < 2; ++start) {
        userData = &Relaunch();
        EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44121")
            << "a claimed daily reward stays unlocked, start " << start;
        EXPECT_FALSE(userData->CheckItem(T::CHOKER, 4, S::LOCK_DAILY, DollType::GIRL));
    }
}

TEST_F(LockStates, ANewRemoteTableChangesOnlyItemsThatAreNotUnlocked) {
    UserData* userData = &Launch();
    userData->HandleItemData(T::CHOKER, 2, DollType::GIRL);
    // Item 01 was free and gets a video lock (4 to 0), while 02 keeps its 1 although the table
    // still lists it. The boy has no lists now, so his 02 and 03 go back to 4.
    SetLockTable(game_data_run::LockTable(12, {1, 2}, {3}));
    userData = &Relaunch();
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "40123");
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::BOY), "44444");
}

TEST_F(LockStates, EveryCategoryOfBothDollsGetsAStringOneDigitPerPreview) {
    UserData& userData = Launch();
    ASSERT_EQ(userData.dataGirl.size(), 23u);
    ASSERT_EQ(userData.dataBoy.size(), 23u);
    int c = 0;
    // A category without pictures still has its entry, holding an empty string; with only chokers
    // in the content, that is 22 of the 23.
    for (const auto& [type, text] : userData.dataGirl) {
        EXPECT_EQ(static_cast<int>(type), c++) << "entries run in category order";
        EXPECT_EQ(text.size(), type == T::CHOKER ? 5u : 0u) << EnumName(type);
    }
}

TEST_F(LockStates, CheckItemIsFalseOutsideTheStringAndBeforeTheRebuild) {
    // Boot stops before the rebuild that CheckData does below, so the strings are still empty and
    // even position 0 is out of range.
    UserData& userData = game_data_run::Boot(game);
    EXPECT_FALSE(userData.CheckItem(T::CHOKER, 0, S::FREE, DollType::GIRL))
        << "nothing is known before the rebuild";
    EXPECT_EQ(userData.GetDataByItemType(T::CHOKER, DollType::GIRL), "");
    userData.CheckData();
    // Position 5 is one past the last choker, and position 4 is daily for the girl but free for
    // the boy. The doll value 2 belongs to neither doll and must give false, not another doll's
    // answer.
    struct Case {
        int index;
        S state;
        DollType doll;
        bool expected;
    } cases[] = {
        {0, S::FREE, DollType::GIRL, true},
        {2, S::LOCK_ADS, DollType::GIRL, true},
        {3, S::LOCK_DIAMOND, DollType::GIRL, true},
        {4, S::LOCK_DAILY, DollType::GIRL, true},
        {4, S::FREE, DollType::GIRL, false},
        {5, S::FREE, DollType::GIRL, false},
        {-1, S::FREE, DollType::GIRL, false},
        {4, S::FREE, DollType::BOY, true},
        {0, S::FREE, static_cast<DollType>(2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(userData.CheckItem(T::CHOKER, c.index, c.state, c.doll), c.expected)
            << "index " << c.index << " state " << EnumName(c.state);
    }
    EXPECT_EQ(userData.GetDataByItemType(T::CHOKER, static_cast<DollType>(2)), "");
}

TEST_F(LockStates, UnlocksOutsideTheCatalogueAreRefusedAndChangeNothing) {
    UserData& userData = Launch();
    // The saved text is compared as well as the string in memory, so a refused call may not alter
    // the file either. The five calls miss past the end, below zero, in an empty category, past
    // the last category and with an unknown doll, and each logs one line.
    const std::string before = game.SaveText("dataGirl");
    userData.HandleItemData(T::CHOKER, 5, DollType::GIRL);
    userData.HandleItemData(T::CHOKER, -1, DollType::GIRL);
    userData.HandleItemData(T::SKIN, 0, DollType::GIRL);  // an empty category
    userData.HandleItemData(static_cast<T>(23), 0, DollType::GIRL);
    userData.HandleItemData(T::CHOKER, 1, static_cast<DollType>(5));
    EXPECT_EQ(game.SaveText("dataGirl"), before);
    EXPECT_EQ(userData.GetDataByItemType(T::CHOKER, DollType::GIRL), "44023");
    EXPECT_EQ(game.Logs().Count("HandleItemData: there is no item"), 5u);
    // SwapData replaces the digit at a position: 3 is past the end of 123 and leaves it as it is,
    // while 0 puts the daily digit 3 in front.
    EXPECT_EQ(UserData::SwapData("123", 3, S::UNLOCK), "123");
    EXPECT_EQ(UserData::SwapData("123", 0, S::LOCK_DAILY), "323");
}

TEST_F(LockStates, ABadRemoteLockTableIsLoggedAndLeavesItemsFree) {
    // Two of the cases put their bad entry after twelve empty lists, at index 12, so that it falls
    // on CHOKER and would show in the string if it were taken as a lock.
    struct Case {
        const char* name;
        std::string json;
        const char* logged;
    } cases[] = {
        {"not JSON", "{lockAdsDollGirl", "is not valid JSON"},
        {"not an object", "[1,2]", "is not a JSON object"},
        {"member not an array", "{\"lockAdsDollGirl\":\"2\",\"lockDiamondDollGirl\":7}",
         "is not an array"},
        {"category not an array",
         "{\"lockAdsDollGirl\":[[],[],[],[],[],[],[],[],[],[],[],[],{\"a\":2}]}",
         "is not an array"},
        {"items not integers",
         "{\"lockAdsDollGirl\":[[],[],[],[],[],[],[],[],[],[],[],[],[\"2\",2.5,null]]}",
         "is not an integer"},
        {"too many categories",
         "{\"lockAdsDollGirl\":[[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],["
         "],[9],[9]]}",
         "those after the 23rd are ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Restart();
        SetLockTable(c.json);
        UserData& userData = Launch();
        // Items 02 and 03 read 4 because no usable list locks them. The last digit stays 3, since
        // the daily item is known by its number and not from the table.
        EXPECT_EQ(userData.GetDataByItemType(T::CHOKER, DollType::GIRL), "44443");
        EXPECT_TRUE(game.Logs().Contains(c.logged));
        EXPECT_TRUE(game.Logs().Contains("get data list item done"));
    }
}

TEST_F(LockStates, ShortLockListsLeaveTheCategoriesBeyondThemFree) {
    game.Content().AddPreviews(DollType::GIRL, T::EYE, {1, 2, 14});
    game.Restart();
    // Lock lists hold item numbers. The 2 in the list at index 1, EYE, locks item 02, which lies
    // at position 1 of 01, 02 and 14, hence 403; taken as a position it would have met item 14.
    // CHOKER lies beyond both lists.
    SetLockTable("{\"lockAdsDollGirl\":[[],[2]],\"lockDiamondDollGirl\":[]}");
    UserData& userData = Launch();
    EXPECT_EQ(userData.GetDataByItemType(T::EYE, DollType::GIRL), "403");
    EXPECT_EQ(userData.GetDataByItemType(T::CHOKER, DollType::GIRL), "44443");
}

TEST_F(LockStates, APreviewWithoutAnItemNumberStillTakesItsPosition) {
    // The picture has no number to look up in the table, but it must keep a digit, or the string
    // would be shorter than the row of previews.
    game.Content().AddPicture("ItemDoll3/Girl/Choker/GirlChokerX");
    game.Restart();
    SetLockTable(game_data_run::LockTable(12, {2}, {3}));
    UserData& userData = Launch();
    EXPECT_EQ(userData.GetDataByItemType(T::CHOKER, DollType::GIRL), "440234")
        << "the odd name sorts last and reads as a free item";
    EXPECT_TRUE(game.Logs().Contains("does not end in a two-digit item number"));
}

TEST_F(LockStates, ADamagedLockFileIsReadAsNoUnlocks) {
    UserData* userData = &Launch();
    userData->HandleItemData(T::CHOKER, 2, DollType::GIRL);
    // The closing brace is missing, so nothing in the file can be read and the unlock of item 02
    // is lost with it.
    game.Saves().Write("dataGirl", "{\"CHOKER\":44123");
    userData = &Relaunch();
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44023");

    // This text parses, but CHOKER holds a number and WHISKERS is no category; each is logged and
    // the start goes on.
    game.Saves().Write("dataGirl", "{\"CHOKER\":12,\"WHISKERS\":\"1111\",\"EYE\":\"1\"}");
    userData = &Relaunch();
    EXPECT_EQ(userData->GetDataByItemType(T::CHOKER, DollType::GIRL), "44023");
    EXPECT_TRUE(game.Logs().Contains("are not a text"));
    EXPECT_TRUE(game.Logs().Contains("unknown category \"WHISKERS\""));
}

// The inode number tells whether a file was written again: the tests count on a save putting a new
// file in place of the old one. A missing file gives 0, so the first number is checked against 0
// before it is compared.
ino_t FileId(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(LockStates, ARebuildThatChangesNothingLeavesTheFilesAlone) {
    UserData* userData = &Launch();
    const auto girlFile = game.DataDir() / "dataGirl";
    const ino_t first = FileId(girlFile);
    ASSERT_NE(first, 0u);
    userData = &Relaunch();
    EXPECT_EQ(FileId(girlFile), first) << "same bytes: not written again";
    userData->HandleItemData(T::CHOKER, 4, DollType::GIRL);
    const ino_t unlocked = FileId(girlFile);
    EXPECT_NE(unlocked, first);
    userData = &Relaunch();
    EXPECT_EQ(FileId(girlFile), unlocked) << "the claimed daily item stays: nothing to write";
    // Items 02 and 03 now both cost diamonds, so 44021 becomes 44221; the claimed daily item keeps
    // its 1.
    SetLockTable(game_data_run::LockTable(12, {}, {2, 3}));
    userData = &Relaunch();
    EXPECT_NE(FileId(girlFile), unlocked) << "the new table relocked item 02: rewritten";
    EXPECT_NE(game.SaveText("dataGirl").find("\"CHOKER\":\"44221\""), std::string::npos);
}

TEST_F(LockStates, DailyPositionsFollowTheItemNumberNotThePosition) {
    // These lookups answer without CheckData, so they do not depend on the lock strings.
    UserData& userData = game_data_run::Boot(game);
    EXPECT_EQ(userData.GetDataLockDaily(T::CHOKER, true, DollType::GIRL), std::vector<int>{4});
    EXPECT_EQ(userData.GetDataLockDaily(T::CHOKER, false, DollType::GIRL), std::vector<int>{});
    EXPECT_EQ(userData.GetDataLockDaily(T::NECKLACE, true, DollType::GIRL), std::vector<int>{});
    EXPECT_EQ(userData.GetDataLockDaily(T::WINGS, true, DollType::GIRL), std::vector<int>{0})
        << "no item 03 among the wings: position 0, as the lookup gives when nothing matches";
    EXPECT_EQ(userData.ConvertItemNameIndexToItemIndex(T::CHOKER, 3, DollType::GIRL), 3);
    // No choker has the number 99. The answer 0 is also the position of the first item, so it does
    // not by itself prove a match.
    EXPECT_EQ(userData.ConvertItemNameIndexToItemIndex(T::CHOKER, 99, DollType::GIRL), 0);
}

}  // namespace
