/*
 * Plays the home screen's popups and rewards through a complete game world: buttons are tapped by
 * name, game time is advanced, and the result is read from the visible popups, counted events,
 * play counts and UserData. A tap's effect is checked only after some time has been advanced,
 * because popups and payments take time to appear. Rewarded videos are answered in two ways:
 * AnswerVideos fixes the result beforehand, while PendingVideo holds the callback until the test
 * calls it. Player data that home reacts to on entry is set between RunUntilMainScene and
 * RunUntilHome.
 */
#include <gtest/gtest.h>

#include "game/progression/GiftController.h"
#include "game/progression/PopupGiftController.h"
#include "game/shell/dev/DEVTOOL.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

using progression_tests::ProgressionWorld;
using T = Configs::ITEM_TYPE;
using S = Configs::STATE_ITEM;

TEST(HomeProgression, HomeButtonsOpenTheirPopups) {
    struct Case {
        const char* button;
        const char* popup;
        const char* event;  // or ""
    };
    const Case cases[] = {
        {"OnClickTask", "PopupTask", "ev_open_popup_task"},
        {"OnClickDailyReward", "PopupDailyReward", "ev_open_popup_daily"},
        {"OnClickBtnProfile", "PopupProfile", "ev_open_popup_profile"},
        {"OnClickBtnSetting", "PopupSetting", "ev_open_popup_settings"},
        {"OnClickBtnFreeDiamond", "PopupFreeDiamond", "ev_open_popup_diamond"},
    };
    ProgressionWorld game;
    game.StartAtHome();
    // All rows share one world, so every popup has to be closed again before the next button is
    // tapped. The log is emptied on each pass so that a missing template is blamed on the right
    // button.
    for (const Case& c : cases) {
        game.run.world->Logs().Clear();
        ASSERT_TRUE(game.Tap(c.button)) << c.button;
        game.Advance(0.5);
        EXPECT_TRUE(game.IsShown(c.popup)) << c.button;
        // An empty event name skips the count, which lets a row describe a popup that sends no
        // event.
        if (*c.event) {
            EXPECT_EQ(game.CountEvent(c.event), 1) << c.button;
        }
        EXPECT_EQ(game.run.world->Logs().Count("no popup template"), 0u) << c.button;
        // The path starts with the popup's name because other popups have an OnClickClose button
        // too.
        ASSERT_TRUE(game.Tap(std::string(c.popup) + "/Panel/OnClickClose")) << c.popup;
        game.Advance(0.5);
        EXPECT_FALSE(game.IsShown(c.popup)) << c.popup;
    }
}

TEST(HomeProgression, TheDailyRewardOpensByItselfAtHomeWhileItIsUnclaimed) {
    ProgressionWorld game;
    game.Start();
    game.RunUntilMainScene();
    // Changed after the main scene has loaded but before home is entered, so home starts with the
    // flag already false and no tap is needed to bring up the daily reward.
    UserData::Instance()->SetIsShowTut(false);
    game.RunUntilHome();
    game.Advance(1);
    EXPECT_TRUE(game.IsShown("PopupDailyReward"));
    EXPECT_TRUE(game.GetHome()->_dailyNoti->ActiveSelf());
}

TEST(HomeProgression, TheFreeDiamondOfferPaysOnlyAfterAWatchedVideo) {
    ProgressionWorld game;
    game.StartAtHome();
    game.AnswerVideos(false);
    ASSERT_TRUE(game.Tap("OnClickBtnFreeDiamond"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickBtnWatch"));
    game.Advance(0.5);
    EXPECT_TRUE(game.IsShown("PopupFreeDiamond")) << "a failed video leaves the offer open";
    EXPECT_FALSE(game.IsShown("PopupFreeDiamondReceived"));
    // The popup is still open after the failed video, so the second attempt taps the same button
    // without opening the offer again.
    game.AnswerVideos(true);
    ASSERT_TRUE(game.Tap("OnClickBtnWatch"));
    game.Advance(0.5);
    EXPECT_FALSE(game.IsShown("PopupFreeDiamond"));
    EXPECT_TRUE(game.IsShown("PopupFreeDiamondReceived"));
    // Two videos were asked for and one event is expected, so the failed attempt must not be
    // counted.
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 1);
    // The balance is read twice on purpose: still 0 while the receipt is shown, then 300 once it
    // has been closed and two seconds have passed.
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 0) << "paid as the coins land";
    ASSERT_TRUE(game.Tap("PopupFreeDiamondReceived/Panel/OnClickClose"));
    game.Advance(2);
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 300);
}

