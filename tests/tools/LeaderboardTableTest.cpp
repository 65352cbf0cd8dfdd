/*
 * Checks the stored leaderboard in two ways: row by row against the rules it must follow, and as a
 * whole against a fresh run of LeaderboardGenerator. Names() and AvatarCount() read the
 * generator's inputs from their own tables, so the stored leaderboard has to agree with those
 * lists as they stand. The last test gives the generator lists at and just below the sizes it
 * needs.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "tests/tools/ContentTables.h"
#include "tools/contentgen/LeaderboardGenerator.h"

using namespace content_tables;
using contentgen::LeaderboardGenerator;

namespace {

std::vector<std::string> Names() {
    std::vector<std::string> names;
    const nlohmann::json table = LoadTable("Json/ListName");
    for (const nlohmann::json& entry : table.value("listName", nlohmann::json::array())) {
        // An entry without a name still takes its place as an empty text, so the positions of
        // later names do not shift.
        names.push_back(entry.value("name", ""));
    }
    return names;
}

int AvatarCount() {
    return static_cast<int>(
        LoadTable("Json/ListAvatar").value("listAvatar", nlohmann::json::array()).size());
}

}  // namespace

TEST(LeaderboardTable, FollowsTheGeneratorRules) {
    const std::vector<std::string> names = Names();
    const int avatars = AvatarCount();
    // The first row reads names[999], so 1000 entries are the least that keeps the index in range.
    ASSERT_GE(names.size(), 1000u);
    ASSERT_GT(avatars, 0);
    const nlohmann::json table = LoadTable("Json/DataLeaderBoard");
    ExpectMembers(table, {"ListData"}, {}, "Json/DataLeaderBoard");
    ASSERT_TRUE(table["ListData"].is_array());
    const nlohmann::json& rows = table["ListData"];
    ASSERT_EQ(rows.size(), 999u);

    // Starting from 0 puts the first row under the same rule as the rest: it must hold 40 to 49
    // hearts. If it holds 45, the second must hold 85 to 94.
    int previousHearts = 0;
    std::set<int> steps, avatarsUsed;
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string where = "ListData[" + std::to_string(k) + "]";
        const nlohmann::json& row = rows[k];
        ExpectMembers(row, {"userRank", "userAvatar", "userName", "numHeart"}, {}, where);
        ASSERT_TRUE(row["userRank"].is_number_integer() && row["userAvatar"].is_number_integer() &&
                    row["userName"].is_string() && row["numHeart"].is_number_integer())
            << where;
        // Rows run from the last rank to the first, and the rank is also the index of the name:
        // row 0 is rank 999 with names[999], row 998 is rank 1 with names[1].
        EXPECT_EQ(row["userRank"].get<int>(), 999 - static_cast<int>(k)) << where;
        EXPECT_EQ(row["userName"].get<std::string>(), names[999 - k]) << where;
        const int avatar = row["userAvatar"].get<int>();
        EXPECT_GE(avatar, 0) << where;
        EXPECT_LT(avatar, avatars) << where;
        avatarsUsed.insert(avatar);
        const int step = row["numHeart"].get<int>() - previousHearts;
        EXPECT_GE(step, 40) << where;
        EXPECT_LE(step, 49) << where;
        steps.insert(step);
        previousHearts = row["numHeart"].get<int>();
    }
    // With 999 draws every value of both ranges turns up; a missing end is an off-by-one.
    EXPECT_EQ(steps.size(), 10u);
    EXPECT_EQ(avatarsUsed.size(), static_cast<size_t>(avatars));
}

TEST(LeaderboardTable, IsTheFixedSeedTableOfTheShippedLists) {
    const std::vector<std::string> names = Names();
    const int avatars = AvatarCount();
    ASSERT_GE(names.size(), 1000u);
    // Parsed keeping member order: the rows list their members as the generator declares them.
    const std::string text = LoadTableText("Json/DataLeaderBoard");
    ASSERT_FALSE(text.empty());
    const auto fromBuild = nlohmann::ordered_json::parse(text);
    // No seed is passed, so the generator's default seed must reproduce the stored table.
    const auto again = LeaderboardGenerator::ToJson(LeaderboardGenerator::Generate(names, avatars));
    EXPECT_EQ(again, fromBuild);
    // Shows that the seed matters: a generator that ignored it would pass the comparison above but
    // fail here.
    const auto otherSeed = LeaderboardGenerator::ToJson(
        LeaderboardGenerator::Generate(names, avatars, LeaderboardGenerator::kSeed + 1));
    EXPECT_NE(otherSeed, fromBuild);
}

TEST(LeaderboardTable, GeneratorRefusesListsTooShortForTheTable) {
    // One name short, since rank 999 needs index 999.
    const std::vector<std::string> tooFew(999, "Name");
    EXPECT_THROW(LeaderboardGenerator::Generate(tooFew, 4), std::invalid_argument);
    const std::vector<std::string> enough(1000, "Name");
    EXPECT_THROW(LeaderboardGenerator::Generate(enough, 0), std::invalid_argument);
    // Exactly 1000 names and a single avatar are the smallest lists accepted.
    EXPECT_EQ(LeaderboardGenerator::Generate(enough, 1).size(), 999u);
}
