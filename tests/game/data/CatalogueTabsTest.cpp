#include <gtest/gtest.h>

#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

class CatalogueTabs : public ::testing::Test {
  protected:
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
    ASSERT_EQ(lists.listTabShowDollGirl.size(), 23u);
    EXPECT_EQ(lists.listTabShowDollGirl.front(), T::SKIN);
    EXPECT_EQ(lists.listTabShowDollGirl[8], T::OUTFIT) << "the table's 11";
    EXPECT_EQ(lists.listTabShowDollGirl.back(), T::GRADIENT);
    const std::vector<T> mix{T::EYE, T::EYEBROW, T::FRONT_HAIR, T::BACK_HAIR, T::MOUTH, T::OUTFIT};
    EXPECT_EQ(lists.listTabMixDollGirl, mix);
    EXPECT_EQ(lists.listTabMixDollBoy, mix);
    EXPECT_EQ(lists.listTabShowDollBoy, lists.listTabShowDollGirl);
}

TEST_F(CatalogueTabs, AFetchedValueReplacesTheDefault) {
    game.Prefs().SetString("list_tab_show",
                           R"({"listTabShowDollGirl":[11,1],"listTabMixDollGirl":[],)"
                           R"("listTabShowDollBoy":[23],"listTabMixDollBoy":[4]})");
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    EXPECT_EQ(userData.listCatalouge.listTabShowDollGirl, (std::vector<T>{T::OUTFIT, T::SKIN}));
    EXPECT_TRUE(userData.listCatalouge.listTabMixDollGirl.empty());
    EXPECT_EQ(userData.listCatalouge.listTabShowDollBoy, (std::vector<T>{T::GRADIENT}));
    EXPECT_EQ(userData.listCatalouge.listTabMixDollBoy, (std::vector<T>{T::FRONT_HAIR}));
}

TEST_F(CatalogueTabs, TabsOutsideTheCategoriesAreSkipped) {
    game.Prefs().SetString("list_tab_show",
                           R"({"listTabShowDollGirl":[0,1,24,-5,"2",2.5,23,99999999999],)"
                           R"("listTabMixDollGirl":"all"})");
    UserData& userData = *UserData::Instance();
    userData.LoadDataCatalouge();
    EXPECT_EQ(userData.listCatalouge.listTabShowDollGirl, (std::vector<T>{T::SKIN, T::GRADIENT}));
    EXPECT_TRUE(userData.listCatalouge.listTabMixDollGirl.empty());
    EXPECT_TRUE(userData.listCatalouge.listTabShowDollBoy.empty()) << "a missing member is empty";
    EXPECT_EQ(game.Logs().Count("of the remote value list_tab_show names tab"), 3u);
    EXPECT_EQ(game.Logs().Count("is not an integer; skipped"), 3u);
}

TEST_F(CatalogueTabs, MalformedOrUndeclaredValuesGiveEmptyLists) {
    UserData& userData = *UserData::Instance();
    game.Prefs().SetString("list_tab_show", "{\"listTabShowDollGirl\":[1,");
    userData.LoadDataCatalouge();
    EXPECT_TRUE(userData.listCatalouge.listTabShowDollGirl.empty());

    game.Content().WriteText("RemoteConfig/RemoteConfigData.json", R"({"Data":[]})");
    game.Restart();
    UserData& again = *UserData::Instance();
    again.LoadDataCatalouge();
    EXPECT_TRUE(again.listCatalouge.listTabShowDollGirl.empty());
    EXPECT_TRUE(game.Logs().Contains("Fetching Remote Config Data Key list_tab_show not found!"));
}

}  // namespace
