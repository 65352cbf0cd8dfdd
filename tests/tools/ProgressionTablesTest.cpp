/*
 * Checks the task list and the daily rewards. Tasks must stand in type order, each with a name and
 * a goal. For the rewards, readItem checks an entry and returns it as a pair of category and
 * number; the first six cards are gathered in one set and the final outfit in another. The two
 * must not overlap and must hold eight items together.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

TEST(TaskTable, HoldsOneTaskPerTaskTypeInTypeOrder) {
    const nlohmann::json table = LoadTable("Json/Task");
    ExpectMembers(table, {"itemTaskList"}, {}, "Json/Task");
    ASSERT_TRUE(table["itemTaskList"].is_array());
    const nlohmann::json& tasks = table["itemTaskList"];
    ASSERT_EQ(tasks.size(), 7u);  // TAKE_PHOTO ... SAVE_PHOTO
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string where = "itemTaskList[" + std::to_string(i) + "]";
        ExpectMembers(tasks[i], {"taskId", "taskName", "taskMaxProgress"}, {}, where);
        ASSERT_TRUE(tasks[i]["taskId"].is_number_integer() && tasks[i]["taskName"].is_string() &&
                    tasks[i]["taskMaxProgress"].is_number_integer())
            << where;
        // The popup indexes the list by task type.
        EXPECT_EQ(tasks[i]["taskId"].get<int>(), static_cast<int>(i)) << where;
        EXPECT_FALSE(tasks[i]["taskName"].get<std::string>().empty()) << where;
        // A goal of 0 would be met before the player did anything.
        EXPECT_GE(tasks[i]["taskMaxProgress"].get<int>(), 1) << where;
    }
}

TEST(DailyRewardTable, PaysEachHeldBackItemExactlyOnce) {
    const ItemCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const nlohmann::json table = LoadTable("Json/DailyReward");
    ExpectMembers(table, {"listDailyReward", "finalSet"}, {}, "Json/DailyReward");
    ASSERT_TRUE(table["listDailyReward"].is_array() && table["finalSet"].is_array());
    const nlohmann::json& cards = table["listDailyReward"];
    ASSERT_EQ(cards.size(), 7u);

    std::set<std::pair<int, int>> paid;
    // Shared by the cards and the final set; extra names the members an entry has beyond the two
    // that identify the item. It returns a value, so it cannot use the ASSERT macros, which return
    // nothing, and has to report a failure and leave by hand.
    auto readItem = [&](const nlohmann::json& item, const std::string& where,
                        const std::vector<std::string>& extra) -> std::pair<int, int> {
        std::vector<std::string> members = {"itemType", "itemIndex"};
        members.insert(members.end(), extra.begin(), extra.end());
        ExpectMembers(item, members, {}, where);
        if (!item["itemType"].is_string() || !item["itemIndex"].is_number_integer()) {
            ADD_FAILURE() << where << " has no item";
            // A placeholder that lets the caller carry on; the failure is already recorded.
            return {-1, -1};
        }
        const int category = CategoryIndex(item["itemType"].get<std::string>());
        const int number = item["itemIndex"].get<int>();
        // The rewards are looked up among the girl's items only.
        EXPECT_TRUE(catalogue.Has(Doll::Girl, category, number)) << where << " does not exist";
        // Only held-back items may be paid: anything else is free already.
        EXPECT_TRUE(IsDailyRewardItem(category, number)) << where << " is not a daily item";
        return {category, number};
    };
    // The seventh card pictures the final set; the claim itself pays the set.
    for (size_t day = 0; day < cards.size(); ++day) {
        const std::string where = "card " + std::to_string(day);
        const auto item = readItem(cards[day], where, {"rewardDay"});
        ASSERT_TRUE(cards[day]["rewardDay"].is_number_integer()) << where;
        EXPECT_EQ(cards[day]["rewardDay"].get<int>(), static_cast<int>(day)) << where;
        // Days count from 0, so this leaves out the seventh card. It is still checked by readItem,
        // but recording its item as paid would clash with the final set in the overlap check
        // below.
        if (day < 6) {
            EXPECT_TRUE(paid.insert(item).second) << where << " pays an earlier item";
        }
    }
    const nlohmann::json& finalSet = table["finalSet"];
    std::set<std::pair<int, int>> setItems;
    for (size_t i = 0; i < finalSet.size(); ++i) {
        // Gathered in a set, so the order of the entries in the table does not affect the
        // comparison.
        setItems.insert(readItem(finalSet[i], "final set item " + std::to_string(i), {}));
    }
    const std::set<std::pair<int, int>> expectedSet = {{CategoryIndex("CHOKER"), 14},
                                                       {CategoryIndex("OUTFIT"), 14}};
    EXPECT_EQ(setItems, expectedSet);
    for (const auto& item : setItems) {
        EXPECT_FALSE(paid.count(item)) << "paid before the set";
    }
    // Six cards and two outfit items make eight. A repeated card would leave only five entries in
    // paid and a total of seven.
    EXPECT_EQ(paid.size() + setItems.size(), 8u) << "every held-back item is paid once";
}
