/*
 * Checks the battle hint, battle theme and comment tables. Hints and themes are both compared row
 * by row with kScenarios, so the same index means the same scenario in either table. Types and
 * sizes are asserted before values are read from them, while wrong contents are mostly just
 * expected, so one run can report many bad rows.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

namespace {

// The order matters: entry i must match row i of both tables, so a new theme goes into all three
// at the same position.
const std::vector<std::string> kScenarios = {"BEACH", "CAFE",       "CASUAL", "FANTASY", "FUTURE",
                                             "GYM",   "NIGHT_CLUB", "PARK",   "PARTY",   "SCHOOL"};

}  // namespace

TEST(BattleHintTable, HasOneHintPerThemeNamingExistingItems) {
    const ItemCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const nlohmann::json table = LoadTable("Json/HintBattle");
    ExpectMembers(table, {"ListHintBattle"}, {}, "Json/HintBattle");
    ASSERT_TRUE(table["ListHintBattle"].is_array());
    const nlohmann::json& hints = table["ListHintBattle"];
    // Indexed by battle background index, which is the theme's value.
    ASSERT_EQ(hints.size(), kScenarios.size());
    // The size check above keeps kScenarios[i] within range.
    for (size_t i = 0; i < hints.size(); ++i) {
        const std::string where = "hint " + std::to_string(i);
        const nlohmann::json& hint = hints[i];
        ExpectMembers(hint, {"scenario", "textHint", "spriteItem1", "spriteItem2", "spriteItem3"},
                      {"spriteItem4", "spriteItem5", "spriteItem6"}, where);
        EXPECT_EQ(hint.value("scenario", ""), kScenarios[i]) << where;
        ASSERT_TRUE(hint["textHint"].is_string()) << where;
        EXPECT_FALSE(hint["textHint"].get<std::string>().empty()) << where;
        std::set<std::string> items;
        for (int k = 1; k <= 6; ++k) {
            const std::string member = "spriteItem" + std::to_string(k);
            // A hint may name fewer than six items, and operator[] on a const value needs the key
            // to exist, so absent members are passed over first.
            if (!hint.contains(member)) {
                continue;
            }
            ASSERT_TRUE(hint[member].is_string()) << where << " " << member;
            const std::string path = hint[member].get<std::string>();
            // insert reports false for a path already present. The set is new for each hint, so
            // two hints may share an item.
            EXPECT_TRUE(items.insert(path).second) << where << " hints " << path << " twice";
            const auto ref = ParsePreviewPath(path);
            // Asserted because `ref` is dereferenced below; a path that does not parse ends the
            // test.
            ASSERT_TRUE(ref.has_value()) << where << ": " << path << " is not a preview";
            EXPECT_GT(ref->number, 0) << where << ": " << path << " is the empty choice";
            EXPECT_TRUE(catalogue.Has(ref->doll, ref->category, ref->number))
                << where << ": " << path << " does not exist";
            // The reward check is given a category and number but no doll, so it is asked for girl
            // items alone; a boy item with equal numbers is not judged by it.
            if (ref->doll == Doll::Girl) {
                EXPECT_FALSE(IsDailyRewardItem(ref->category, ref->number))
                    << where << ": " << path;
            }
        }
    }
}

TEST(BattleThemeTable, ListsTheThemesInHintOrderWithTheirPictures) {
    const nlohmann::json table = LoadTable("Json/BattleTheme");
    ExpectMembers(table, {"listBattleTheme"}, {}, "Json/BattleTheme");
    ASSERT_TRUE(table["listBattleTheme"].is_array());
    const nlohmann::json& themes = table["listBattleTheme"];
    ASSERT_EQ(themes.size(), kScenarios.size());
    // Shared by all themes and both picture members, so a title may not repeat a background
    // either.
    std::set<std::string> pictures;
    for (size_t i = 0; i < themes.size(); ++i) {
        const std::string where = "theme " + std::to_string(i);
        ExpectMembers(themes[i], {"scenario", "themeName", "spriteBgBattle", "spriteNameBgBattle"},
                      {}, where);
        EXPECT_EQ(themes[i].value("scenario", ""), kScenarios[i]) << where;
        for (const char* member : {"themeName", "spriteBgBattle", "spriteNameBgBattle"}) {
            // get<std::string>() throws on any other type, so this check must come before it and
            // before the second loop.
            ASSERT_TRUE(themes[i][member].is_string()) << where << " " << member;
            EXPECT_FALSE(themes[i][member].get<std::string>().empty()) << where << " " << member;
        }
        for (const char* member : {"spriteBgBattle", "spriteNameBgBattle"}) {
            EXPECT_TRUE(pictures.insert(themes[i][member].get<std::string>()).second)
                << where << " reuses a picture";
        }
    }
}

TEST(CommentTable, HoldsManyShortDistinctComments) {
    const nlohmann::json table = LoadTable("Json/CommentData");
    ExpectMembers(table, {"commentData"}, {}, "Json/CommentData");
    ASSERT_TRUE(table["commentData"].is_array());
    const nlohmann::json& comments = table["commentData"];
    EXPECT_GE(comments.size(), 40u);
    std::set<std::string> seen;
    for (size_t i = 0; i < comments.size(); ++i) {
        ASSERT_TRUE(comments[i].is_string()) << "comment " << i;
        const std::string text = comments[i].get<std::string>();
        EXPECT_FALSE(text.empty()) << "comment " << i;
        // size() counts bytes, not characters: an accented letter in UTF-8 takes two or more of
        // the 28.
        EXPECT_LE(text.size(), 28u) << "comment " << i << " does not fit a comment line: " << text;
        // The comparison is exact, so texts that differ just in case count as distinct.
        EXPECT_TRUE(seen.insert(text).second) << "comment " << i << " repeats " << text;
    }
}
