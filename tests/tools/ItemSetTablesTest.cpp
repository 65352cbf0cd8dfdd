/*
 * Checks the tables of ready-made outfits with one parameterised test that runs once for each
 * doll. Each set's item text is parsed into pairs of category and number, which are checked
 * against the catalogue and against the categories a set has to dress. After the sets, the ids
 * used by the home screen are checked against the table size.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

namespace {

struct ItemSetCase {
    const char* resource;
    Doll doll;
    // A lower bound, so a table may grow without a change here.
    size_t minimumSets;
    std::vector<int> homeIds;  // the ids the home screen draws from
};

// GoogleTest finds this through the parameter's namespace and prints the resource name in place of
// the raw bytes of the struct.
void PrintTo(const ItemSetCase& param, std::ostream* out) {
    *out << param.resource;
}

class ItemSetTable : public testing::TestWithParam<ItemSetCase> {};

// Every set dresses these categories itself instead of leaving them to the doll's defaults.
const std::vector<std::string> kWornByEverySet = {"SKIN",      "EYE",   "EYEBROW", "FRONT_HAIR",
                                                  "BACK_HAIR", "MOUTH", "OUTFIT"};

}  // namespace

TEST_P(ItemSetTable, EverySetIsAWellFormedOutfitOfExistingItems) {
    const ItemSetCase& param = GetParam();
    const ItemCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const nlohmann::json table = LoadTable(param.resource);
    ASSERT_TRUE(table.is_array());
    EXPECT_GE(table.size(), param.minimumSets);

    std::set<std::string> distinct;
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string where = std::string(param.resource) + "[" + std::to_string(i) + "]";
        const nlohmann::json& set = table[i];
        ExpectMembers(set, {"Id", "StrArrItem"}, {}, where);
        ASSERT_TRUE(set["Id"].is_number_integer()) << where;
        // The doll composer looks sets up by id, the home list names positions: keep them equal.
        EXPECT_EQ(set["Id"].get<int>(), static_cast<int>(i)) << where;
        ASSERT_TRUE(set["StrArrItem"].is_string()) << where;
        const std::string text = set["StrArrItem"].get<std::string>();
        // Compares the whole text, so two sets are repeats when their item strings are identical.
        EXPECT_TRUE(distinct.insert(text).second) << where << " repeats an earlier set";

        const auto pairs = ParseItemPairs(text);
        // Guards the dereference in the loop: a text that cannot be parsed gives no pairs.
        ASSERT_TRUE(pairs.has_value()) << where << ": " << text;
        std::set<int> categories;
        for (const auto& [category, number] : *pairs) {
            EXPECT_TRUE(categories.insert(category).second)
                << where << " dresses category " << category << " twice";
            // Category 18 is the last one a set may dress; from 19 on the test treats a category
            // as a background.
            EXPECT_LT(category, 19) << where << " sets a background";
            EXPECT_TRUE(catalogue.Has(param.doll, category, number))
                << where << ": no item " << number << " in category " << category;
            if (param.doll == Doll::Girl) {
                EXPECT_FALSE(IsDailyRewardItem(category, number))
                    << where << " hands out daily reward item " << category << "-" << number;
            }
        }
        for (const std::string& name : kWornByEverySet) {
            // The names are turned into indices because the parsed pairs carry category numbers.
            EXPECT_TRUE(categories.count(CategoryIndex(name))) << where << " leaves out " << name;
        }
    }
    for (int id : param.homeIds) {
        // Ids are positions counted from 0, so a table of 35 sets satisfies id 34 but not 35. The
        // cast turns a negative id into a huge number, which fails too.
        EXPECT_LT(static_cast<size_t>(id), table.size()) << "home set " << id << " is missing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothDolls, ItemSetTable,
    testing::Values(ItemSetCase{"Json/ItemSetConfigGirl", Doll::Girl, 35, {32, 33, 34}},
                    ItemSetCase{"Json/ItemSetConfigBoy", Doll::Boy, 21, {19, 20}}),
    [](const testing::TestParamInfo<ItemSetCase>& info) {
        // Becomes the last part of the test name, so it has to differ between the cases.
        return std::string(DollWord(info.param.doll));
    });
