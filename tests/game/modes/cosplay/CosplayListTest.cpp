/*
 * Plays the cosplay target list in a running game and checks that what an entry shows, what is
 * stored for it and which events are logged agree. Each test builds a CosplayWorld, opens the list
 * from home, taps entries by their object name and then reads the entry's widgets, the stored
 * record and the event counts. An entry is addressed by its list index, and the same index picks
 * its record. Videos stay pending until AnswerVideo is called, so a test decides when and how each
 * one ends. Two tests also seed the data folder before the start, to see how the list is built
 * from a save.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <string>

#include "tests/game/modes/cosplay/CosplayWorld.h"

namespace {

using cosplay_tests::CosplayWorld;

// Picks the skeleton list that belongs to the entry's doll type and samples only its first part,
// which stands for the whole picture. An empty list counts as not grey.
bool PictureGrey(ItemCosplay* entry) {
    const auto& list =
        entry->GetDollType() == DollType::GIRL ? entry->girlSkeletonList : entry->boySkeletonList;
    return !list.empty() && list.front()->grey;
}

// A missing label reads as "", so it shows up as a failed comparison and not as a crash on a null
// reference.
std::string Text(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "";
}

TEST(CosplayList, HomeOpensTheTwelveTargetsWithTheirLocksPricesAndVideos) {
    CosplayWorld game;
    // Built and drawn once while loading, still hidden.
    EXPECT_TRUE(game.List()->IsWarmedUp());
    // All twelve entries exist before the list is opened; the long-list test below covers the case
    // where only part of them do.
    EXPECT_EQ(game.List()->ListItemCosplay().size(), 12u);
    EXPECT_FALSE(game.List()->Object().Child(0)->ActiveSelf());
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Home);
    ASSERT_TRUE(game.OpenList());
    EXPECT_EQ(game.CountEvent("ev_open_cosplay_mode"), 1);
    ASSERT_TRUE(game.List()->Object().Child(0)->ActiveSelf());
    EXPECT_FALSE(game.GetHome()->Object().Child(0)->ActiveSelf());
    ASSERT_EQ(game.List()->ListItemCosplay().size(), 12u);

    struct Case {
        int index;
        bool unlocked;
        bool priceShown, videosShown;
        std::string price, videos, progress;
    };
    // Each row gives the list index first. The price and video texts are compared only when their
    // label is expected to show, so the "0" and "0/0" of the other rows are never checked.
    const Case cases[] = {
        {0, true, false, false, "0", "0/0", "0/7"},  // free: open without any tap
        {1, true, false, false, "0", "0/0", "0/6"},   {2, false, false, true, "0", "0/1", "0/7"},
        {5, false, true, false, "400", "0/0", "0/7"}, {8, false, false, true, "0", "0/3", "0/8"},
    };
    for (const Case& c : cases) {
        ItemCosplay* entry = game.Entry(c.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->IsUnlock(), c.unlocked) << c.index;
        EXPECT_EQ(entry->layLock->ActiveSelf(), !c.unlocked) << c.index;
        EXPECT_EQ(entry->layUnlock->ActiveSelf(), c.unlocked) << c.index;
        EXPECT_FALSE(entry->layComplete->ActiveSelf()) << c.index;
        EXPECT_EQ(PictureGrey(entry), !c.unlocked) << c.index;
        EXPECT_EQ(entry->txtNumDiamondUnlock->Object().ActiveSelf(), c.priceShown) << c.index;
        EXPECT_EQ(entry->txtNumAdsNeedWatch->Object().ActiveSelf(), c.videosShown) << c.index;
        if (c.priceShown) {
            EXPECT_EQ(Text(entry->txtNumDiamondUnlock), c.price) << c.index;
        }
        if (c.videosShown) {
            EXPECT_EQ(Text(entry->txtNumAdsNeedWatch), c.videos) << c.index;
        }
        EXPECT_EQ(Text(entry->txtProgress), c.progress) << c.index;
        EXPECT_FALSE(entry->imgProgress->Object().ActiveSelf()) << "no progress yet";
    }
    // The picture is the target outfit: item 5 in the target's categories, nothing elsewhere.
    EXPECT_EQ(game.Entry(0)->DollData().substr(0, 8), "00050505");
    EXPECT_EQ(game.Entry(0)->coupleDoll->GetDollGirl()->eye(), "Eye/GirlEye05");
    // Target 0 is a girl, so the boy of the couple must stay hidden.
    EXPECT_FALSE(game.Entry(0)->coupleDoll->GetDollBoy()->Object().ActiveSelf());
}

TEST(CosplayList, APricedTargetIsBoughtOnlyWithEnoughDiamonds) {
    CosplayWorld game;
    // 399 is one diamond short of the price of 400, the nearest amount that must still be refused
    // without changing the balance or the record.
    game.Data().SetGem(399);
    ASSERT_TRUE(game.OpenList());
    ASSERT_TRUE(game.Tap("ItemCosplay5"));
    game.Frames(2);
    EXPECT_EQ(game.Toasts(), std::vector<std::string>{ItemCosplay::kNotEnoughDiamond});
    EXPECT_FALSE(game.Entry(5)->IsUnlock());
    EXPECT_FALSE(game.Record(5).isUnlock);
    EXPECT_FLOAT_EQ(game.Data().Gem(), 399);
    EXPECT_TRUE(game.List()->Object().Child(0)->ActiveSelf()) << "nothing else happens";

    game.Data().SetGem(450);
    game.Advance(1);
    ASSERT_TRUE(game.Tap("ItemCosplay5"));
    game.Frames(2);
    // 450 - 400 = 50, checked in the data and again in the list's own label, which has to follow
    // the purchase without reopening the list.
    EXPECT_FLOAT_EQ(game.Data().Gem(), 50);
    EXPECT_EQ(Text(game.List()->_txtGem), "50");
    EXPECT_TRUE(game.Entry(5)->IsUnlock());
    EXPECT_TRUE(game.Record(5).isUnlock);
    EXPECT_FALSE(PictureGrey(game.Entry(5)));
    EXPECT_EQ(game.CountEvent("ev_diamond_unlock_cosplay"), 1);
    // The two literals join into one search text. It relies on the order of the fields in the
    // save: the price of 400 must stand directly before the two flags, which ties the flags to a
    // record with that price.
    EXPECT_NE(game.SaveText("cosplayDataSaveName")
                  .find("\"numDiamondUnlock\":400,"
                        "\"isComplete\":false,\"isUnlock\":true"),
              std::string::npos);

    // Now it opens: the next tap starts it, and costs nothing.
    ASSERT_TRUE(game.StartTarget(5));
    EXPECT_FLOAT_EQ(game.Data().Gem(), 50);
    EXPECT_EQ(game.Session()->_gameMode, Configs::GAME_MODE::COSPLAY);
    // The number in the event name is 9 although the list index is 5, so event names can't be
    // derived from the index.
    EXPECT_EQ(game.CountEvent("ev_cosplay_start_9"), 1);
}

TEST(CosplayList, VideosCountOnlyWhenEarnedAndOnlyOnceEach) {
    CosplayWorld game;
    ASSERT_TRUE(game.OpenList());
    ItemCosplay* entry = game.Entry(8);

    // A failed video and one closed early (no reward) change nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Both attempts end with false, the only way this callback reports that nothing was
        // earned. The tap is repeated in each round because AnswerVideo uses up the pending
        // request.
        ASSERT_TRUE(game.Tap("ItemCosplay8"));
        game.AnswerVideo(false);
        EXPECT_EQ(game.Record(8).numWatchedAds, 0);
        EXPECT_EQ(Text(entry->txtNumAdsNeedWatch), "0/3");
    }
    // A second tap while the video is up asks for no second one.
    ASSERT_TRUE(game.Tap("ItemCosplay8"));
    // A frame runs between the two taps, so the second one arrives while the first request is
    // already waiting.
    game.Frames(1);
    ASSERT_TRUE(game.Tap("ItemCosplay8"));
    EXPECT_EQ(game.videos.size(), 1u);
    game.AnswerVideo(true);
    ASSERT_TRUE(game.Tap("ItemCosplay8"));
    game.AnswerVideo(true);
    // Only the two earned videos count: the two failed ones and the ignored second tap leave no
    // trace in the 2/3.
    EXPECT_EQ(Text(entry->txtNumAdsNeedWatch), "2/3");
    EXPECT_EQ(game.Record(8).numWatchedAds, 2);
    EXPECT_FALSE(entry->IsUnlock());
    EXPECT_TRUE(PictureGrey(entry));
    // The event marks the unlock and not each video, so it is still at 0 after two earned videos
    // and goes to 1 with the third.
    EXPECT_EQ(game.CountEvent("ev_ads_unlock_cosplay"), 0);

    ASSERT_TRUE(game.Tap("ItemCosplay8"));
    game.AnswerVideo(true);
    EXPECT_TRUE(entry->IsUnlock());
    EXPECT_TRUE(game.Record(8).isUnlock);
    EXPECT_EQ(game.Record(8).numWatchedAds, 3);
    EXPECT_FALSE(PictureGrey(entry));
    EXPECT_EQ(game.CountEvent("ev_ads_unlock_cosplay"), 1);
    // The last video only unlocks the target; starting it takes a further tap, as it does after a
    // purchase.
    EXPECT_EQ(game.Session()->_gameMode, Configs::GAME_MODE::DRESS_UP) << "no session yet";
}

TEST(CosplayList, TheHomeButtonGoesBackBehindTheCover) {
    CosplayWorld game;
    ASSERT_TRUE(game.OpenList());
    ASSERT_TRUE(game.TapThroughTransition("OnClickClose"));
    EXPECT_FALSE(game.List()->Object().Child(0)->ActiveSelf());
    EXPECT_TRUE(game.GetHome()->Object().Child(0)->ActiveSelf());
}

// A long saved list: under the loading screen only the entries the list first shows are
// built; the others when the list opens.
TEST(CosplayList, TheWarmUpBuildsOnlyTheEntriesInView) {
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() /
        ("cosplay-long-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Leftovers of an earlier run with the same seed would otherwise be copied into the new game
    // as well.
    std::filesystem::remove_all(saved);
    std::filesystem::create_directories(saved);
    {
        std::string records;
        for (int i = 0; i < 200; ++i) {
            // The comma goes before each record except the first, which keeps the joined text a
            // valid JSON array.
            records += std::string(i ? "," : "") +
                       R"({"cosplayId":4,"numAdsNeedWatch":0,"numDiamondUnlock":0,)"
                       R"("isComplete":false,"isUnlock":true,"numWatchedAds":0,"dollType":"GIRL",)"
                       R"("totalItemType":["EYE"],"prevProgress":0})";
        }
        // The stream lives only to the end of this block, which flushes and closes the file before
        // CosplayWorld copies it.
        std::ofstream out(saved / "cosplayDataSaveName", std::ios::binary);
        out << R"({"_listUserCosplayData":[)" << records << "]}";
    }
    // The constructor copies the seed files into its own data folder before it starts the game, so
    // the folder can be deleted right after.
    CosplayWorld game(saved);
    std::filesystem::remove_all(saved);
    ASSERT_TRUE(game.List()->IsWarmedUp());
    EXPECT_GT(game.List()->ListItemCosplay().size(), 0u);
    EXPECT_LE(game.List()->ListItemCosplay().size(), 15u) << "a screenful of rows, not 200";
    ASSERT_TRUE(game.OpenList());
    // Opening the list completes it to one entry per saved record, 200 in all, and the first of
    // them must still react to a tap.
    EXPECT_EQ(game.List()->ListItemCosplay().size(), 200u);
    EXPECT_TRUE(game.Tap("ItemCosplay0"));
}

TEST(CosplayList, AfterARestartTheListShowsTheStoredProgressAndStates) {
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() /
        ("cosplay-restart-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(saved);
    {
        CosplayWorld game;
        game.Data().SetGem(1000);
        ASSERT_TRUE(game.OpenList());
        ASSERT_TRUE(game.Tap("ItemCosplay5"));  // bought
        game.Frames(1);
        ASSERT_TRUE(game.Tap("ItemCosplay8"));  // one of three videos
        game.AnswerVideo(true);
        // Target 0 reached at 3 of 7, target 1 completed.
        game.Data().cosplayData.EditDataCosplay(0, false, 3);
        game.Data().cosplayData.EditDataCosplay(1, true, 6);
        game.Frames(2);
        std::filesystem::create_directories(saved);
        // Only the regular files directly in the data folder are taken along; subfolders are left
        // out.
        for (const auto& file : std::filesystem::directory_iterator(game.run.world->DataDir())) {
            if (file.is_regular_file()) std::filesystem::copy(file.path(), saved);
        }
    }
    CosplayWorld again(saved);
    std::filesystem::remove_all(saved);
    ASSERT_TRUE(again.OpenList());
    // 1000 - 400 for target 5 leaves 600; the video for target 8 costs no diamonds.
    EXPECT_FLOAT_EQ(again.Data().Gem(), 600);
    EXPECT_TRUE(again.Entry(5)->IsUnlock());
    EXPECT_EQ(Text(again.Entry(8)->txtNumAdsNeedWatch), "1/3");
    EXPECT_FALSE(again.Entry(8)->IsUnlock());
    EXPECT_EQ(Text(again.Entry(0)->txtProgress), "3/7");
    EXPECT_TRUE(again.Entry(0)->imgProgress->Object().ActiveSelf());
    // The bar is 279 wide when full, so 3 of 7 gives about 119.6. The expected value is worked out
    // in float, like the widget's size.
    EXPECT_FLOAT_EQ(again.Entry(0)->imgProgress->Transform().sizeDelta.x, 3.0f / 7 * 279);
    EXPECT_EQ(again.Entry(0)->imgProgress->sprite, again.Entry(0)->sprProgressList[1]);
    EXPECT_TRUE(again.Entry(1)->layComplete->ActiveSelf());
    // A completed target shows the complete layer in place of the unlocked one. Its bar uses
    // sprite 2, while a partly matched target uses sprite 1.
    EXPECT_FALSE(again.Entry(1)->layUnlock->ActiveSelf());
    EXPECT_EQ(again.Entry(1)->imgProgress->sprite, again.Entry(1)->sprProgressList[2]);
}

}  // namespace