TEST(HomeProgression, TheDeveloperGiftBoxDriftsDownAndItsVideoPaysTheGift) {
    ProgressionWorld game;
    game.StartWithDeveloperPanel();
    game.RunUntilMainScene();
    // An unclaimed daily reward would open its own popup on entering home and get in the way of
    // the gift box, so it is marked as claimed first.
    UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    game.RunUntilHome();
    game.Advance(1);
    // These two are the only items left locked, which is why the offer further down must list
    // exactly two. One belongs to each doll, so the payout is checked for both.
    ProgressionWorld::SetLocks(
        {{T::WINGS, 1, DollType::BOY, S::LOCK_ADS}, {T::EYE, 2, DollType::GIRL, S::LOCK_ADS}});
    // A balance other than zero shows that the gift adds to the gems: 5 + 200 gives the 205
    // expected below.
    UserData::Instance()->SetGem(5);
    GiftController* gift = game.Find<GiftController>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->IsGiftShown()) << "the game never spawns it by itself";
    ASSERT_TRUE(game.Tap("OnClickShowHide"));
    ASSERT_TRUE(game.Tap("OnClickTestGift"));
    ASSERT_TRUE(gift->IsGiftShown());
    const float startY = gift->_gift->Transform().Position().y;
    game.Advance(3);
    EXPECT_LT(gift->_gift->Transform().Position().y, startY) << "it drifts down";
    // The panel's button is tapped again once the box has been spawned, so the panel is toggled
    // back before the box itself is tapped.
    ASSERT_TRUE(game.Tap("OnClickShowHide"));
    // Plays returns a running total, so the sound of this one tap is the difference between two
    // readings.
    const size_t opens = game.Plays(Configs::SOUND_INDEX::GIFTOPEN);
    ASSERT_TRUE(game.Tap("OnClickBtnGift"));
    EXPECT_EQ(game.Plays(Configs::SOUND_INDEX::GIFTOPEN) - opens, 1u);
    EXPECT_FALSE(gift->IsGiftShown());
    game.Advance(0.5);
    ASSERT_TRUE(game.IsShown("PopupGift"));
    auto* offer = game.LoadedPopup<PopupGiftController>("PopupGift");
    EXPECT_EQ(offer->_listItemToUnlock.size(), 2u);
    EXPECT_EQ(offer->ShownItemCount(), 2);
    EXPECT_TRUE(offer->_diamondBox->ActiveSelf());
    game.AnswerVideos(true);
    ASSERT_TRUE(game.Tap("OnClickBtnWatch"));
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(UserData::Instance()->Gem(), 205);
    EXPECT_TRUE(UserData::Instance()->CheckItem(T::WINGS, 1, S::UNLOCK, DollType::BOY));
    EXPECT_TRUE(UserData::Instance()->CheckItem(T::EYE, 2, S::UNLOCK, DollType::GIRL));
    EXPECT_EQ(game.CountEvent("ev_ads_random_gift"), 1);
    EXPECT_FALSE(game.IsShown("PopupGift"));
    EXPECT_TRUE(game.IsShown("PopupGiftReceived"));
    // Left alone, a spawned box goes away at the bottom after 15 s.
    gift->SpawnGift();
    // Half a second more than the box's 15 s, so the check does not fall on the very frame in
    // which it disappears.
    game.Advance(15.5);
    EXPECT_FALSE(gift->IsGiftShown());
}

}  // namespace

namespace {

// A video that is still playing: the answer comes when the test says.
struct PendingVideo {
    // One callback for each video asked for, oldest first; the size is therefore the number of
    // requests made.
    std::vector<std::function<void(bool)>> waiting;
    // The installed hook keeps a pointer to this object, so the object must stay in place for as
    // long as the game can ask for a video.
    void Install() {
        QuillmereSDK::RewardedLink::Get()->showRewarded = [this](std::function<void(bool)> done) {
            waiting.push_back(std::move(done));
        };
    }
};

TEST(HomeProgression, ASecondTapWhileAVideoPlaysAsksForNoSecondVideo) {
    struct Case {
        const char* open;  // how the popup is opened
        const char* popup;
        const char* watch;  // its video button
    };
    const Case cases[] = {
        {"OnClickBtnFreeDiamond", "PopupFreeDiamond", "PopupFreeDiamond/Panel/OnClickBtnWatch"},
        {"OnClickDailyReward", "PopupDailyReward", "OnClickClaimAds"},
    };
    // Each row gets its own world, so event counts and waiting videos start from zero and the
    // first popup cannot affect the second.
    for (const Case& c : cases) {
        ProgressionWorld game;
        game.StartAtHome();
        // Today's free claim used: the calendar offers its video claim.
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        UserData::Instance()->SetLastDayClaimDaily(24);
        PendingVideo video;
        video.Install();
        ASSERT_TRUE(game.Tap(c.open));
        game.Advance(0.5);
        ASSERT_TRUE(game.IsShown(c.popup));
        ASSERT_TRUE(game.Tap(c.watch));
        // The result is ignored because it does not matter whether the tap is refused or simply
        // has no effect; only the number of waiting videos counts.
        game.Tap(c.watch);
        EXPECT_EQ(video.waiting.size(), 1u) << c.popup;
        video.waiting.front()(true);
        game.Advance(0.5);
        // Each popup reports its own event, so the sum lets one check serve both rows: 1 + 0 for
        // the diamonds and 0 + 1 for the daily claim.
        EXPECT_EQ(
            game.CountEvent("ev_ads_free_diamond") + game.CountEvent("ev_ads_claim_next_daily"), 1)
            << c.popup;
    }
}

}  // namespace
