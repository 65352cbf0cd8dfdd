#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

namespace {

size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace

TEST(NameList, HoldsAThousandDistinctShortNicknames) {
    const nlohmann::json table = LoadTable("Json/ListName");
    ExpectMembers(table, {"listName"}, {}, "Json/ListName");
    ASSERT_TRUE(table["listName"].is_array());
    const nlohmann::json& names = table["listName"];
    // The leaderboard takes entries 1 to 999; entry 0 only ever appears as an opponent.
    EXPECT_GE(names.size(), 1000u);

    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string where = "listName[" + std::to_string(i) + "]";
        ExpectMembers(names[i], {"name"}, {}, where);
        ASSERT_TRUE(names[i]["name"].is_string()) << where;
        const std::string name = names[i]["name"].get<std::string>();
        EXPECT_FALSE(name.empty()) << where;
        EXPECT_LE(CodePoints(name), 14u) << where << " is too long for a leaderboard row: " << name;
        EXPECT_EQ(name.find_first_of(" \t\n"), std::string::npos) << where << ": " << name;
        // Names that differ only in case would look like the same player.
        EXPECT_TRUE(seen.insert(Lower(name)).second) << where << " repeats " << name;
        // A generated player named like the default player name would be taken for the player.
        EXPECT_NE(Lower(name), "player") << where;
    }
}
