/*
 * Drives the category tab bar and its tabs, both directly through InitListCatalouge and by raycast
 * taps in a running session. Filling the bar decides which tabs exist, which are visible and which
 * icons they carry. A tap then goes through the current session, which changes the open tab and
 * loads the item grid, while the recording fakes collect the analytics events and sounds. Tests
 * that depend on an open tab first fill the bar and then call the session's ResetTopButtons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/game/dressing/CatalogueFixture.h"

namespace {

using catalogue_test::CatalogueWorld;
using catalogue_test::Mode;
using catalogue_test::T;
using Strings = std::vector<std::string>;

// Lists the categories in enum order, so a tab's position in the bar equals its category value.
// The scroll test relies on this to find GRADIENT at position 22.
std::vector<T> AllCategories() {
    std::vector<T> all;
    all.reserve(Configs::ITEM_TYPE_COUNT);
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        all.push_back(static_cast<T>(t));
    }
    return all;
}

// Events number categories from 1: FRONT_HAIR has value 3, as its icon TabIcon03 shows, and
// becomes "4".
std::string N(T type) {
    return std::to_string(static_cast<int>(type) + 1);
}

// The visible tabs' names, in bar order.
Strings ShownTabs(const CatalogueWorld& w) {
    // Hidden tabs stay in the bar's list, so they have to be filtered out here.
    Strings names;
    for (const auto& ref : w.tabBar->ListCatalouge()) {
        if (ref->Object().ActiveSelf()) {
            names.push_back(ref->Name());
        }
    }
    return names;
}

class TabBarModes : public testing::TestWithParam<Mode> {};

TEST_P(TabBarModes, BackgroundTabsShowOnlyInDressUp) {
    CatalogueWorld w;
    const Mode mode = GetParam();
    // Background tabs in the middle and at the end, as the remote list may put them.
    const std::vector<T> list = {T::SKIN,   T::SCENERY, T::FRONT_HAIR, T::PLAIN,
                                 T::OUTFIT, T::PATTERN, T::GRADIENT,   T::NECKLACE};
    w.tabBar->InitListCatalouge(list, mode);
    const bool dressUp = mode == Mode::DRESS_UP;
    for (size_t i = 0; i < list.size(); ++i) {
        // Positions count hidden tabs too. In battle mode SCENERY is hidden but keeps index 1, and
        // FRONT_HAIR after it is still at index 2.
        CatalogueBtn* tab = w.tabBar->TabAt(static_cast<int>(i));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Name(), std::string(EnumName(list[i])));
        EXPECT_EQ(tab->CatalogueIndex(), static_cast<int>(i));
        EXPECT_EQ(tab->GetCatalougeItemType(), list[i]);
        const bool background = CatalogueBtn::IsBackgroundTab(list[i]);
        EXPECT_EQ(tab->Object().ActiveSelf(), !background || dressUp) << tab->Name();
    }
    if (dressUp) {
        EXPECT_EQ(ShownTabs(w).size(), list.size());
    } else {
        EXPECT_EQ(ShownTabs(w), (Strings{"SKIN", "FRONT_HAIR", "OUTFIT", "NECKLACE"}));
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, TabBarModes,
                         testing::Values(Mode::BATTLE, Mode::DRESS_UP, Mode::COSPLAY));

TEST(TabBar, HiddenBackgroundTabsLeaveNoGap) {
    CatalogueWorld w;
    w.tabBar->InitListCatalouge({T::SKIN, T::SCENERY, T::EYE}, Mode::BATTLE);
    const float skinX = w.tabBar->TabAt(0)->Transform().anchoredPosition.x;
    // EYE is at index 2 because the hidden SCENERY keeps index 1, yet it must lie just one cell
    // plus one spacing from SKIN, not two.
    const float eyeX = w.tabBar->TabAt(2)->Transform().anchoredPosition.x;
    EXPECT_FLOAT_EQ(eyeX - skinX, w.tabBar->cellSize.x + w.tabBar->spacing);
}

TEST(TabBar, TabsAreReusedAndSurplusOnesHidden) {
    CatalogueWorld w;
    w.tabBar->InitListCatalouge(AllCategories(), Mode::DRESS_UP);
    ASSERT_EQ(w.tabBar->ListCatalouge().size(), 23u);
    // Pointers and set-up counts are kept from the first fill, to tell a reused tab from a newly
    // spawned one and to count the later set-ups.
    std::vector<CatalogueBtn*> first;
    std::vector<int> setUps;
    for (const auto& ref : w.tabBar->ListCatalouge()) {
        first.push_back(ref.Get());
        setUps.push_back(ref->InitCount());
    }

    w.tabBar->InitListCatalouge({T::EYE, T::MOUTH}, Mode::DRESS_UP);
    EXPECT_EQ(ShownTabs(w), (Strings{"EYE", "MOUTH"}));
    EXPECT_EQ(w.tabBar->ShownCount(), 2);

    w.tabBar->InitListCatalouge(AllCategories(), Mode::DRESS_UP);
    ASSERT_EQ(w.tabBar->ListCatalouge().size(), 23u) << "no tab is spawned twice";
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(w.tabBar->ListCatalouge()[i].Get(), first[i]);
    }
    // Tab 0 is set up by both later fills, the one with two tabs and the one with 23, so its count
    // rises by 2. Tab 5 is surplus in the short list and is set up only by the last fill, so it
    // rises by 1.
    EXPECT_EQ(first[0]->InitCount() - setUps[0], 2);
    EXPECT_EQ(first[5]->InitCount() - setUps[5], 1);
}

TEST(TabBar, ResetTopButtonsBordersOnlyTheOpenPosition) {
    CatalogueWorld w;
    // A second bar that is never filled, since the world's own bar already received tabs when the
    // session started.
    CatalogueListController* empty =
        CatalogueBarLayout::Build(w.canvas->GetGameObject(), {0, 0}, {1080, 170});
    EXPECT_EQ(empty->ResetTopButtons(0), nullptr) << "an empty bar has no open tab";
    w.tabBar->InitListCatalouge({T::SKIN, T::EYE, T::MOUTH}, Mode::DRESS_UP);
    CatalogueBtn* open = w.tabBar->ResetTopButtons(1);
    EXPECT_EQ(open, w.tabBar->TabAt(1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.tabBar->TabAt(i)->IsMovedOn(), i == 1) << i;
    }
    // Position 7 is past the three tabs: the result is null, and tab 1 loses the border it had
    // rather than keeping it.
    EXPECT_EQ(w.tabBar->ResetTopButtons(7), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w.tabBar->TabAt(i)->IsMovedOn()) << i;
    }
}

TEST(TabTap, OpensItsCategoryOnceAndTheOpenTabOnlyCountsTheTap) {
    CatalogueWorld w;
    ASSERT_EQ(CatalogueSession::Current(), w.session) << "the session registered itself";
    w.tabBar->InitListCatalouge({T::FRONT_HAIR, T::NECKLACE, T::OUTFIT}, Mode::DRESS_UP);
    // Makes the tab at the session's current position the open one; without it the session's
    // current tab would not be matched to the newly filled bar.
    w.session->ResetTopButtons();
    ASSERT_EQ(w.session->CurrentCatalogueBtn(), w.tabBar->TabAt(0));
    w.Open(T::FRONT_HAIR);
    w.Frames(1);

    ASSERT_TRUE(w.Tap("NECKLACE"));
    EXPECT_EQ(w.session->CurrentCatalogueBtn(), w.tabBar->TabAt(1));
    EXPECT_EQ(w.session->_currentCatalogueIndex, 1);
    EXPECT_TRUE(w.tabBar->TabAt(1)->IsMovedOn());
    EXPECT_FALSE(w.tabBar->TabAt(0)->IsMovedOn());
    // The fixture's ItemNew.json lists necklace 5 as new, and the grid places it ahead of 03.
    EXPECT_EQ(w.ShownNames(), (Strings{"GirlNecklace00", "GirlNecklace01", "GirlNecklace02",
                                       "GirlNecklace05", "GirlNecklace03"}));
    // Reloading the grid would set this button up again, so an unchanged count after the second
    // tap proves that nothing was loaded.
    const int setUps = w.itemList->ButtonAt(0)->InitCount();

    w.events->names.clear();
    ASSERT_TRUE(w.Tap("NECKLACE"));
    EXPECT_EQ(w.itemList->ButtonAt(0)->InitCount(), setUps) << "the open tab is not reloaded";
    // With no dress-up saved yet, one tap sends two events: the open-tab event and the numbered
    // action event.
    EXPECT_EQ(w.events->names.size(), 2u) << "but the tap is still counted";
}

TEST(TabTap, WithoutASessionTheTabDoesNotOpen) {
    CatalogueWorld w;
    // The session object lives on and can still be called directly, as Open does next; only the
    // tabs' way to it is cut.
    CatalogueSession::SetCurrent(nullptr);
    w.tabBar->InitListCatalouge({T::FRONT_HAIR, T::NECKLACE}, Mode::DRESS_UP);
    w.Open(T::FRONT_HAIR);
    const Strings before = w.ShownNames();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(w.Tap("NECKLACE"));
    EXPECT_EQ(w.ShownNames(), before) << "the necklaces were not loaded";
    EXPECT_NE(w.session->CurrentCatalogueBtn(), w.tabBar->TabAt(1));
    EXPECT_FALSE(w.tabBar->TabAt(1)->IsMovedOn());
    // The tap did reach the tab, because its click sound played; only the opening was skipped.
    EXPECT_EQ(w.audio->PlayCount("Audio/Sound/BUTTON"), 1u);
}

TEST(TabTapEvents, TheFirstTwentyTapsBeforeASavedDressUpAlsoSendActions) {
    CatalogueWorld w;
    w.tabBar->InitListCatalouge({T::FRONT_HAIR, T::NECKLACE}, Mode::DRESS_UP);
    w.Frames(1);
    Strings expected;
    // Going to 22 crosses the limit: taps 1 to 20 send two events each and taps 21 and 22 only
    // one, 42 in all. Odd taps hit FRONT_HAIR and even ones NECKLACE.
    for (int tap = 1; tap <= 22; ++tap) {
        const T type = tap % 2 ? T::FRONT_HAIR : T::NECKLACE;
        ASSERT_TRUE(w.Tap(std::string(EnumName(type))));
        expected.push_back("ev_lv1_open_tab_" + N(type));
        if (tap <= 20) {
            expected.push_back("ev_lv1_action_" + std::to_string(tap) + "_" +
                               std::string(EnumName(type)));
        }
    }
    EXPECT_EQ(w.events->names, expected);
    // The counter holds the number of the next action event, so it stops at 21 once twenty have
    // been sent.
    EXPECT_EQ(w.Data().countActionPlayer, 21);
}

struct TabEventCase {
    Mode mode;
    const char* event;  // "" for none
};

class TabTapModes : public testing::TestWithParam<TabEventCase> {};

TEST_P(TabTapModes, AfterASavedDressUpTheModeNamesTheEvent) {
    CatalogueWorld w;
    // The event's name depends on the session's mode, not on the mode given to the bar, which is
    // DRESS_UP in every case here.
    w.SetMode(GetParam().mode);
    // A saved dress-up ends the numbered action events, so at most one event is expected and the
    // action counter stays at 1.
    w.Data().SetSaveDressUpCount(2);
    w.tabBar->InitListCatalouge({T::FRONT_HAIR, T::NECKLACE}, Mode::DRESS_UP);
    w.Frames(1);
    ASSERT_TRUE(w.Tap("NECKLACE"));
    const std::string event = GetParam().event;
    EXPECT_EQ(w.events->names, event.empty() ? Strings{} : Strings{event});
    EXPECT_EQ(w.Data().countActionPlayer, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, TabTapModes,
                         testing::Values(TabEventCase{Mode::BATTLE, "ev_battle_open_tab_12"},
                                         TabEventCase{Mode::DRESS_UP, "ev_avatar_open_tab_12"},
                                         TabEventCase{Mode::COSPLAY, ""}));

TEST(TabIcon, EverydayOrSeasonalIconByCategory) {
    CatalogueWorld w;
    w.tabBar->InitListCatalouge({T::SKIN, T::FRONT_HAIR, T::GRADIENT}, Mode::DRESS_UP);
    // The icon number is the category value, not the tab's position: positions 0, 1 and 2 show
    // icons 00, 03 and 22.
    const Strings everyday = {"Ui/TabIcon/TabIcon00", "Ui/TabIcon/TabIcon03",
                              "Ui/TabIcon/TabIcon22"};
    for (int i = 0; i < 3; ++i) {
        const engine::Image* icon = w.tabBar->TabAt(i)->imgCatalouge.Get();
        ASSERT_TRUE(icon && icon->sprite);
        EXPECT_EQ(icon->sprite->path, everyday[static_cast<size_t>(i)]);
    }
    w.dolls.game.Prefs().SetInt(CatalogueBtn::kRemoteThemeChristmas, 1);
    // The bar is filled again after the preference changes, so the tabs are set up anew with the
    // seasonal icons; the numbers stay the same.
    w.tabBar->InitListCatalouge({T::SKIN, T::FRONT_HAIR, T::GRADIENT}, Mode::DRESS_UP);
    EXPECT_EQ(w.tabBar->TabAt(1)->imgCatalouge->sprite->path,
              "Ui/TabIconChristmas/TabIconChristmas03");
    EXPECT_EQ(w.tabBar->TabAt(2)->imgCatalouge->sprite->path,
              "Ui/TabIconChristmas/TabIconChristmas22");
}

TEST(TabBarScroll, TabsOutOfViewHaveTheirContentOff) {
    CatalogueWorld w;
    w.tabBar->InitListCatalouge(AllCategories(), Mode::DRESS_UP);
    w.Frames(2);
    // Looks at the tab's UiItem child and not at the tab object, whose own active state says
    // whether the tab belongs to the bar's current list.
    const auto content = [&](int i) {
        return w.tabBar->TabAt(i)->Object().Find("UiItem")->ActiveSelf();
    };
    EXPECT_TRUE(content(0));
    EXPECT_FALSE(content(22));
    EXPECT_FALSE(w.Tap("GRADIENT")) << "out of view";
    // Drag the bar to its right end.
    const engine::Vec2 from = w.PixelIn(w.tabBar->Object(), {0.87f, 0.5f});
    const engine::Vec2 to = w.PixelIn(w.tabBar->Object(), {0.04f, 0.5f});
    // One drag covers about 0.83 of the bar's width, too little to bring the last of 23 tabs into
    // view, so it is repeated.
    for (int i = 0; i < 6; ++i) {
        testing_support::DragPixels(w.World(), from, to, 6);
    }
    // Gives the bar time to settle before the visible tabs are checked and tapped.
    w.World().Advance(1.0);
    EXPECT_TRUE(content(22));
    EXPECT_FALSE(content(0));
    EXPECT_TRUE(w.Tap("GRADIENT"));
}

}  // namespace
