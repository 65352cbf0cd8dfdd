/*
 * Loads the four catalogue tab lists, two for each doll, from the value stored under
 * list_tab_show, and checks what ends up in UserData::listCatalouge. The tests put JSON in the
 * preferences, call LoadDataCatalouge and compare the lists. Tab numbers run from 1 (SKIN) to 23
 * (GRADIENT). In readable JSON a list that is empty, missing or not a list falls back to the
 * built-in one, while unreadable JSON leaves the lists empty.
 */
#include <gtest/gtest.h>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

const std::vector<T> kDefaultMix{T::EYE,       T::EYEBROW, T::FRONT_HAIR,
                                 T::BACK_HAIR, T::MOUTH,   T::OUTFIT};

class CatalogueTabs : public ::testing::Test {
  protected:
    // The tables are copied before Start so that the game comes up with its configuration in
    // place.
    void SetUp() override {
        game.Content().CopyTables();
        game.Start();
    }
    GameWorld game;
};

TEST_F(CatalogueTabs, TheBuiltInListsCountFromOne) {
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    const ListCatalouge& lists = userData.listCatalouge;
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(lists.listTabShowDollGirl.size(), 23u);
    EXPECT_EQ(lists.listTabShowDollGirl.front(), T::SKIN);
    EXPECT_EQ(lists.listTabShowDollGirl[8], T::OUTFIT) << "the table's 11";
    EXPECT_EQ(lists.listTabShowDollGirl.back(), T::GRADIENT);
    EXPECT_EQ(lists.listTabMixDollGirl, kDefaultMix);
    EXPECT_EQ(lists.listTabMixDollBoy, kDefaultMix);
    EXPECT_EQ(lists.listTabShowDollBoy, lists.listTabShowDollGirl);
}

TEST_F(CatalogueTabs, AFetchedValueReplacesTheDefault) {
    // Set after Start and picked up by the load below without a restart.
    game.Prefs().SetString("list_tab_show",
                           R"({"listTabShowDollGirl":[11,1],"listTabMixDollGirl":[],)"
                           R"("listTabShowDollBoy":[23],"listTabMixDollBoy":[4]})");
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    // The given order is kept: 11 then 1 gives OUTFIT before SKIN.
    EXPECT_EQ(userData.listCatalouge.listTabShowDollGirl, (std::vector<T>{T::OUTFIT, T::SKIN}));
    EXPECT_EQ(userData.listCatalouge.listTabMixDollGirl, kDefaultMix)
        << "an empty list means the built-in one";
    EXPECT_EQ(userData.listCatalouge.listTabShowDollBoy, (std::vector<T>{T::GRADIENT}));
    EXPECT_EQ(userData.listCatalouge.listTabMixDollBoy, (std::vector<T>{T::FRONT_HAIR}));
}

TEST_F(CatalogueTabs, TabsOutsideTheCategoriesAreSkipped) {
    game.Prefs().SetString("list_tab_show",
                           R"({"listTabShowDollGirl":[0,1,24,-5,"2",2.5,23,99999999999],)"
                           R"("listTabMixDollGirl":"all"})");
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    // Out of eight entries just 1 and 23 survive: "2" is not converted, 2.5 is not rounded and
    // 99999999999, too big for 32 bits, is not wrapped. The other six make up the number in the
    // log.
    EXPECT_EQ(userData.listCatalouge.listTabShowDollGirl, (std::vector<T>{T::SKIN, T::GRADIENT}));
    EXPECT_EQ(userData.listCatalouge.listTabMixDollGirl, kDefaultMix) << "not a list";
    EXPECT_EQ(userData.listCatalouge.listTabShowDollBoy.size(), 23u) << "a missing member";
    // One line per list, however long it is.
    EXPECT_EQ(game.Logs().Count("names a tab that is not 1-23; skipped"), 1u);
    EXPECT_TRUE(game.Logs().Contains("names 6 tabs that are not 1-23 in all"));
}

TEST_F(CatalogueTabs, MalformedOrUndeclaredValuesGiveEmptyLists) {
    UserData& userData = *UserData::Instance();
    game.Prefs().SetString("list_tab_show", "{\"listTabShowDollGirl\":[1,");
    userData.LoadDataCatalouge();
    EXPECT_TRUE(userData.listCatalouge.listTabShowDollGirl.empty());

    game.Content().WriteText("RemoteConfig/RemoteConfigData.json", R"({"Data":[]})");
    // The configuration changed on disk, so the game restarts to read it, and UserData is fetched
    // again instead of using the earlier reference.
    game.Restart();
    UserData& again = *UserData::Instance();
    again.LoadDataCatalouge();
    EXPECT_TRUE(again.listCatalouge.listTabShowDollGirl.empty());
    // Both cases end in empty lists; this message shows that the second one came from the
    // undeclared key.
    EXPECT_TRUE(game.Logs().Contains("Fetching Remote Config Data Key list_tab_show not found!"));
}

TEST_F(CatalogueTabs, RepeatedTabsAreShownOnceSoAListNeverHoldsMoreThanTheCategories) {
    std::string many = "[";
    for (int i = 0; i < 5000; ++i) {
        // Runs 1 to 23 over and over: of 5000 numbers 23 are first sightings, which leaves 4977
        // repeats.
        many += (i ? "," : "") + std::to_string(i % 23 + 1);
    }
    many += "]";
    game.Prefs().SetString("list_tab_show", R"({"listTabShowDollGirl":)" + many +
                                                R"(,"listTabMixDollGirl":[3,3,2,3]})");
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    const ListCatalouge& lists = userData.listCatalouge;
    ASSERT_EQ(lists.listTabShowDollGirl.size(), 23u);
    EXPECT_EQ(lists.listTabShowDollGirl.front(), T::SKIN);
    EXPECT_EQ(lists.listTabShowDollGirl.back(), T::GRADIENT);
    // First sightings set the order: 3, 3, 2, 3 gives 3 then 2, with two repeats.
    EXPECT_EQ(lists.listTabMixDollGirl, (std::vector<T>{T::EYEBROW, T::EYE}));
    EXPECT_TRUE(game.Logs().Contains("repeats tabs 4977 times; each tab is shown once"));
    EXPECT_TRUE(game.Logs().Contains("repeats tabs 2 times"));
}

}  // namespace
