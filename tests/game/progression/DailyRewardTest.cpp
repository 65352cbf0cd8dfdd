/*
 * Plays the daily reward calendar through its popup: a free claim, then a second claim paid with a
 * video, then a countdown to midnight. Most tests start a ProgressionWorld, open the popup from
 * home, tap the claim buttons and compare the buttons, day cards and home badge with the values in
 * UserData. A claim opens the received popup, which has to be closed before the calendar is used
 * again. Tests about dates set the calendar before the game starts, and RestartOn carries the same
 * save over to another date. Two tests need no popup at all and check the countdown text and the
 * parsing of the reward table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Text.h"
#include "game/progression/DailyRewardTable.h"
#include "game/progression/ItemDailyReward.h"
#include "game/progression/PopupDailyReward.h"
#include "game/progression/PopupGiftController.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

using progression_tests::ProgressionWorld;
using T = Configs::ITEM_TYPE;
using S = Configs::STATE_ITEM;

PopupDailyReward* Daily(ProgressionWorld& game) {
    return game.LoadedPopup<PopupDailyReward>("PopupDailyReward");
}
// Asks for visibility in the hierarchy, so an active button under a hidden parent counts as not
// shown. A null reference also gives false, because the first test stops before the dereference.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.Get() && object->ActiveInHierarchy();
}
// The first start: the tutorial is on, so the calendar does not open by itself.
void StartFresh(ProgressionWorld& game) {
    game.Start();
    game.RunUntilHome();
    game.Advance(1);
}
// The half second gives the popup time to open. A failed ASSERT in a helper like this one leaves
// only the helper; the calling test carries on.
void OpenDaily(ProgressionWorld& game) {
    ASSERT_TRUE(game.Tap("OnClickDailyReward"));
    game.Advance(0.5);
    ASSERT_TRUE(game.IsShown("PopupDailyReward"));
}
// The tap names the full path because the calendar popup underneath has an OnClickClose of its
// own.
void CloseReceived(ProgressionWorld& game) {
    ASSERT_TRUE(game.IsShown("PopupGiftReceived"));
    ASSERT_TRUE(game.Tap("PopupGiftReceived/Panel/OnClickClose"));
    game.Advance(0.5);
}
// The reward table names an item by its number, while UserData and ItemData work with its position
// in the category. Table values must pass through this conversion before they are compared, and it
// is done for the girl only.
int GirlPosition(T type, int number) {
    return UserData::Instance()->ConvertItemNameIndexToItemIndex(type, number, DollType::GIRL);
}

TEST(DailyReward, TheFirstClaimTicksDayOneAndOffersTheVideoClaim) {
    ProgressionWorld game;
    StartFresh(game);
    EXPECT_TRUE(game.GetHome()->_dailyNoti->ActiveSelf()) << "home's daily badge shows";
    OpenDaily(game);
    PopupDailyReward* daily = Daily(game);
    EXPECT_TRUE(Shown(daily->_btnClaim));
    EXPECT_FALSE(Shown(daily->_btnClaimX2));
    EXPECT_FALSE(daily->_timeRemainText->Object().ActiveInHierarchy());
    EXPECT_TRUE(daily->_listItem[0]->IsTodayShown());
    // Cards count from 0 and the claim events from 1, so card 0 goes with ev_claim_daily_day_1.
    const DailyRewardTable::Card* first = daily->_table.CardOf(0);
    ASSERT_NE(first, nullptr);
    const int position = GirlPosition(first->itemType, first->itemIndex);
    // Checked before the claim, so that the same check afterwards proves the claim itself unlocked
    // the item.
    EXPECT_FALSE(
        UserData::Instance()->CheckItem(first->itemType, position, S::UNLOCK, DollType::GIRL));

    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClaim"));
    EXPECT_EQ(game.CountEvent("ev_claim_daily_day_1"), 1);
    EXPECT_EQ(UserData::Instance()->DailyRewardCount(), 1);
    // The stored value is the day of the month: 24 here, and 5 for a claim on 5 January in a later
    // test.
    EXPECT_EQ(UserData::Instance()->LastDayClaimDaily(), 24);
    EXPECT_TRUE(
        UserData::Instance()->CheckItem(first->itemType, position, S::UNLOCK, DollType::GIRL));
    EXPECT_TRUE(daily->_listItem[0]->IsClaimedShown());
    // The today mark moves to the next card at once, because the video claim offered now would
    // take that card on the same day.
    EXPECT_TRUE(daily->_listItem[1]->IsTodayShown());
    EXPECT_FALSE(Shown(daily->_btnClaim));
    EXPECT_TRUE(Shown(daily->_btnClaimX2));
    EXPECT_FALSE(game.GetHome()->_dailyNoti->ActiveSelf()) << "the badge goes with the free claim";
    game.Advance(0.5);
    auto* received = game.LoadedPopup<PopupGiftController>("PopupGiftReceived");
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->ShownItemCount(), 1);
    // The received popup gets the item by position, not by the table's number.
    EXPECT_EQ(received->_listItemToUnlock.front(),
              ItemData(first->itemType, position, DollType::GIRL));
    EXPECT_FALSE(received->_diamondBox->ActiveSelf());
    CloseReceived(game);
}

TEST(DailyReward, BothClaimsOfADayTakeTwoRewardsAndCountDownToMidnight) {
    ProgressionWorld game;
    StartFresh(game);
    bool earned = false;
    // The callback answers within the tap itself. It holds earned by reference, so changing that
    // variable later decides how the next video ends.
    QuillmereSDK::RewardedLink::Get()->showRewarded = [&](std::function<void(bool)> done) {
        ++game.videosAsked;
        done(earned);
    };
    OpenDaily(game);
    PopupDailyReward* daily = Daily(game);
    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClaim"));
    game.Advance(0.5);
    CloseReceived(game);
    // A failed video changes nothing.
    ASSERT_TRUE(game.Tap("OnClickClaimAds"));
    EXPECT_EQ(game.videosAsked, 1);
    EXPECT_EQ(UserData::Instance()->DailyRewardCount(), 1);
    EXPECT_TRUE(Shown(daily->_btnClaimX2));
    earned = true;
    ASSERT_TRUE(game.Tap("OnClickClaimAds"));
    EXPECT_EQ(game.CountEvent("ev_ads_claim_next_daily"), 1);
    EXPECT_EQ(game.CountEvent("ev_claim_daily_day_2"), 1);
    EXPECT_EQ(UserData::Instance()->DailyRewardCount(), 2);
    EXPECT_TRUE(UserData::Instance()->IsClaimedDailyRewardAds());
    const DailyRewardTable::Card* second = daily->_table.CardOf(1);
    EXPECT_TRUE(UserData::Instance()->CheckItem(second->itemType,
                                                GirlPosition(second->itemType, second->itemIndex),
                                                S::UNLOCK, DollType::GIRL));
    // With both claims of the day used up neither button is left, and the countdown takes their
    // place.
    EXPECT_FALSE(Shown(daily->_btnClaim));
    EXPECT_FALSE(Shown(daily->_btnClaimX2));
    ASSERT_TRUE(daily->_timeRemainText->Object().ActiveInHierarchy());
    game.Advance(0.5);
    CloseReceived(game);
    // The clock read 10:00:00 when the popup opened; some seconds have passed since.
    const int64_t left = daily->_totalTime;
    // From 10:00:00 to midnight is 14 hours, or 50400 s. The lower bound of 13 h 59 min allows for
    // the time the test itself has used, as long as that is under a minute.
    EXPECT_GT(left, 13 * 3600 + 59 * 60);
    EXPECT_LE(left, 14 * 3600);
    EXPECT_EQ(daily->_timeRemainText->GetText(), PopupDailyReward::FormatTimeRemain(left));
    game.Advance(3);
    // Three seconds of game time take exactly 3 off the counter, so it neither skips nor repeats a
    // second.
    EXPECT_EQ(daily->_totalTime, left - 3);
}

// For example 3600 + 62 = 3662 s is 1 h, 1 min and 2 s. Fields are padded with zeros, and a
// negative rest is shown as zero, so a late tick never prints a minus sign.
TEST(DailyReward, TheCountdownTextHasTwoDigitsPerField) {
    EXPECT_EQ(PopupDailyReward::FormatTimeRemain(14 * 3600), "Next reward in: 14:00:00");
    EXPECT_EQ(PopupDailyReward::FormatTimeRemain(3600 + 62), "Next reward in: 01:01:02");
    EXPECT_EQ(PopupDailyReward::FormatTimeRemain(9), "Next reward in: 00:00:09");
    EXPECT_EQ(PopupDailyReward::FormatTimeRemain(-4), "Next reward in: 00:00:00");
}

TEST(DailyReward, TheSeventhRewardIsTheSetAndThenTheCalendarIsOutOfStock) {
    ProgressionWorld game;
    StartFresh(game);
    // Six rewards already taken make card 6, the seventh, today's card without playing through the
    // days before.
    UserData::Instance()->SetDailyRewardCount(6);
    OpenDaily(game);
    PopupDailyReward* daily = Daily(game);
    ASSERT_TRUE(daily->_listItem[6]->IsTodayShown());
    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClaim"));
    EXPECT_EQ(game.CountEvent("ev_claim_daily_day_7"), 1);
    // The last day unlocks every item of the final set in one claim: choker and outfit, both
    // number 14.
    for (T type : {T::CHOKER, T::OUTFIT}) {
        EXPECT_TRUE(UserData::Instance()->CheckItem(type, GirlPosition(type, 14), S::UNLOCK,
                                                    DollType::GIRL))
            << EnumName(type);
    }
    game.Advance(0.5);
    auto* received = game.LoadedPopup<PopupGiftController>("PopupGiftReceived");
    EXPECT_TRUE(received->IsSetPictureShown());
    // A set is shown as one picture, so no single item is counted.
    EXPECT_EQ(received->ShownItemCount(), 0);
    CloseReceived(game);
    EXPECT_TRUE(Shown(daily->_txtOutOfStock));
    EXPECT_FALSE(Shown(daily->_btnClaim));
    EXPECT_FALSE(Shown(daily->_btnClaimX2));
    // There is no next reward to wait for, so the countdown stays hidden as well.
    EXPECT_FALSE(daily->_timeRemainText->Object().ActiveInHierarchy());

    // A later start keeps it closed, and so does a midnight with the popup open.
    UserData::Instance()->CheckCanReceiveDailyReward();
    // Both flags read as claimed although this test never took the video claim: once seven rewards
    // are out, the check leaves neither claim open.
    EXPECT_TRUE(UserData::Instance()->IsClaimedDailyRewardNormal());
    EXPECT_TRUE(UserData::Instance()->IsClaimedDailyRewardAds());
}

TEST(DailyReward, MidnightWithThePopupOpenBringsTheFreeClaimBack) {
    ProgressionWorld game;
    // The date must be set before StartFresh, so that the game already starts on the 24th. One
    // minute before midnight leaves room for both claims on that day.
    game.run.Engine().SetCalendar(engine::CalendarClock({2026, 12, 24, 23, 59, 0}));
    StartFresh(game);
    game.AnswerVideos(true);
    OpenDaily(game);
    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClaim"));
    game.Advance(0.5);
    CloseReceived(game);
    ASSERT_TRUE(game.Tap("OnClickClaimAds"));
    game.Advance(0.5);
    CloseReceived(game);
    PopupDailyReward* daily = Daily(game);
    ASSERT_TRUE(daily->_timeRemainText->Object().ActiveInHierarchy());
    // Less than a minute is left, which guarantees that the 60 s below cross midnight.
    EXPECT_LT(daily->_totalTime, 60);
    game.Advance(60);
    EXPECT_TRUE(Shown(daily->_btnClaim)) << "the new day's free claim";
    EXPECT_FALSE(Shown(daily->_btnClaimX2));
    EXPECT_TRUE(daily->_listItem[2]->IsTodayShown());
    EXPECT_TRUE(game.GetHome()->_dailyNoti->ActiveSelf()) << "home's badge is back";
    // The countdown has been set anew to the next midnight, almost a full day away, even though
    // the free claim is open.
    EXPECT_GT(daily->_totalTime, 23 * 3600);
    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClaim"));
    // Two claims before midnight and one after it make 3, and the claim day moves from 24 to 25.
    EXPECT_EQ(UserData::Instance()->DailyRewardCount(), 3);
    EXPECT_EQ(UserData::Instance()->LastDayClaimDaily(), 25);
}

TEST(DailyReward, TheTableSkipsBadCardsAndKeepsTheSet) {
    struct Case {
        const char* text;
        size_t cards;
        size_t setItems;
        const char* log;  // a line that names the fault, or ""
    };
    // In the fourth case seven entries leave one card: among them are a day outside 0-6, an
    // unknown category, a negative number, a number given as text, a bare 7 and day 4 twice. In
    // the last case one bad item is dropped and the other is kept, so the default pair replaces a
    // set only when nothing in it can be read.
    const Case cases[] = {
        {R"({"listDailyReward":[{"rewardDay":0,"itemType":"EYE","itemIndex":14}],
             "finalSet":[{"itemType":"CHOKER","itemIndex":3}]})",
         1, 1, ""},
        {"not json", 0, 2, "no readable final set"},
        {R"({"listDailyReward":{}})", 0, 2, "no listDailyReward array"},
        {R"({"listDailyReward":[{"rewardDay":9,"itemType":"EYE","itemIndex":1},
                                {"rewardDay":1,"itemType":"TAIL","itemIndex":1},
                                {"rewardDay":2,"itemType":"EYE","itemIndex":-3},
                                {"rewardDay":3,"itemType":"EYE","itemIndex":"4"},
                                7,
                                {"rewardDay":4,"itemType":"EYE","itemIndex":2},
                                {"rewardDay":4,"itemType":"NOSE","itemIndex":2}]})",
         1, 2, "no new day 0-6"},
        {R"({"finalSet":[{"itemType":"WINGS","itemIndex":1},{"itemType":"??","itemIndex":1}]})", 0,
         1, "unknown category"},
    };
    testing_support::TestWorld world;
    for (const Case& c : cases) {
        // Without clearing, a line logged for an earlier case could satisfy the count of this one.
        world.Logs().Clear();
        const DailyRewardTable table = DailyRewardTable::Parse(c.text, "test table");
        EXPECT_EQ(table.listDailyReward.size(), c.cards) << c.text;
        EXPECT_EQ(table.finalSet.size(), c.setItems) << c.text;
        if (*c.log) {
            EXPECT_GE(world.Logs().Count(c.log), 1u) << c.text;
        }
    }
    // Valid JSON with no content still yields the default set, so the seventh day always has
    // something to give.
    const DailyRewardTable fallback = DailyRewardTable::Parse("{}", "test table");
    ASSERT_EQ(fallback.finalSet.size(), 2u);
    EXPECT_EQ(fallback.finalSet[0].itemType, T::CHOKER);
    EXPECT_EQ(fallback.finalSet[1].itemIndex, 14);
}

TEST(DailyReward, AMidnightPassedWithThePopupClosedOpensTheNewDaysClaims) {
    ProgressionWorld game;
    game.run.Engine().SetCalendar(engine::CalendarClock({2026, 12, 24, 23, 59, 0}));
    StartFresh(game);
    game.AnswerVideos(true);
    OpenDaily(game);
    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClaim"));
    game.Advance(0.5);
    CloseReceived(game);
    ASSERT_TRUE(game.Tap("PopupDailyReward/Panel/OnClickClose"));
    // Starting at 23:59:00, 90 s end after 00:00:30 on the next day, whatever time the earlier
    // steps took.
    game.Advance(90);
    // With the popup closed nothing reacts to midnight; opening it again is what compares the
    // dates and frees the claim.
    EXPECT_TRUE(UserData::Instance()->IsClaimedDailyRewardNormal()) << "nothing changes by itself";
    OpenDaily(game);
    PopupDailyReward* daily = Daily(game);
    EXPECT_TRUE(Shown(daily->_btnClaim)) << "the new day's free claim";
    EXPECT_FALSE(Shown(daily->_btnClaimX2));
    // The video claim of the first day was never taken and is not made up for: one claim was made,
    // so card 1 is today's.
    EXPECT_TRUE(daily->_listItem[1]->IsTodayShown());
}

// Starts the game anew on the same data, on that date.
void RestartOn(std::unique_ptr<ProgressionWorld>& game, engine::DateTime date) {
    auto next = std::make_unique<ProgressionWorld>();
    // The save is copied while the old game still exists. The old game is then destroyed before
    // the new one starts, and the date is set before that start because the claims are checked
    // against it.
    game->CopyDataTo(next->run.world->DataDir());
    game.reset();
    next->run.Engine().SetCalendar(engine::CalendarClock(date));
    game = std::move(next);
    StartFresh(*game);
    game->AnswerVideos(true);
}

TEST(DailyReward, ASetBackClockOpensNoClaimBeforeTheDayAfterTheLastClaim) {
    auto game = std::make_unique<ProgressionWorld>();
    game->run.Engine().SetCalendar(engine::CalendarClock({2027, 1, 5, 10, 0, 0}));
    StartFresh(*game);
    game->AnswerVideos(true);
    // One reward already counted plus the free and the video claim of 5 January gives the 3
    // asserted below.
    UserData::Instance()->SetDailyRewardCount(1);
    OpenDaily(*game);
    ASSERT_TRUE(game->Tap("PopupDailyReward/Panel/OnClickClaim"));
    game->Advance(0.5);
    CloseReceived(*game);
    ASSERT_TRUE(game->Tap("OnClickClaimAds"));
    game->Advance(0.5);
    CloseReceived(*game);
    ASSERT_EQ(UserData::Instance()->DailyRewardCount(), 3);

    struct Step {
        engine::DateTime date;
        bool open;
    };
    // In turn: the day before the last claim, the same day two hours later, several months back,
    // and the day after. Each step restarts from the save of the previous one, so the step that
    // opens a claim has to come last; it raises the count from 3 to 4.
    const Step steps[] = {
        {{2027, 1, 4, 10, 0, 0}, false},
        {{2027, 1, 5, 12, 0, 0}, false},
        {{2026, 6, 1, 10, 0, 0}, false},
        {{2027, 1, 6, 8, 0, 0}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.date.year) + "-" + std::to_string(step.date.month) + "-" +
                     std::to_string(step.date.day));
        RestartOn(game, step.date);
        OpenDaily(*game);
        PopupDailyReward* daily = Daily(*game);
        EXPECT_EQ(Shown(daily->_btnClaim), step.open);
        EXPECT_FALSE(Shown(daily->_btnClaimX2));
        // A tap on a button that isn't shown returns false, so the result itself tells whether the
        // claim was possible, and the count below confirms it.
        EXPECT_EQ(game->Tap("PopupDailyReward/Panel/OnClickClaim"), step.open);
        EXPECT_EQ(UserData::Instance()->DailyRewardCount(), step.open ? 4 : 3);
    }
}

// Today's video claim taken with the clock set back keeps the later claim's day, so going back
// to that day opens nothing.
TEST(DailyReward, AClaimTakenOnASetBackClockOpensNothingSooner) {
    auto game = std::make_unique<ProgressionWorld>();
    game->run.Engine().SetCalendar(engine::CalendarClock({2027, 1, 5, 10, 0, 0}));
    StartFresh(*game);
    OpenDaily(*game);
    ASSERT_TRUE(game->Tap("PopupDailyReward/Panel/OnClickClaim"));
    game->Advance(0.5);
    CloseReceived(*game);
    // Two days back, the free claim stays closed, but the video claim left over from the 5th can
    // still be used. RestartOn also sets videos to succeed, which the first game did not need.
    RestartOn(game, {2027, 1, 3, 10, 0, 0});
    OpenDaily(*game);
    ASSERT_TRUE(game->Tap("OnClickClaimAds")) << "the day's unused video claim";
    EXPECT_EQ(UserData::Instance()->DailyRewardCount(), 2);
    // The day stays at 5, not 3. Storing the earlier day would make the 5th look like a new day
    // and open its claims a second time.
    EXPECT_EQ(UserData::Instance()->LastDayClaimDaily(), 5);
    game->Advance(0.5);
    CloseReceived(*game);
    RestartOn(game, {2027, 1, 5, 10, 0, 0});
    OpenDaily(*game);
    EXPECT_FALSE(Shown(Daily(*game)->_btnClaim));
    EXPECT_FALSE(Shown(Daily(*game)->_btnClaimX2));
}

}  // namespace
