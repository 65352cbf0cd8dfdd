/*
 * Drives the profile, avatar, settings and rating popups inside a headless game and checks what
 * the player would see and what is stored. A test builds its own ProgressionWorld, starts it at
 * home, opens a popup, then taps objects by name and advances the virtual clock so that the popup
 * can react. Results are read from the controllers' labels, images and rows, from the UserData
 * singleton that the popups also work on, and from counts of events, sounds and log lines.
 * Controllers are fetched only after their popup has been opened.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/progression/BtnAvatarController.h"
#include "game/progression/PopupAvatarController.h"
#include "game/progression/PopupProfileController.h"
#include "game/progression/PopupRatingController.h"
#include "game/progression/PopupSettingController.h"
#include "game/shell/ui/UiParts.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

using progression_tests::ProgressionWorld;

// A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on.
// Tests that depend on the controller pointer have to check it themselves.
void Open(ProgressionWorld& game, const char* button, const char* popup) {
    ASSERT_TRUE(game.Tap(button)) << button;
    game.Advance(0.5);
    ASSERT_TRUE(game.IsShown(popup)) << popup;
}

TEST(Profile, ShowsTheStatisticsWithTheWinRateInWholePercent) {
    struct Case {
        int wins, losses;
        const char* matches;
        const char* rate;
    };
    // The rate is cut to a whole percent, not rounded: 2 wins of 3 is 66.67 and must read 66%.
    // With no matches played the label must still read 0%, although there is nothing to divide by.
    const Case cases[] = {
        {3, 1, "4", "75%"}, {0, 4, "4", "0%"}, {2, 1, "3", "66%"}, {0, 0, "0", "0%"}};
    ProgressionWorld game;
    game.StartAtHome();
    UserData* data = UserData::Instance();
    data->SetIndexCurLeaderboard(321);
    Open(game, "OnClickBtnProfile", "PopupProfile");
    auto* profile = game.LoadedPopup<PopupProfileController>("PopupProfile");
    for (const Case& c : cases) {
        data->SetNumWin(c.wins);
        data->SetNumLose(c.losses);
        // The popup is already open, so the new counters are brought in by running Init again,
        // which also shows that Init can be repeated on a live popup.
        profile->Init();
        EXPECT_EQ(profile->_txtTotalMatch->GetText(), c.matches);
        EXPECT_EQ(profile->_txtWinRate->GetText(), c.rate) << c.wins << "-" << c.losses;
    }
    EXPECT_EQ(profile->_txtRanking->GetText(), "#321");
    EXPECT_EQ(profile->_inputFieldPlayerName->GetText(), "Player");
}

TEST(Profile, ItemsUnlockedCountsUnlockedAndFreeItemsOfBothDollsAndFollowsUnlocksElsewhere) {
    ProgressionWorld game;
    game.StartAtHome();
    using T = Configs::ITEM_TYPE;
    using S = Configs::STATE_ITEM;
    // Everything unlocked but these.
    ProgressionWorld::SetLocks({{T::EYE, 0, DollType::GIRL, S::LOCK_ADS},
                                {T::EYE, 1, DollType::BOY, S::LOCK_DIAMOND},
                                {T::NOSE, 0, DollType::BOY, S::FREE},
                                {T::WINGS, 2, DollType::GIRL, S::LOCK_DAILY}});
    // The state texts hold one character per item, so their lengths over both dolls add up to the
    // number of items.
    size_t total = 0;
    for (auto* states : {&UserData::Instance()->dataGirl, &UserData::Instance()->dataBoy}) {
        for (const auto& [type, text] : *states) total += text.size();
    }
    Open(game, "OnClickBtnProfile", "PopupProfile");
    auto* profile = game.LoadedPopup<PopupProfileController>("PopupProfile");
    // Four items were given a state above, but the FREE one still counts as unlocked, so only
    // three are missing from the total.
    EXPECT_EQ(profile->_txtTotalItemUnlocked->GetText(), std::to_string(total - 3));
    // A gift unlocks an item while the profile is there.
    UserData::Instance()->HandleItemData(T::EYE, 0, DollType::GIRL);
    // The popup is neither reopened nor initialised again here; the event has to bring the new
    // count in. The girl's eye 0 is now unlocked, which leaves the boy's eye 1 and the girl's
    // wings 2 missing.
    EventManager::Instance()->UpdateItem();
    EXPECT_EQ(profile->_txtTotalItemUnlocked->GetText(), std::to_string(total - 2));
}

TEST(Profile, TheEditedNameIsStoredAsTypedAndTheAvatarPickerMovesTheTick) {
    ProgressionWorld game;
    game.StartAtHome();
    Open(game, "OnClickBtnProfile", "PopupProfile");
    auto* profile = game.LoadedPopup<PopupProfileController>("PopupProfile");
    profile->_inputFieldPlayerName->SetText("  Mimi  ");
    profile->_inputFieldPlayerName->DeactivateInputField();
    // The handler is called directly with the field's text, so the spaces around the name must
    // survive both the field and the store.
    profile->OnEndEditName(profile->_inputFieldPlayerName->GetText());
    EXPECT_EQ(UserData::Instance()->UserName(), "  Mimi  ");
    // A lower bound, so the check holds whether or not deactivating the field reports the edit as
    // well.
    EXPECT_GE(game.CountEvent("ev_change_name"), 1);

    Open(game, "OnClickBtnAvatar", "PopupAvatar");
    auto* picker = game.LoadedPopup<PopupAvatarController>("PopupAvatar");
    // Index 3 is used below, so at least four buttons are needed.
    ASSERT_GT(picker->_listBtnAvatar.size(), 3u);
    // Gathers the index of every ticked button, so comparing with a one-element list also proves
    // that the old tick was removed.
    auto ticked = [&] {
        std::vector<int> on;
        for (auto& button : picker->_listBtnAvatar) {
            if (button->_tickObject->ActiveSelf()) on.push_back(button->_avatarIndex);
        }
        return on;
    };
    EXPECT_EQ(ticked(), std::vector<int>{0});
    ASSERT_TRUE(game.Tap("BtnAvatar3"));
    EXPECT_EQ(UserData::Instance()->CurrentAvatarIndex(), 3);
    EXPECT_EQ(game.CountEvent("ev_change_avatar"), 1);
    EXPECT_EQ(ticked(), std::vector<int>{3});
    const auto& avatar3 = DataCenter::Instance()->_listAvatar[3];
    EXPECT_EQ(picker->_imgCurrentAvatar->sprite, avatar3);
    EXPECT_EQ(profile->_imgAvatar->sprite, avatar3) << "the profile follows";
    EXPECT_EQ(game.GetHome()->_currentProfileAvatar->sprite, avatar3) << "and so does home";
    // A second opening keeps the same buttons.
    const size_t buttons = picker->_listBtnAvatar.size();
    ASSERT_TRUE(game.Tap("PopupAvatar/Panel/OnClickClose"));
    game.Advance(0.5);
    Open(game, "OnClickBtnAvatar", "PopupAvatar");
    // The picker pointer was fetched before closing, so this also relies on the closed popup
    // staying loaded. A rebuild that added the buttons again would show up as a larger count.
    EXPECT_EQ(picker->_listBtnAvatar.size(), buttons);
}

TEST(Settings, TheClickFollowsTheSoundSettingAsItWasBeforeTheTap) {
    ProgressionWorld game;
    game.StartAtHome();
    Open(game, "OnClickBtnSetting", "PopupSetting");
    auto* settings = game.LoadedPopup<PopupSettingController>("PopupSetting");
    // Play counts only accumulate, so the checks below compare the difference across one tap.
    auto clicks = [&] { return game.Plays(Configs::SOUND_INDEX::BUTTON); };
    ASSERT_TRUE(UserData::Instance()->IsSound());
    size_t before = clicks();
    ASSERT_TRUE(game.Tap("OnClickSFX"));
    EXPECT_EQ(clicks() - before, 1u) << "turning sound off still clicks";
    EXPECT_FALSE(UserData::Instance()->IsSound());
    // Entry 0 of the on and off lists belongs to sound; vibration is entry 2, checked further
    // down.
    EXPECT_TRUE(settings->_btnOffList[0]->ActiveSelf());
    EXPECT_FALSE(settings->_btnOnList[0]->ActiveSelf());
    before = clicks();
    ASSERT_TRUE(game.Tap("OnClickSFX"));
    EXPECT_EQ(clicks() - before, 0u) << "turning it on plays no click";
    EXPECT_TRUE(UserData::Instance()->IsSound());
    EXPECT_EQ(game.CountEvent("ev_btn_sfx"), 2);

    ASSERT_TRUE(game.Tap("OnClickVibrate"));
    EXPECT_FALSE(UserData::Instance()->IsVibrate());
    EXPECT_EQ(game.CountEvent("ev_btn_vibration"), 1);
    EXPECT_TRUE(settings->_btnOffList[2]->ActiveSelf());

    // Taken before the two taps, so that music already played at home does not satisfy the check
    // at the end.
    const size_t musicPlays =
        game.run.audio->PlayCount(SFXManager::MusicPath(Configs::MUSIC_TYPE::HOMEGAMEPLAY));
    ASSERT_TRUE(game.Tap("OnClickMusic"));
    EXPECT_FALSE(UserData::Instance()->IsMusic());
    ASSERT_TRUE(game.Tap("OnClickMusic"));
    EXPECT_TRUE(UserData::Instance()->IsMusic());
    EXPECT_EQ(game.CountEvent("ev_btn_bgm"), 2);
    EXPECT_GT(game.run.audio->PlayCount(SFXManager::MusicPath(Configs::MUSIC_TYPE::HOMEGAMEPLAY)),
              musicPlays)
        << "turning the music on plays the home music again";
}

// Gives each rating test a fresh game at home with the rating preference set before the popup is
// first opened.
class Rating : public ::testing::Test {
  protected:
    void SetUp() override {
        game.StartAtHome();
        GameContext::Current()->Prefs().SetInt("rating_popup", 1);
    }
    // Asserts nothing about visibility, because some tests call it to show that the popup stays
    // hidden once the asking has ended.
    void OpenRating() {
        UIManager::Instance()->Open(PopupId::Rating);
        game.Advance(0.5);
    }
    ProgressionWorld game;
};

TEST_F(Rating, FourStarsCloseWithoutAReviewAndThePopupComesBack) {
    OpenRating();
    ASSERT_TRUE(game.IsShown("PopupRating"));
    auto* rating = game.LoadedPopup<PopupRatingController>("PopupRating");
    EXPECT_EQ(rating->_numStarChoose, 0);
    ASSERT_TRUE(game.Tap("OnClickChooseStar4"));
    EXPECT_EQ(rating->_numStarChoose, 4);
    // Stars fill from the left: after choosing 4, entries 0 to 3 are lit and entry 4 stays dark.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(rating->lstStar[static_cast<size_t>(k)]->Object().ActiveSelf(), k < 4);
    // No close button is tapped; the choice itself must close the popup within this half second.
    game.Advance(0.5);
    EXPECT_FALSE(game.IsShown("PopupRating"));
    EXPECT_FALSE(UserData::Instance()->IsDoneRating());
    EXPECT_TRUE(game.run.platform.review->calls.empty());
    OpenRating();
    EXPECT_TRUE(game.IsShown("PopupRating")) << "it may come back";
    EXPECT_EQ(rating->_numStarChoose, 0) << "with no star chosen";
    EXPECT_FALSE(rating->lstStar[0]->Object().ActiveSelf());
}

TEST_F(Rating, FiveStarsRequestTheReviewAndEndTheAsking) {
    OpenRating();
    ASSERT_TRUE(game.Tap("OnClickChooseStar5"));
    game.Advance(0.5);
    EXPECT_TRUE(UserData::Instance()->IsDoneRating());
    // The whole list is compared, so the request must come before the launch and neither may be
    // repeated.
    EXPECT_EQ(game.run.platform.review->calls, (std::vector<std::string>{"request", "launch"}));
    EXPECT_EQ(game.run.world->Logs().Count("The in-app review was shown successfully!"), 1u);
    OpenRating();
    EXPECT_FALSE(game.IsShown("PopupRating"));
}

TEST_F(Rating, ReviewErrorsAreLoggedAndOfflineTheFallbackWarns) {
    struct Case {
        bool requestOk;
        bool online;
        const char* error;
        bool warning;
    };
    // The warning depends on being offline, not on which step failed. The launch is set to fail in
    // all three cases, but only the third gets past the request to reach it.
    const Case cases[] = {
        {false, true, "Error requesting the review: PLAY_STORE_NOT_FOUND", false},
        {false, false, "Error requesting the review: PLAY_STORE_NOT_FOUND", true},
        {true, false, "Error showing the review: PLAY_STORE_NOT_FOUND", true},
    };
    for (const Case& c : cases) {
        // Five stars mark the rating as done, which would keep the popup from opening in the next
        // round of this loop.
        UserData::Instance()->SetIsDoneRating(false);
        auto* review = game.run.platform.review;
        review->requestResult = {c.requestOk, c.requestOk ? "" : "PLAY_STORE_NOT_FOUND"};
        review->launchResult = {false, "PLAY_STORE_NOT_FOUND"};
        game.SetOnline(c.online);
        // One world serves all the cases, so old lines must go before the exact counts below.
        game.run.world->Logs().Clear();
        OpenRating();
        ASSERT_TRUE(game.Tap("OnClickChooseStar5"));
        game.Advance(0.5);
        EXPECT_EQ(game.run.world->Logs().Count(c.error), 1u) << c.error;
        EXPECT_EQ(
            game.run.world->Logs().Count("No network connection; the Play Store cannot be opened."),
            c.warning ? 1u : 0u);
    }
}

TEST_F(Rating, DontAskAgainEndsTheAskingWithoutAReview) {
    OpenRating();
    ASSERT_TRUE(game.Tap("OnClickDontAsk"));
    game.Advance(0.5);
    EXPECT_TRUE(UserData::Instance()->IsDoneRating());
    EXPECT_TRUE(game.run.platform.review->calls.empty());
    OpenRating();
    EXPECT_FALSE(game.IsShown("PopupRating"));
}

}  // namespace

// A device that cannot vibrate shows no vibration switch, and the fullscreen row moves up into
// its place; one that can shows every row where the layout puts it.
TEST(Settings, TheVibrationSwitchShowsOnlyWhereTheDeviceCanVibrate) {
    struct Case {
        bool hasDevice;
        bool vibrationShown;
        float fullscreenY;
    };
    // Without a vibration device the fullscreen row is expected at the vibration row's height, so
    // no gap is left.
    const Case cases[] = {{true, true, PopupSettingController::kFullscreenRowY},
                          {false, false, PopupSettingController::kVibrateRowY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hasDevice ? "a device" : "no device");
        ProgressionWorld game;
        // Set before the game starts, hence a new world for each case.
        game.run.platform.haptics->hasDevice = c.hasDevice;
        game.StartAtHome();
        Open(game, "OnClickBtnSetting", "PopupSetting");
        auto* settings = game.LoadedPopup<PopupSettingController>("PopupSetting");
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(game.run.input->FindTappable("OnClickVibrate") != nullptr, c.vibrationShown);
        EXPECT_NE(game.run.input->FindTappable("OnClickFullscreen"), nullptr);
        EXPECT_EQ(settings->_rowFullscreen->Transform().anchoredPosition.y, c.fullscreenY);
    }
}

// The widest name the field takes stays inside it, in the rounded face's readable size.
TEST(Profile, TheLongestNameStaysInsideItsField) {
    ProgressionWorld game;
    game.StartAtHome();
    Open(game, "OnClickBtnProfile", "PopupProfile");
    auto* profile = game.LoadedPopup<PopupProfileController>("PopupProfile");
    engine::InputField* field = profile->_inputFieldPlayerName.Get();
    field->SetText(std::string(UserData::kUserNameLimit, 'W'));
    // Gives the field a frame to lay out the new text before it is measured.
    game.Frames(1);
    engine::Text* text = field->textComponent.Get();
    const engine::Rect box = text->Transform().LocalRect();
    const engine::Rect frame = field->Transform().LocalRect();
    // Lines are set 0.85 of a line apart in the field.
    const float used = (static_cast<float>(text->LineCount()) - 1) * text->LineHeight() * 0.85f +
                       text->LineHeight();
    EXPECT_LE(text->LineCount(), 2);
    EXPECT_LE(used, box.height + 1) << text->LineCount() << " lines";
    EXPECT_LE(box.height, frame.height);
    EXPECT_LE(text->EndOfTextPosition().x, box.x + box.width + 1);
    // The text may shrink to fit, but not below the smallest readable size.
    EXPECT_GE(text->UsedFontSize(), UiParts::kMinFontSize);
}

TEST(Profile, PortraitsInThePopupsAreDrawnInTheirOwnColoursAsOnHome) {
    ProgressionWorld game;
    game.StartAtHome();
    const engine::Color home = game.GetHome()->_currentProfileAvatar->color;
    // White leaves a sprite's colours unchanged. Without this check the popups could match home
    // while all of them were tinted alike.
    ASSERT_EQ(home, engine::Color::White());
    Open(game, "OnClickBtnProfile", "PopupProfile");
    auto* profile = game.LoadedPopup<PopupProfileController>("PopupProfile");
    EXPECT_EQ(profile->_imgAvatar->color, home);
    Open(game, "OnClickBtnAvatar", "PopupAvatar");
    auto* picker = game.LoadedPopup<PopupAvatarController>("PopupAvatar");
    EXPECT_EQ(picker->_imgCurrentAvatar->color, home);
    // An empty list would let the loop pass without checking a single portrait.
    ASSERT_FALSE(picker->_listBtnAvatar.empty());
    for (auto& button : picker->_listBtnAvatar) {
        EXPECT_EQ(button->_imgAvatar->color, home) << button->_avatarIndex;
    }
}
