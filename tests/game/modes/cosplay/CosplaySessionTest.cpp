/*
 * Plays cosplay sessions on target 0 and checks how worn items become progress, how progress
 * becomes a stored best, and how the player leaves. Wear() dresses the doll, the panel compares
 * the item with the target and adjusts its count, and the percent text, bar and star follow from
 * count / 7. Confirming stores a better count, while leaving through the home button stores
 * nothing. The texts and scales are animated, so the tests advance time before they read them,
 * whereas the count is read right after wearing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/popups/PopupAskQuit.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

namespace {

using cosplay_tests::CosplayWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

// Target 0: the girl in item 5 in these seven categories.
constexpr ITEM_TYPE kTarget0[] = {ITEM_TYPE::EYE,       ITEM_TYPE::EYEBROW, ITEM_TYPE::FRONT_HAIR,
                                  ITEM_TYPE::BACK_HAIR, ITEM_TYPE::MOUTH,   ITEM_TYPE::OUTFIT,
                                  ITEM_TYPE::HEADDRESS};

// Each world begins inside a running session. The constructor uses EXPECT because gtest's fatal
// checks can't be used in constructors, so a failed start shows up here first and then in the
// test's own checks.
struct SessionWorld : CosplayWorld {
    SessionWorld() {
        EXPECT_TRUE(OpenList());
        EXPECT_TRUE(StartTarget(0));
    }
    // Wears the target's item in the first n categories.
    void Match(int n) {
        // n may be at most 7, the length of kTarget0. A failed ASSERT leaves only Match(), not the
        // test that called it.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Wear(kTarget0[i], 5)) << i;
    }
};

TEST(CosplaySession, ATargetStartsTheSessionWithItsDollAloneAndThePanelAtZero) {
    SessionWorld game;
    GamePlay* gp = game.Session();
    EXPECT_EQ(gp->_gameMode, Configs::GAME_MODE::COSPLAY);
    EXPECT_EQ(game.CountEvent("ev_cosplay_start_5"), 1);
    EXPECT_FALSE(game.List()->Object().Child(0)->ActiveSelf());
    EXPECT_TRUE(game.Panel()->Object().ActiveSelf());
    EXPECT_FALSE(gp->dressUpUI->ActiveSelf());
    // Target 0 is a girl, so the boy of the couple doll must be off in the session.
    EXPECT_TRUE(gp->GetDollGirl()->Object().ActiveSelf());
    EXPECT_FALSE(gp->coupleDoll->GetDollBoy()->Object().ActiveSelf());
    CosplayUI* panel = game.Panel();
    EXPECT_EQ(panel->TotalItem(), 7);
    EXPECT_EQ(panel->CountItemPick(), 0);
    EXPECT_EQ(game.PercentText(), "0%");
    EXPECT_EQ(panel->coupleDollPreview->GetDollGirl()->outfit(), "Outfit/GirlOutfit05");
    EXPECT_EQ(panel->coupleDollPreview->GetDollGirl()->necklace(), "Necklace/GirlNecklace00")
        << "nothing where the target has nothing";
}

TEST(CosplaySession, ProgressFollowsWhatIsWornUpAndDownNeverBelowZero) {
    SessionWorld game;
    CosplayUI* panel = game.Panel();
    struct Step {
        ITEM_TYPE type;
        int code;
        int count;
        const char* why;
    };
    // The order matters, since each row starts from what the earlier ones left on the doll. Eye 5
    // and eyebrow 5 bring the count to 2 and eye 3 takes it back to 1. Eyebrow 2 then gives 0, and
    // eyebrow 3 replaces an item that no longer counted, so nothing more may be taken off.
    const Step steps[] = {
        {ITEM_TYPE::EYE, 5, 1, "a matching item counts"},
        {ITEM_TYPE::EYEBROW, 5, 2, "another category counts"},
        {ITEM_TYPE::NECKLACE, 5, 2, "the item in a category the target leaves out counts nothing"},
        {ITEM_TYPE::EYE, 3, 1, "a replaced match no longer counts"},
        {ITEM_TYPE::EYE, 2, 1, "replacing a wrong item changes nothing"},
        {ITEM_TYPE::MOUTH, 3, 1, "a wrong item where nothing counted changes nothing"},
        {ITEM_TYPE::EYEBROW, 2, 0, "down to zero"},
        {ITEM_TYPE::EYEBROW, 3, 0, "and never below"},
        {ITEM_TYPE::EYE, 5, 1, "up again"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(game.Wear(s.type, s.code)) << s.why;
        EXPECT_EQ(panel->CountItemPick(), s.count) << s.why;
        EXPECT_FLOAT_EQ(panel->GetPercent(), s.count / 7.0f) << s.why;
    }
    // The text counts to the new value and the bar grows to it in 0.3 s.
    game.Advance(0.5);
    // One of seven is 14.29 %, shown without its fraction.
    EXPECT_EQ(game.PercentText(), "14%");
    // The full bar is 541 high, so one seventh is about 77.3. The text moves with it at 20 more,
    // about 97.3.
    EXPECT_FLOAT_EQ(panel->imgProgress->Transform().sizeDelta.y, 541.0f / 7);
    EXPECT_FLOAT_EQ(panel->txtPercent->Transform().anchoredPosition.y, 20 + 541.0f / 7);

    // Taking the headdress off (its empty entry) is choosing another item.
    ASSERT_TRUE(game.Wear(ITEM_TYPE::HEADDRESS, 5));
    // The eye from the last step above and the headdress make two.
    EXPECT_EQ(panel->CountItemPick(), 2);
    ASSERT_TRUE(game.Wear(ITEM_TYPE::HEADDRESS, 5)) << "tapping the worn item takes it off";
    EXPECT_EQ(game.Session()->GetDoll()->headdress(), "Headdress/GirlHeaddress00");
    EXPECT_EQ(panel->CountItemPick(), 1);

    // These direct calls go beyond what wearing items can cause: from 1, a change of -5 stops at
    // 0, and from there +20 stops at 7.
    panel->HandlePickItem(-5);
    EXPECT_EQ(panel->CountItemPick(), 0);
    panel->HandlePickItem(20);
    EXPECT_EQ(panel->CountItemPick(), 7) << "the count stays within the target";
}

TEST(CosplaySession, OneHundredPercentOnlyWhenEveryCategoryMatches) {
    SessionWorld game;
    CosplayUI* panel = game.Panel();
    // The first six entries leave out the headdress, so that it can complete the target further
    // down. 6 of 7 is 85.7 %, which must read 85 and not be rounded up.
    game.Match(6);
    // Choosing a match again (the grid's own selection does it) counts the category once.
    panel->CheckPickCorrectItem(ITEM_TYPE::EYE, 5);
    EXPECT_EQ(panel->CountItemPick(), 6);
    game.Advance(0.5);
    EXPECT_EQ(game.PercentText(), "85%");
    EXPECT_LT(panel->GetPercent(), 1);
    EXPECT_FALSE(panel->starEff->ActiveSelf());
    EXPECT_EQ(panel->imgStarLight->sprite, panel->starList[0]);

    ASSERT_TRUE(game.Wear(ITEM_TYPE::HEADDRESS, 5));
    EXPECT_FLOAT_EQ(panel->GetPercent(), 1);
    EXPECT_FALSE(panel->txtPercent->Object().ActiveSelf());
    EXPECT_TRUE(panel->starEff->ActiveSelf());
    // The text is hidden and the effect switched on as soon as the count is full, but the lit
    // sprite and the full scale are read only after the animation has had time to run.
    game.Advance(0.7);
    EXPECT_EQ(panel->imgStarLight->sprite, panel->starList[1]);
    EXPECT_TRUE(panel->starCosplay->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->starEff->Transform().localScale.x, 1);

    // Dropping one category takes the star away again.
    ASSERT_TRUE(game.Wear(ITEM_TYPE::OUTFIT, 3));
    // Outfit 3 replaces the matching outfit 5, so seven falls back to six and the percent text
    // returns.
    EXPECT_EQ(panel->CountItemPick(), 6);
    EXPECT_TRUE(panel->txtPercent->Object().ActiveSelf());
    EXPECT_FALSE(panel->starEff->ActiveSelf());
}

TEST(CosplaySession, AnAttemptStoresOnlyABetterBestAndCompletionStays) {
    struct Attempt {
        int matches;
        int stored;
        bool complete;
        int completeEvents;
    };
    // One run after another on the same target.
    const Attempt attempts[] = {
        {3, 3, false, 0},  // a first best
        {2, 3, false, 0},  // worse: nothing stored
        {3, 3, false, 0},  // equal: nothing stored
        {7, 7, true, 1},   // complete
        {4, 7, true, 1},   // worse after completion: still complete, no new event
        {7, 7, true, 1},   // complete again: no second event
    };
    // One world carries all the attempts, so the stored best and the event count build up from row
    // to row. With a new world for each row, the rows about worse, equal and repeated results
    // would have nothing to compare with.
    CosplayWorld game;
    for (const Attempt& a : attempts) {
        ASSERT_TRUE(game.OpenList());
        ASSERT_TRUE(game.StartTarget(0));
        for (int i = 0; i < a.matches; ++i) ASSERT_TRUE(game.Wear(kTarget0[i], 5));
        ASSERT_TRUE(game.Confirm());
        EXPECT_EQ(game.Record(0).prevProgress, a.stored) << a.matches;
        EXPECT_EQ(game.Record(0).isComplete, a.complete) << a.matches;
        EXPECT_EQ(game.CountEvent("ev_cosplay_complete_5"), a.completeEvents) << a.matches;
        // A second confirmation of the same attempt stores nothing more.
        game.Panel()->SaveUserCosplayData();
        EXPECT_EQ(game.Record(0).prevProgress, a.stored);
        // Each round must end on home, because the next one opens the list from there. The 5 s
        // cover the coins and the screen change.
        ASSERT_TRUE(game.Tap("OnClickNothank"));
        game.Advance(5);
        ASSERT_TRUE(MainView::IsShowHome()) << a.matches;
    }
    ASSERT_TRUE(game.OpenList());
    EXPECT_EQ(game.Entry(0)->txtProgress->GetText(), "7/7");
    EXPECT_TRUE(game.Entry(0)->layComplete->ActiveSelf());
}

TEST(CosplaySession, LeavingThroughTheHomeButtonStoresNothing) {
    SessionWorld game;
    game.Match(4);
    ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
    // The home button asks before it leaves. The popup gets half a second before Yes is tapped,
    // and the longer wait after that lets the change to home finish.
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickYes"));
    game.Advance(2.5);
    EXPECT_TRUE(MainView::IsShowHome());
    EXPECT_EQ(game.CountEvent("ev_cosplay_btn_home"), 1);
    EXPECT_EQ(game.Record(0).prevProgress, 0);
    // The record in memory is checked above; this looks at the saved text too, where the four
    // matches must not appear either.
    EXPECT_EQ(game.SaveText("cosplayDataSaveName").find("\"prevProgress\":4"), std::string::npos);
    // The next attempt starts at 0 % again.
    ASSERT_TRUE(game.OpenList());
    ASSERT_TRUE(game.StartTarget(0));
    EXPECT_EQ(game.Panel()->CountItemPick(), 0);
}

TEST(CosplaySession, CheckOpensTheConfirmationAndBackReturnsToDressing) {
    SessionWorld game;
    // The confirmation and the item list take each other's place. Going back swaps them again, and
    // the result must not have been opened on the way.
    ASSERT_TRUE(game.Tap("OnClickCheck"));
    game.Frames(1);
    EXPECT_TRUE(game.Session()->layoutCosplay->ActiveSelf());
    EXPECT_FALSE(game.Session()->layoutListItems->ActiveSelf());
    ASSERT_TRUE(game.Tap("OnClickExitLayoutCosplay"));
    game.Frames(1);
    EXPECT_FALSE(game.Session()->layoutCosplay->ActiveSelf());
    EXPECT_TRUE(game.Session()->layoutListItems->ActiveSelf());
    EXPECT_FALSE(game.Result()->IsShown());
}

TEST(CosplaySession, ThePreviewZooms) {
    SessionWorld game;
    CosplayUI* panel = game.Panel();
    ASSERT_TRUE(game.Tap("OnClickPreview"));
    // The zoom is animated, so the exact scale is compared only after it has had time to finish.
    game.Advance(0.4);
    EXPECT_FLOAT_EQ(panel->imgDollPreview->Transform().localScale.x, CosplayUI::kZoomScale);
    ASSERT_TRUE(game.Tap("OnClickPreview"));
    game.Advance(0.4);
    EXPECT_FLOAT_EQ(panel->imgDollPreview->Transform().localScale.x, 1);
    // This component sits on the same picture but has its own zoom constant. Its handler is called
    // directly, starting from the scale of 1 that the second tap restored.
    auto* preview = panel->imgDollPreview->GetComponent<CosplayPreview>();
    ASSERT_NE(preview, nullptr);
    preview->OnClickPointerDown();
    game.Advance(0.4);
    EXPECT_FLOAT_EQ(panel->imgDollPreview->Transform().localScale.x, CosplayPreview::kZoomScale);
    // Two taps and one pointer press have passed by now, and together they count as one event.
    EXPECT_EQ(game.CountEvent("ev_btn_zoom"), 1);
}

}  // namespace
