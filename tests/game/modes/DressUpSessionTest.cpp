/*
 * Plays dress-up, battle and cosplay sessions in a headless game and checks which controls they
 * show, what the dolls wear and which events are sent. Each test builds a world that stops at the
 * home screen, then enters a session by tapping or by calling the main view directly. The helpers
 * build on one another: a tab is scrolled into view and tapped, the grid it fills is searched for
 * an unlocked item, and that item is tapped by name. Because the grid holds the open tab's items,
 * buttons must be looked up again after a tab, doll or session change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/dressing/ButtonSwapDoll.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemColorBar.h"
#include "game/dressing/ItemListController.h"
#include "game/modes/DressedDollMarker.h"
#include "game/shell/popups/PopupAskQuit.h"
#include "game/shell/ui/ButtonAnimation.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;
using GAME_MODE = Configs::GAME_MODE;
using modes_tests::ModesWorld;

// The last two characters of a skin link, which hold the item's number: a link ending in
// "GirlEye14" gives "14". A shorter link comes back whole, so an empty one does not make size() -
// 2 wrap around.
std::string Code(const std::string& link) {
    return link.size() >= 2 ? link.substr(link.size() - 2) : link;
}

// The whole game on its home screen, the daily reward already claimed so no popup covers it.
struct SessionWorld : ModesWorld {
    // `beforeStart` lays down what earlier runs left in the data folder.
    explicit SessionWorld(int width = 540, int height = 960,
                          const std::function<void()>& beforeStart = {})
        : ModesWorld(width, height) {
        // Must run before Start, so that the game finds the written data when it loads. The game
        // context already exists here, as the callback may use it. The default callback is empty
        // and is skipped.
        if (beforeStart) beforeStart();
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    }

    // Looks the session up on every call instead of keeping a pointer.
    GamePlay* gp() { return Session(); }

    // The active tab of that category, or null. A hidden tab gives null too, which lets the tests
    // ask whether a mode offers the tab.
    CatalogueBtn* Tab(ITEM_TYPE type) {
        for (const auto& tab : gp()->ListCatalouge()) {
            CatalogueBtn* t = tab.Get();
            if (t && t->Object().ActiveSelf() && t->GetCatalougeItemType() == type) return t;
        }
        return nullptr;
    }
    // Scrolls the tab bar to the tab and taps it by name.
    bool OpenTab(ITEM_TYPE type) {
        CatalogueBtn* tab = Tab(type);
        if (!tab) return false;
        int shown = 0;
        for (const auto& t : gp()->ListCatalouge()) shown += t->Object().ActiveSelf() ? 1 : 0;
        // The tab's place as a fraction of the bar: the last of 11 shown tabs has index 10 and
        // gives 10 / 10 = 1. A single tab gives 0 instead of a division by zero, and the clamp
        // below covers an index past the shown count.
        const float x = shown > 1 ? static_cast<float>(tab->CatalogueIndex()) / (shown - 1) : 0;
        gp()->_catalogueList->Scroll()->SetHorizontalNormalizedPosition(std::min(1.0f, x));
        // Lets the bar settle at its new position, since a tab outside the view cannot be tapped.
        Frames(2);
        const bool tapped = Tap(tab->Object().Name());
        Frames(2);
        return tapped;
    }
    // The first item of the open tab in the grid's first two rows whose code is at least
    // minCode and that is not daily-locked.
    ItemBtn* FreeItem(int minCode) {
        int slot = 0;
        for (const auto& ref : gp()->ListButtonItems()) {
            ItemBtn* b = ref.Get();
            // The slot advances for active buttons alone, because the tests before it stop the
            // expression early. Slots 0 to 9 pass and the eleventh active button is skipped.
            if (!b || !b->Object().ActiveSelf() || slot++ >= 10) continue;
            if (b->GetItemIndex() >= minCode && !b->IsLockedDailyReward()) return b;
        }
        return nullptr;
    }
    // Taps such an item by name; its name, or "" when there is none.
    std::string ChooseFree(ITEM_TYPE type, int minCode) {
        // The tab has to be open before the search, as the grid shows the items of one category. A
        // missing tab, no free item and a missed tap all end in the same empty result.
        if (!OpenTab(type)) return "";
        ItemBtn* item = FreeItem(minCode);
        if (!item) return "";
        const std::string name = item->Object().Name();
        return Tap(name) ? name : "";
    }
    // The first active button marked as chosen, or null when the grid marks none. Hidden buttons
    // are ignored even if they still carry the mark.
    ItemBtn* Chosen() {
        for (const auto& ref : gp()->ListButtonItems()) {
            if (ref && ref->Object().ActiveSelf() && ref->IsChosen()) return ref.Get();
        }
        return nullptr;
    }
};

// The modes run one after another in the same world, so a control left over from the previous mode
// fails the next row. Cosplay must stay last, because the checks after the loop read its session.
TEST(DressUpSession, EachModeShowsItsOwnControls) {
    SessionWorld game;
    GamePlay* gp = game.gp();
    MainView* view = game.View();
    struct Case {
        GAME_MODE mode;
        // The rows below fill these flags by position, so a new flag needs its value at the same
        // place in each row.
        bool camera, battleButton, battleBackground, stars, dressUpUI, backgroundTabs;
    };
    const Case cases[] = {
        {GAME_MODE::DRESS_UP, true, false, false, true, true, true},
        {GAME_MODE::BATTLE, false, true, true, false, true, false},
        {GAME_MODE::COSPLAY, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        switch (c.mode) {
            case GAME_MODE::DRESS_UP:
                view->ShowDressUp(-1);
                break;
            case GAME_MODE::BATTLE:
                view->ShowBattle();
                break;
            case GAME_MODE::COSPLAY:
                view->ShowCosplay(DollType::BOY);
                break;
        }
        game.Frames(2);
        // Streamed into the failure messages, so a failed check names the mode it belongs to.
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(gp->_gameMode, c.mode);
        EXPECT_FALSE(view->IsShowHome()) << mode;
        EXPECT_TRUE(view->IsShowGameplay()) << mode;
        EXPECT_EQ(gp->_btnTakePhoto->ActiveSelf(), c.camera) << mode;
        EXPECT_EQ(gp->_btnPK->ActiveSelf(), c.battleButton) << mode;
        EXPECT_EQ(gp->imgBgBattle->Object().ActiveSelf(), c.battleBackground) << mode;
        EXPECT_EQ(gp->starGameplay->Object().ActiveSelf(), c.stars) << mode;
        EXPECT_EQ(gp->dressUpUI->ActiveSelf(), c.dressUpUI) << mode;
        // "list_tab_show" lists the four background tabs for both dolls.
        for (ITEM_TYPE type :
             {ITEM_TYPE::SCENERY, ITEM_TYPE::PLAIN, ITEM_TYPE::PATTERN, ITEM_TYPE::GRADIENT}) {
            EXPECT_EQ(game.Tab(type) != nullptr, c.backgroundTabs) << mode;
        }
        EXPECT_NE(game.Tab(ITEM_TYPE::OUTFIT), nullptr) << mode;
        // Entering a mode starts afresh: the first tab is open and the doll wears its defaults,
        // whatever the mode before left.
        EXPECT_EQ(gp->_currentCatalogueIndex, 0) << mode;
        EXPECT_TRUE(gp->GetDoll()->IsDefaultSkin()) << mode;
    }
    // Cosplay: only the target's doll, centred, and it is the one dressed.
    CoupleDollController* couple = gp->coupleDoll.Get();
    EXPECT_FALSE(couple->GetDollGirl()->Object().ActiveSelf());
    EXPECT_TRUE(couple->GetDollBoy()->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(couple->GetDollBoy()->Transform().LocalPosition().x, 0);
    EXPECT_EQ(gp->GetDoll(), couple->GetDollBoy());
    // The name of the first button shows that the grid was filled for the boy and not for the
    // girl.
    EXPECT_EQ(gp->ListButtonItems().front()->Object().Name(), "BoySkin01");
    // Buttons hidden when the main view started got the press animation too.
    EXPECT_NE(gp->layoutPKPanel->FindDeep("OnClickBtnEnterPK")->GetComponent<ButtonAnimation>(),
              nullptr);
}

TEST(DressUpSession, EverySessionStartIsCountedAndTheFirstHundredAreReported) {
    SessionWorld game;
    struct Case {
        int before;
        const char* event;  // "" for none
    };
    // The event carries the count after the increment: 41 earlier starts send start_level_42. 99
    // is the last count that still reports, and 100 sends nothing although the counter goes on to
    // 101.
    for (const Case c : {Case{0, "start_level_1"}, Case{41, "start_level_42"},
                         Case{99, "start_level_100"}, Case{100, ""}}) {
        UserData::Instance()->SetStartLevelCount(c.before);
        // The event log keeps growing through the loop, so only names added after this point
        // belong to the current case.
        const size_t eventsBefore = game.EventNames().size();
        game.View()->ShowDressUp(-1);
        const auto names = game.EventNames();
        std::vector<std::string> levels;
        for (size_t i = eventsBefore; i < names.size(); ++i) {
            // rfind with position 0 matches at the start of the name only, which makes it a prefix
            // test.
            if (names[i].rfind("start_level_", 0) == 0) levels.push_back(names[i]);
        }
        // Comparing whole lists catches a start reported twice as well as a missing or wrong one.
        EXPECT_EQ(levels, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{})
            << c.before;
        EXPECT_EQ(UserData::Instance()->StartLevelCount(), c.before + 1);
    }
}

// An earlier run claimed the first daily reward (girl eye 14) and unlocked every eye.
TEST(DressUpSession, AClaimedDailyRewardIsWornAfterARestart) {
    // The callback stores the reward count and the unlocked eyes before the game starts, so they
    // load like data from an earlier run.
    SessionWorld game(540, 960, [] {
        GameContext& context = *GameContext::Current();
        context.Prefs().SetInt("dailyRewardCount", 1);
        context.Saves().Write("dataGirl", "{\"EYE\":\"" + std::string(40, '1') + "\"}");
    });
    ASSERT_TRUE(game.EnterDressUp());
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::EYE));
    ItemBtn* eye = nullptr;
    for (const auto& ref : game.gp()->ListButtonItems()) {
        if (ref && ref->Object().ActiveSelf() && ref->Object().Name() == "GirlEye14")
            eye = ref.Get();
    }
    ASSERT_NE(eye, nullptr);
    EXPECT_FALSE(eye->IsLockedDailyReward());
    ASSERT_TRUE(game.Tap("GirlEye14"));
    game.Frames(2);
    const std::vector<std::string> toasts = game.Toasts();
    // Both results matter: no lock message appeared, and the tap really put the eye on.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), ItemBtn::kToastDailyLock), 0);
    EXPECT_EQ(Code(game.gp()->GetDoll()->eye()), "14") << "worn";
}

TEST(DressUpSession, TappingTheWornItemTakesOffOnlyAnOptionalOne) {
    SessionWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    DollController* girl = game.gp()->GetDoll();
    // Wearing nothing there, the grid marks its first entry.
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::NECKLACE));
    EXPECT_EQ(girl->necklace(), "");
    ASSERT_NE(game.Chosen(), nullptr);
    EXPECT_EQ(game.Chosen()->ItemPosition(), 0);

    // A minimum of 1 passes over the "00" entry, which stands for wearing no necklace.
    const std::string necklace = game.ChooseFree(ITEM_TYPE::NECKLACE, 1);
    ASSERT_FALSE(necklace.empty());
    EXPECT_EQ(Code(girl->necklace()), necklace.substr(necklace.size() - 2));
    ASSERT_TRUE(game.Tap(necklace));
    // Taking the item off leaves a link ending in 00, not the empty link the girl started with.
    // Code that tests for a bare neck has to accept both forms.
    EXPECT_EQ(Code(girl->necklace()), "00") << "the worn necklace came off";
    ASSERT_NE(game.Chosen(), nullptr);
    EXPECT_EQ(game.Chosen()->Object().Name(), "GirlNecklace00");

    // A must-have category has no "none" entry: tapping the worn hair changes nothing.
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::FRONT_HAIR));
    ASSERT_NE(game.Chosen(), nullptr);
    // The look, the marked button and the event count are all taken before the tap, so the checks
    // below can show that none of them changed.
    const std::string wornHair = girl->frontHair();
    const std::string chosen = game.Chosen()->Object().Name();
    EXPECT_EQ(chosen, "GirlFrontHair01") << "the default hair is the grid's first entry";
    const size_t eventsBefore = game.EventNames().size();
    ASSERT_TRUE(game.Tap(chosen));
    EXPECT_EQ(girl->frontHair(), wornHair);
    EXPECT_EQ(game.Chosen()->Object().Name(), chosen);
    EXPECT_EQ(game.EventNames().size(), eventsBefore) << "no choice was made, nothing sent";
}

TEST(DressUpSession, TheFirstBattleShowsTheHandFromTheFifthWornItem) {
    SessionWorld game;
    game.View()->ShowBattle();
    game.Advance(0.6);
    GamePlay* gp = game.gp();
    // The counter reads 1 during the first battle; the last part of this test sets it to 2 to
    // stand for a finished one.
    ASSERT_EQ(UserData::Instance()->CountPlayBattle(), 1);
    // The minimum codes make each pick differ from the starting look. Hair starts at 01, so it
    // needs 2 or more, while for the necklace 1 is enough to pass the 00 entry. A pick equal to
    // the default would not raise the worn total.
    const std::pair<ITEM_TYPE, int> picks[] = {{ITEM_TYPE::FRONT_HAIR, 2},
                                               {ITEM_TYPE::OUTFIT, 2},
                                               {ITEM_TYPE::NECKLACE, 1},
                                               {ITEM_TYPE::EARRING, 1},
                                               {ITEM_TYPE::WINGS, 1}};
    int worn = 0;
    for (const auto& [type, minCode] : picks) {
        ASSERT_FALSE(game.ChooseFree(type, minCode).empty()) << static_cast<int>(type);
        ++worn;
        EXPECT_EQ(gp->coupleDoll->GetTotalItemChoosed(), worn);
        // The hand must stay hidden for totals 1 to 4 and appear at exactly the fifth pick.
        EXPECT_EQ(gp->handTutBatlle->ActiveSelf(), worn >= 5) << worn << " worn items";
    }
    ASSERT_TRUE(game.Tap("OnClickBtnPK"));
    EXPECT_TRUE(gp->layoutPKPanel->ActiveSelf());
    EXPECT_FALSE(gp->handTutBatlle->ActiveSelf()) << "hidden while the panel is open";
    EXPECT_FALSE(gp->layoutListItems->ActiveSelf());
    EXPECT_FALSE(gp->_btnMix->ActiveSelf());
    EXPECT_FALSE(gp->_btnPK->ActiveSelf());
    ASSERT_TRUE(game.Tap("OnClickBtnExitPK"));
    // Closing the panel takes nothing off, so five items are still worn and the hand returns.
    EXPECT_TRUE(gp->handTutBatlle->ActiveSelf());
    EXPECT_TRUE(gp->_btnPK->ActiveSelf());
    EXPECT_TRUE(gp->layoutListItems->ActiveSelf());

    // After the first battle has been finished the hand never shows.
    UserData::Instance()->SetCountPlayBattle(2);
    // The session is opened again after the counter changes, and the same picks are then repeated
    // in it.
    game.View()->ShowBattle();
    game.Advance(0.6);
    for (const auto& [type, minCode] : picks) game.ChooseFree(type, minCode);
    EXPECT_FALSE(gp->handTutBatlle->ActiveSelf());
}

// The steps build on each other: the redo leaves the girl in her defaults, and the later mix on
// the boy uses that to prove she was not touched.
TEST(DressUpSession, MixRedoAndSwapActOnTheDressedDoll) {
    SessionWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    GamePlay* gp = game.gp();
    DollController* girl = gp->coupleDoll->GetDollGirl();
    DollController* boy = gp->coupleDoll->GetDollBoy();
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::EYEBROW));
    // Kept to show after the swap that the tab's position did not change.
    const int eyebrowIndex = gp->_currentCatalogueIndex;

    ASSERT_TRUE(game.Tap("OnClickUseMix"));
    EXPECT_FALSE(girl->IsDefaultSkin());
    // The mix acts on the dressed doll alone, so the boy keeps his defaults.
    EXPECT_TRUE(boy->IsDefaultSkin());
    EXPECT_EQ(game.CountEvent("ev_avatar_btn_mix"), 1);

    ASSERT_TRUE(game.Tap("OnClickUseReset"));
    EXPECT_TRUE(girl->IsDefaultSkin());
    EXPECT_EQ(game.CountEvent("ev_avatar_btn_redo"), 1);
    // Redo marks the eyebrow the doll now wears (the must-have categories start at 01).
    ASSERT_NE(game.Chosen(), nullptr);
    EXPECT_EQ(game.Chosen()->SkinLink(), *girl->LinkOf(ITEM_TYPE::EYEBROW));
    EXPECT_EQ(game.Chosen()->ItemPosition(), 0);
    // The whole look joined into one string, so a single comparison covers all its parts. A second
    // redo on a doll already in its defaults must change nothing.
    const std::string girlLook = UserData::ConvertListToStringSkinData(girl->GetDollData());
    ASSERT_TRUE(game.Tap("OnClickUseReset"));
    EXPECT_EQ(UserData::ConvertListToStringSkinData(girl->GetDollData()), girlLook);

    ASSERT_TRUE(game.Tap("OnClickSwap"));
    EXPECT_EQ(game.CountEvent("ev_btn_switch"), 1);
    EXPECT_EQ(gp->GetDoll(), boy);
    EXPECT_EQ(gp->_currentCatalogueIndex, eyebrowIndex) << "the open tab keeps its place";
    // Position and category are checked separately, because the same index could belong to another
    // category if the boy's tabs were ordered differently.
    EXPECT_EQ(gp->GetCatalogueBtn()->GetCatalougeItemType(), ITEM_TYPE::EYEBROW);
    EXPECT_EQ(gp->ListButtonItems().front()->Object().Name(), "BoyEyebrow01");
    // The button pictures the doll it would switch to: the girl while the boy is dressed, and the
    // boy again at the end of the test.
    EXPECT_EQ(gp->buttonSwapDoll->btnSwap->sprite, gp->buttonSwapDoll->sprButtonGirl);
    // The marker gets one frame to move over the newly dressed doll before its position is read.
    game.Frames(1);
    DressedDollMarker* marker = game.Find<DressedDollMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->Transform().Position().x, boy->Transform().Position().x, 1)
        << "the heart moved over the boy";
    // Behind the couple stand the backgrounds of the doll being dressed.
    EXPECT_TRUE(boy->GetBackgroundController().object->ActiveSelf());
    EXPECT_FALSE(girl->GetBackgroundController().object->ActiveSelf());

    ASSERT_TRUE(game.Tap("OnClickUseMix"));
    EXPECT_FALSE(boy->IsDefaultSkin());
    // Still true from the redo above, so this mix went to the boy alone.
    EXPECT_TRUE(girl->IsDefaultSkin());
    // Tapping the girl makes her the dressed doll again.
    ASSERT_TRUE(game.Tap("ChooseDollGirl"));
    EXPECT_EQ(gp->GetDoll(), girl);
    EXPECT_EQ(gp->ListButtonItems().front()->Object().Name(), "GirlEyebrow01");
    EXPECT_EQ(gp->buttonSwapDoll->btnSwap->sprite, gp->buttonSwapDoll->sprButtonBoy);
}

// Goes through the question twice, first answering no and then yes, because the first answer must
// leave the session usable for the second.
TEST(DressUpSession, TheHomeButtonAsksBeforeLeaving) {
    SessionWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
    game.Advance(0.5);
    EXPECT_EQ(game.CountEvent("ev_btn_home"), 1);
    PopupAskQuit* ask = game.Find<PopupAskQuit>();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->Object().ActiveSelf());
    // Closing the popup is the "no" answer.
    ASSERT_TRUE(game.Tap("OnClickClose"));
    game.Advance(0.5);
    EXPECT_TRUE(game.View()->IsShowGameplay()) << "no leaves the session as it is";

    ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickYes"));
    // The two waits bracket the change: 0.1 s after the answer the session is still up, and by 0.5
    // s in total home has replaced it.
    game.Advance(0.1);
    EXPECT_TRUE(game.View()->IsShowGameplay()) << "the change waits for the cover";
    game.Advance(0.4);
    EXPECT_TRUE(game.View()->IsShowHome());
    EXPECT_FALSE(game.View()->IsShowGameplay());
    EXPECT_FALSE(game.gp()->Object().Child(0)->ActiveSelf());
    // Coming from the dress-up screen, home slides its buttons in.
    EXPECT_LT(game.GetHome()->topBar->Transform().anchoredPosition.y, Home::kTopBarStartY + 1);
    // Together with the check above, this catches the bar in mid-slide. It moves down from the
    // start height to the end height, so it must be above the end and no more than one unit above
    // the start.
    EXPECT_GT(game.GetHome()->topBar->Transform().anchoredPosition.y, Home::kTopBarEndY);
    // Cosplay has a home event of its own, which leaving a dress-up session must not send.
    EXPECT_EQ(game.CountEvent("ev_cosplay_btn_home"), 0);
}

TEST(DressUpSession, TheCatalogueAreaFitsTallAndShortScreens) {
    struct Case {
        int width, height;
        // The items panel and the couple share itemsY. itemsHeight less listHeight is 263 in both
        // rows (780 - 517 and 840 - 577), so the space kept outside the grid does not depend on
        // the screen.
        float itemsY, itemsHeight, listHeight, dressUpY;
    };
    // 540 x 960 is taller than 1.7; 640 x 960 (1.5) gets the short layout. The grid leaves a
    // strip for the colour dots.
    const Case cases[] = {{540, 960, -180, 780, 517, 0}, {640, 960, -150, 840, 577, 50}};
    for (const Case& c : cases) {
        // The screen size is fixed when the world is built, so each size needs a new game.
        SessionWorld game(c.width, c.height);
        game.View()->ShowDressUp(-1);
        game.Advance(0.2);
        GamePlay* gp = game.gp();
        EXPECT_FLOAT_EQ(gp->itemsControll->Transform().anchoredPosition.y, c.itemsY) << c.width;
        EXPECT_FLOAT_EQ(gp->coupleDoll->Transform().anchoredPosition.y, c.itemsY) << c.width;
        EXPECT_NEAR(gp->itemsControll->Transform().sizeDelta.y, c.itemsHeight, 0.5f) << c.width;
        EXPECT_NEAR(gp->layoutListItems->Transform().Size().y, c.listHeight, 0.5f) << c.width;
        EXPECT_NEAR(gp->dressUpUI->Transform().anchoredPosition.y, c.dressUpY, 0.01f) << c.width;
        // The dots lie between the grid and the tab bar, overlapping neither.
        const auto span = [](const engine::GameObject& object) {
            // Corner 0 is at the bottom and corner 1 at the top of the same side, so their y
            // values give the vertical extent.
            engine::Vec2 corners[4];
            object.Transform().WorldCorners(corners);
            return std::pair{corners[0].y, corners[1].y};  // bottom, top
        };
        const float gridBottom = span(*gp->layoutListItems).first;
        const auto [dotsBottom, dotsTop] = span(gp->itemColorBar->Object());
        const float barTop = span(gp->_catalogueList->Object()).second;
        // World y grows upward, and the order from top to bottom is grid, dots, bar. Half a unit
        // of slack allows for rounding where the edges meet.
        EXPECT_LE(dotsTop, gridBottom + 0.5f) << c.width;
        EXPECT_GE(dotsBottom, barTop - 0.5f) << c.width;
    }
}

TEST(DressUpSession, ANewSessionShowsItsOpenTabWhereverTheLastOneLeftTheBar) {
    SessionWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    // Opening this tab also scrolls the bar, which leaves it away from the first tab when the
    // session ends.
    ASSERT_TRUE(game.OpenTab(ITEM_TYPE::GRADIENT)) << "the far end of the bar";
    ASSERT_TRUE(game.Tap("OnClickBackHomeDressUp"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickYes"));
    // Leaves time for the cover and for home's entrance to finish before the next session is
    // entered.
    game.Advance(2.5);
    ASSERT_TRUE(game.EnterDressUp());
    CatalogueBtn* open = game.gp()->CurrentCatalogueBtn();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->CatalogueIndex(), 0);
    // The tap is made without scrolling first, unlike in OpenTab. It can succeed only if the new
    // session itself brought the bar back to the first tab.
    EXPECT_TRUE(game.Tap(open->Object().Name())) << "the selected tab is in view, so tappable";
}

}  // namespace
