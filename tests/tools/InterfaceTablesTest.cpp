/*
 * Checks three small content tables: the filter colours, the avatar list and the marks for new
 * items. Each test loads its table by resource name, has ExpectMembers check the member names and
 * then walks the entries. The new item test also looks up each id in an ItemCatalogue, which must
 * have loaded first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

TEST(FilterColourTable, HoldsOneColourPerFilterInFilterOrder) {
    const nlohmann::json table = LoadTable("Json/ListColorFilter");
    ExpectMembers(table, {"ListColorFilter"}, {}, "Json/ListColorFilter");
    ASSERT_TRUE(table["ListColorFilter"].is_array());
    const nlohmann::json& colours = table["ListColorFilter"];
    const std::vector<std::string> filters = {"None", "Green", "Yellow", "Purple", "Red"};
    // Stops on a different size, because the loop uses the colour's position to index the filter
    // names.
    ASSERT_EQ(colours.size(), filters.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string where = "colour " + std::to_string(i);
        ExpectMembers(colours[i], {"filterColor", "color"}, {}, where);
        // A missing member reads as an empty text here, so it shows up as a mismatch instead of an
        // exception.
        EXPECT_EQ(colours[i].value("filterColor", ""), filters[i]) << where;
        const std::string hex = colours[i].value("color", "");
        // Two digits per channel with alpha last, so "ff000080" is red at about half opacity. The
        // length needs its own check, since all_of below accepts an empty text.
        EXPECT_EQ(hex.size(), 8u) << where << ": rrggbbaa";
        EXPECT_TRUE(
            std::all_of(hex.begin(), hex.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
            << where << ": " << hex;
    }
}

TEST(AvatarTable, ListsDistinctPictures) {
    const nlohmann::json table = LoadTable("Json/ListAvatar");
    ExpectMembers(table, {"listAvatar"}, {}, "Json/ListAvatar");
    ASSERT_TRUE(table["listAvatar"].is_array());
    // The opponent never draws the last avatar, so one picture alone would leave it none.
    EXPECT_GE(table["listAvatar"].size(), 3u);
    std::set<std::string> seen;
    for (const nlohmann::json& avatar : table["listAvatar"]) {
        ASSERT_TRUE(avatar.is_string());
        EXPECT_FALSE(avatar.get<std::string>().empty());
        EXPECT_TRUE(seen.insert(avatar.get<std::string>()).second) << avatar;
    }
}

TEST(NewItemTable, MarksExistingItemsOncePerCategory) {
    const ItemCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const nlohmann::json table = LoadTable("Json/ItemNew");
    ExpectMembers(table, {"listItemGirlNew", "listItemBoyNew"}, {}, "Json/ItemNew");
    for (Doll doll : {Doll::Girl, Doll::Boy}) {
        // Builds "listItemGirlNew" or "listItemBoyNew", the two members checked above.
        const std::string member = std::string("listItem") + DollWord(doll) + "New";
        ASSERT_TRUE(table[member].is_array()) << member;
        EXPECT_FALSE(table[member].empty()) << member;
        // Starts afresh for each doll, so both dolls may mark the same category.
        std::set<int> categories;
        for (const nlohmann::json& config : table[member]) {
            ExpectMembers(config, {"itemType", "listItemId"}, {}, member);
            const int category = CategoryIndex(config.value("itemType", ""));
            // Stops on a negative index before it is used as a category in the lookups below.
            ASSERT_GE(category, 0) << member << ": " << config["itemType"];
            // Only the first entry of a category is read; a second would be ignored.
            EXPECT_TRUE(categories.insert(category).second) << member << " repeats " << category;
            ASSERT_TRUE(config["listItemId"].is_array()) << member;
            for (const nlohmann::json& id : config["listItemId"]) {
                ASSERT_TRUE(id.is_number_integer()) << member;
                EXPECT_GT(id.get<int>(), 0) << member << ": the empty choice is never new";
                EXPECT_TRUE(catalogue.Has(doll, category, id.get<int>()))
                    << member << " category " << category << " item " << id;
                // IsDailyRewardItem takes no doll, and the daily rewards are the girl's items, so
                // a boy's item with the same category and number must not be held against it.
                if (doll == Doll::Girl) {
                    EXPECT_FALSE(IsDailyRewardItem(category, id.get<int>()));
                }
            }
        }
    }
}
