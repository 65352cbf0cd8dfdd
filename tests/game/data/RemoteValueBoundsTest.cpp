/*
 * Tests the limits on remote configuration values at the two points where they enter the game. A
 * fetched value passes through StoreFetchedValue, which refuses it before it reaches the
 * preferences. A value already in the preferences is checked again when user data loads, so these
 * tests write it there directly to get past the first check. The limits seen here are 64 levels of
 * nesting, 65536 characters of text, 200 cosplay targets and 99 items per lock list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/CloudServiceManager.h"
#include "tests/game/data/GameDataRun.h"

using QuillmereSDK::CloudServiceManager;
using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

// Builds that many arrays inside one another; Nested(2) is "[[]]".
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Builds a valid table with ids counting up from 0. An entry takes a little under 80 characters,
// so the number of entries decides which limit a test meets: 300 stay well below 65536 characters,
// 2000 go far beyond.
std::string CosplayTable(size_t entries) {
    std::string text = R"({"listItemCosplay":[)";
    for (size_t i = 0; i < entries; ++i) {
        text += (i ? "," : "") + std::string(R"({"cosplayId":)") + std::to_string(i) +
                R"(,"numWatchAds":1,"numDiamond":0,"dollType":0,"bonusItem":[18]})";
    }
    return text + "]}";
}

class RemoteValueBounds : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        game.Start();
    }
    // Returns whether the value was accepted. The key must be one the manager has an entry for,
    // because the result of the lookup is dereferenced.
    bool Store(const char* key, const nlohmann::json& value) {
        return CloudServiceManager::StoreFetchedValue(
            *CloudServiceManager::Instance()->GetRemoteConfigData(key), value);
    }
    GameWorld game;
};

TEST_F(RemoteValueBounds, ADeeplyNestedFetchedValueIsRefusedWithOneLine) {
    for (const char* key : {"list_tab_show", "list_item_lock", "list_item_cosplay"}) {
        SCOPED_TRACE(key);
        const std::string deep = "{\"a\":" + Nested(100000) + "}";
        const nlohmann::json parsed = nlohmann::json::parse(deep);  // the parser does not recurse
        // Clearing for each key lets the count below be exactly two: one refusal for the parsed
        // value and one for the text.
        game.Logs().Clear();
        EXPECT_FALSE(Store(key, parsed));
        EXPECT_FALSE(Store(key, deep)) << "the same as a text";
        EXPECT_EQ(game.Logs().Count("nests deeper than 64 levels"), 2u);
        EXPECT_FALSE(game.Prefs().HasKey(key)) << "the built-in default stays";
    }
    // 60 arrays inside one object make 61 levels, which is still within the limit.
    EXPECT_TRUE(Store("list_tab_show", nlohmann::json::parse("{\"a\":" + Nested(60) + "}")));
}

TEST_F(RemoteValueBounds, ADeeplyNestedStoredValueReadsAsEmptyAndTheStartGoesOn) {
    // Stored by a build that did not check what it stored.
    for (const char* key : {"list_tab_show", "list_item_lock", "list_item_cosplay"}) {
        // 20000 levels take about 40000 characters, below the size limit, so it is the depth check
        // that has to catch this value.
        game.Prefs().SetString(key, "{\"listTabShowDollGirl\":" + Nested(20000) + "}");
    }
    UserData& userData = game_data_run::BootAndLoad(game);
    EXPECT_TRUE(userData.listCatalouge.listTabShowDollGirl.empty());
    // Zero and not 12: a value that nests too deep reads as empty, while one that is too long is
    // replaced by the built-in table, as a later test shows.
    EXPECT_EQ(userData.cosplayData.GetDataCount(), 0);
    EXPECT_EQ(game.Logs().Count("nests deeper than 64 levels; it is read as empty"), 3u);
    EXPECT_TRUE(game.Logs().Contains("LoadDataCosplay done"));
}

TEST_F(RemoteValueBounds, AFetchedValueLargerThanTheGameReadsIsRefused) {
    const std::string huge = CosplayTable(5000);
    ASSERT_GT(huge.size(), 64u * 1024);
    // Refused in both forms, as a text and as a parsed value, hence the two log lines expected
    // below.
    EXPECT_FALSE(Store("list_item_cosplay", huge));
    EXPECT_FALSE(Store("list_item_cosplay", nlohmann::json::parse(huge)));
    EXPECT_EQ(game.Logs().Count("more than the 65536 the game reads"), 2u);
    EXPECT_FALSE(game.Prefs().HasKey("list_item_cosplay"));
    EXPECT_TRUE(Store("list_item_cosplay", CosplayTable(3)));
}

TEST_F(RemoteValueBounds, AHugeStoredCosplayTableIsNotReadAndTheDefaultStandsIn) {
    game.Prefs().SetString("list_item_cosplay", CosplayTable(2000));
    UserData& userData = game_data_run::BootAndLoad(game);
    EXPECT_EQ(userData.cosplayData.GetDataCount(), 12) << "the built-in table's targets";
    EXPECT_TRUE(game.Logs().Contains("the built-in default is used"));
}

TEST_F(RemoteValueBounds, ALongCosplayTableIsCutAndTheFileWrittenOnce) {
    game.Prefs().SetString("list_item_cosplay", CosplayTable(300));
    // The load steps are run one by one here so that the write counter can be read just before
    // LoadDataCosplay and the difference covers that step alone.
    UserData& userData = game_data_run::Boot(game);
    userData.LoadDataCatalouge();
    userData.CheckData();
    const int before = game.Saves().WritesDone();
    userData.LoadDataCosplay();
    EXPECT_EQ(userData.cosplayData.GetDataCount(), 200);
    EXPECT_TRUE(game.Logs().Contains("has 300 cosplay targets; those after the 200th are ignored"));
    EXPECT_EQ(game.Saves().WritesDone() - before, 1) << "one write for the whole merge";

    // The next start changes nothing, so it writes nothing.
    game.Restart();
    UserData& again = game_data_run::Boot(game);
    again.LoadDataCatalouge();
    again.CheckData();
    const int beforeAgain = game.Saves().WritesDone();
    again.LoadDataCosplay();
    EXPECT_EQ(again.cosplayData.GetDataCount(), 200);
    EXPECT_EQ(game.Saves().WritesDone(), beforeAgain);
}

TEST_F(RemoteValueBounds, LockListsAreCutToTheItemsACategoryCanHave) {
    std::string many = "[";
    for (int i = 0; i < 5000; ++i) {
        // The numbers run from 1 to 99 and then start over, so the first 99 are all different. The
        // whole list is about 14500 characters, which keeps it clear of the size limit and leaves
        // the cut to the item count.
        many += (i ? "," : "") + std::to_string(i % 99 + 1);
    }
    many += "]";
    game.Prefs().SetString("list_item_lock", "{\"lockAdsDollGirl\":[" + many + "]}");
    UserData& userData = game_data_run::BootAndLoad(game);
    // The outer list has one entry per category. Just one is given, and its inner list is the one
    // that is cut.
    ASSERT_EQ(userData.LockAdsDollGirl().size(), 1u);
    EXPECT_EQ(userData.LockAdsDollGirl()[0].size(), 99u);
    EXPECT_TRUE(game.Logs().Contains("lists 5000 items; those after the 99th are ignored"));
}

}  // namespace
