/*
 * Taps the buttons of a running home screen and checks what follows: a screen called through its
 * interface, a popup, a log line or an event, both when the target is registered and when it is
 * missing. The last test checks instead which couple home shows. Each test builds its own
 * ModesWorld, starts it and runs until home before it touches anything. The recording screen and
 * popup are put into the game's registries and note the calls that reach them, so order and
 * arguments can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/services/MediationManager.h"
#include "game/services/RewardedLink.h"
#include "game/shell/popups/IPopupInitNumber.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/screens/IGalleryScreen.h"
#include "game/shell/screens/ISceneScreen.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "game/shell/screens/TransactionScene.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using modes_tests::ModesWorld;

// A screen of a later part, as the registry will hold it.
class RecordingScreen : public engine::Component, public IGalleryScreen {
  public:
    // The flag goes as text into the same list as Init, so one vector comparison checks both which
    // calls came and in what order. It is also kept in shown, because IsShown has to answer with
    // the state last asked for.
    void Show(bool isShow) override {
        shown = isShow;
        calls.push_back(isShow ? "Show(true)" : "Show(false)");
    }
    bool IsShown() const override { return shown; }
    bool shown = false;
    void Init() override { calls.push_back("Init"); }
    // The index is part of the entry, so a test can tell that the number arrived unchanged.
    void HandleRemoveItemGallery(int indexItem) override {
        calls.push_back("Remove " + std::to_string(indexItem));
    }
    std::vector<std::string> calls;
};

// All cases run in one world, so each button has to leave home fit for the next tap.
TEST(HomeButtons, ScreensOfLaterPartsLogThatTheyAreNotAvailableAndLeaveHomeAsItIs) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    // The gallery is built with the main scene; taken out, it stands for a missing screen.
    ScreenRegistry::Unregister(ScreenId::Gallery);
    struct Case {
        const char* button;
        const char* log;
        const char* event;  // sent even so, or ""
    };
    // The doubled backslash is a single character in the searched text.
    const Case cases[] = {
        {"OnClickGallery", "The gallery screen is not available yet.", ""},
        {"OnClickBtnSetting", "Popups\\PopupSetting", "ev_open_popup_settings"},
        {"OnClickBtnProfile", "Popups\\PopupProfile", "ev_open_popup_profile"},
        {"OnClickTask", "Popups\\PopupTask", "ev_open_popup_task"},
        {"OnClickBtnFreeDiamond", "Popups\\PopupFreeDiamond", ""},
        {"OnClickBtnGiftDiamond", "The gift popup is not available yet", ""},
    };
    for (const Case& c : cases) {
        // Clearing for each button keeps log lines of earlier rows out of the count. Events are
        // not cleared, but each event name stands in one row, so a count of 1 is still exact.
        game.run.world->Logs().Clear();
        ASSERT_TRUE(game.Tap(c.button)) << c.button;
        // As long as the next test gives a whole transition, so a change that came late would
        // still be seen below.
        game.Advance(2.5);
        EXPECT_EQ(game.run.world->Logs().Count(c.log), 1u) << c.button;
        if (*c.event) {
            EXPECT_EQ(game.CountEvent(c.event), 1) << c.button;
        }
        // This child is what goes inactive when the cosplay list or the battle chooser takes over,
        // so it shows that home was not put away.
        EXPECT_TRUE(game.GetHome()->Object().Child(0)->ActiveSelf()) << c.button;
        EXPECT_TRUE(game.View()->IsShowHome()) << c.button;
    }
    // Checked after the loop, so it covers both diamond buttons: with its popup missing, neither
    // may report a watched ad.
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 0);
}

// Visits three screens in one session and returns home between them, so each visit also depends on
// the one before having been left properly.
TEST(HomeButtons, ScreensRegisteredLaterOpenBehindTheTransition) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    // No daily reward popup over home when it comes back.
    UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    TransactionScene* registry = game.Find<TransactionScene>();
    ASSERT_NE(registry, nullptr);
    // Each screen gets an object of its own below the registry's object. The component belongs to
    // that object, so the returned pointer is borrowed and must not be deleted.
    auto makeScreen = [&](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, &registry->Object());
        return object->AddComponent<RecordingScreen>();
    };
    RecordingScreen* cosplay = makeScreen("CosplayScene");
    RecordingScreen* gallery = makeScreen("GalleryScene");
    RecordingScreen* chooser = makeScreen("ChooseBgBattleScene");
    // Registration happens while home is already up, so the buttons have to look up their target
    // when tapped. The gallery entry takes the place of the one built with the main scene.
    ScreenRegistry::Register(ScreenId::CosplayList, cosplay);
    ScreenRegistry::Register(ScreenId::Gallery, gallery);
    ScreenRegistry::Register(ScreenId::BattleChooser, chooser);

    ASSERT_TRUE(game.Tap("OnClickCosplay"));
    game.Advance(0.2);
    EXPECT_TRUE(cosplay->calls.empty()) << "nothing changes before the cover has closed";
    // Together with the 0.2 before it this makes 2.5, the wait used for every transition here.
    game.Advance(2.3);
    // Show has to come before Init, so a screen may rely on being visible when it is initialised.
    EXPECT_EQ(cosplay->calls, (std::vector<std::string>{"Show(true)", "Init"}));
    EXPECT_FALSE(game.GetHome()->Object().Child(0)->ActiveSelf());
    EXPECT_EQ(game.CountEvent("ev_open_cosplay_mode"), 1);
    // A cosplay target starts the session: home and the list are hidden.
    cosplay->calls.clear();
    // No time passes before the checks: ShowCosplay has to hide the list and set up the session
    // within the call.
    game.View()->ShowCosplay(DollType::BOY);
    EXPECT_EQ(cosplay->calls, (std::vector<std::string>{"Show(false)"}));
    EXPECT_TRUE(game.View()->IsShowGameplay());
    EXPECT_EQ(game.Session()->_gameMode, Configs::GAME_MODE::COSPLAY);
    EXPECT_EQ(game.Session()->GetDoll()->dollType, DollType::BOY);

    game.View()->ShowHome(FromToHome::Battle, true);
    game.Advance(0.6);  // the buttons slide in
    // Drops whatever the return to home did to the gallery, so the list holds only what the tap
    // causes.
    gallery->calls.clear();
    ASSERT_TRUE(game.Tap("OnClickGallery"));
    game.Advance(2.5);
    EXPECT_EQ(gallery->calls, (std::vector<std::string>{"Show(true)", "Init"}));
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::Gallery);
    EXPECT_TRUE(game.View()->IsShowHome()) << "a screen home opens over itself counts as home";
    // Home hands the index on to the registered gallery within the call, so the entry is the last
    // one right away.
    game.GetHome()->HandleRemoveItemGallery(3);
    EXPECT_EQ(gallery->calls.back(), "Remove 3");

    game.View()->ShowHome(FromToHome::Battle, true);
    game.Advance(0.6);
    ASSERT_TRUE(game.Tap("OnClickBattle"));
    game.Advance(2.5);
    // This list was never cleared, so it also shows that the chooser was left alone during the
    // cosplay and gallery visits and both returns to home.
    EXPECT_EQ(chooser->calls, (std::vector<std::string>{"Show(true)", "Init"}));
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::BattleChooser);
    EXPECT_FALSE(game.GetHome()->Object().Child(0)->ActiveSelf());
    EXPECT_FALSE(UserData::Instance()->IsShowTut()) << "entering battle ends the tutorial";
}

// The diamonds-received popup of a later part, as its template will be registered.
class RecordingReceivedPopup : public Popup, public IPopupInitNumber {
  public:
    // Every call adds an entry, so a popup initialised twice would fail the comparison with a list
    // of one.
    void Init(int number) override { received.push_back(number); }
    std::vector<int> received;
};

// Must run before the gift button is tapped: without this entry home logs that the popup is not
// available and asks for no video. The builder captures nothing, so it can be kept after this
// function returns.
void RegisterReceivedPopup() {
    PopupRegistry::Get()->Register(
        "Popups\\PopupFreeDiamondReceived",
        {"PopupFreeDiamondReceived", [](engine::GameObject* parent) {
             PopupLayout layout =
                 PopupLayout::Build(parent, "PopupFreeDiamondReceived", "Received", {700, 600});
             // The component has to exist before Wire and AddCloseButton, since both take it.
             auto* popup = layout.root->AddComponent<RecordingReceivedPopup>();
             layout.Wire(*popup);
             layout.AddCloseButton(*popup);
             return layout.root;
         }});
}

TEST(HomeButtons, GiftVideoPaysOnlyWhenWatched) {
    for (const bool watched : {false, true}) {
        ModesWorld game;
        RegisterReceivedPopup();
        game.Start();
        game.RunUntilHome();
        int asked = 0;
        // Answers inside the call, so the outcome is settled when Tap returns and the checks need
        // no Advance.
        QuillmereSDK::RewardedLink::Get()->showRewarded = [&](std::function<void(bool)> done) {
            ++asked;
            done(watched);
        };
        game.run.world->Logs().Clear();
        ASSERT_TRUE(game.Tap("OnClickBtnGiftDiamond"));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), watched ? 1 : 0);
        // The diamonds-received popup (which credits them) is opened only after a reward.
        auto* popup = game.Find<RecordingReceivedPopup>();
        // A popup that was not opened counts as an empty list, so one comparison covers both
        // rounds. After a watched video the amount must be there exactly once.
        EXPECT_EQ(popup ? popup->received : std::vector<int>{},
                  watched ? std::vector<int>{Configs::FREE_DIAMOND_NUM} : std::vector<int>{});
    }
}

TEST(HomeButtons, GiftVideoIsNotPlayedWhileItsPopupIsMissing) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    int asked = 0;
    QuillmereSDK::RewardedLink::Get()->showRewarded = [&](std::function<void(bool)> done) {
        ++asked;
        done(true);
    };
    ASSERT_TRUE(game.Tap("OnClickBtnGiftDiamond"));
    EXPECT_EQ(asked, 0) << "a watched video would have paid nothing";
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 0);
    EXPECT_EQ(game.run.world->Logs().Count("The gift popup is not available yet"), 1u);
}

TEST(HomeButtons, TheCoupleAddedToHomeStaysAndAMissingOneFallsBackToTheDefaults) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    UserData* data = UserData::Instance();
    data->GalleryData.AddDoll("0001030306050401", "0001020305", "Us", FilterColor::None, 1, 1);
    data->SetIndexCoupleShowHome(0);
    data->SetIsSaveImageFirstTime(true);
    CoupleDollController* couple = game.GetHome()->coupleDoll.Get();
    // Parsed by the game's own converter, so the test names no skin itself. The list is indexed by
    // ITEM_TYPE.
    const auto expectedGirl =
        UserData::ConvertStringToListSkinData("0001030306050401", DollType::GIRL);
    game.View()->ShowHome(FromToHome::DressUp, true);
    DollController* girl = couple->GetDollGirl();
    EXPECT_EQ(girl->frontHair(), expectedGirl[static_cast<int>(Configs::ITEM_TYPE::FRONT_HAIR)]);
    const std::string wornHair = girl->frontHair();
    game.View()->ShowHome(FromToHome::DressUp, true);
    EXPECT_EQ(girl->frontHair(), wornHair) << "no random set replaces the chosen couple";

    // The couple left the gallery: the defaults show (the player has added one before).
    data->SetIndexCoupleShowHome(5);
    game.View()->ShowHome(FromToHome::DressUp, true);
    EXPECT_TRUE(girl->IsDefaultSkin());
    EXPECT_TRUE(couple->GetDollBoy()->IsDefaultSkin());
}

}  // namespace
