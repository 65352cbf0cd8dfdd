/*
 * Validates the cosplay targets in two places, the fixed table and the JSON text kept as a remote
 * config default, and requires both to hold the same data. One shared check walks the targets,
 * builds the list of categories each one compares, and looks its item up in the catalogue of the
 * target's doll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

namespace {

// Every target compares these categories; its bonus categories come on top.
const std::vector<std::string> kComparedByEveryTarget = {"EYE",       "EYEBROW", "FRONT_HAIR",
                                                         "BACK_HAIR", "MOUTH",   "OUTFIT"};

// Checks one cosplay table, wherever it comes from (the fixed table or a remote default).
void ExpectValidCosplayTable(const nlohmann::json& table, const std::string& where) {
    const ItemCatalogue catalogue;
    // A failed ASSERT leaves only this function, so the calling test still runs its remaining
    // lines.
    ASSERT_TRUE(catalogue.Loaded());
    ExpectMembers(table, {"listItemCosplay"}, {}, where);
    ASSERT_TRUE(table["listItemCosplay"].is_array()) << where;
    const nlohmann::json& targets = table["listItemCosplay"];
    EXPECT_GE(targets.size(), 6u) << where;

    bool anyFree = false;
    std::set<std::pair<int, int>> seenTargets;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::string at = where + " target " + std::to_string(i);
        const nlohmann::json& target = targets[i];
        ExpectMembers(target, {"cosplayId", "numWatchAds", "numDiamond", "dollType", "bonusItem"},
                      {}, at);
        ASSERT_TRUE(target["cosplayId"].is_number_integer() &&
                    target["numWatchAds"].is_number_integer() &&
                    target["numDiamond"].is_number_integer() &&
                    target["dollType"].is_number_integer() && target["bonusItem"].is_array())
            << at;
        const int id = target["cosplayId"].get<int>();
        const int dollType = target["dollType"].get<int>();
        ASSERT_TRUE(dollType == 0 || dollType == 1) << at;
        const Doll doll = dollType == 0 ? Doll::Girl : Doll::Boy;
        EXPECT_GE(target["numWatchAds"].get<int>(), 0) << at;
        EXPECT_GE(target["numDiamond"].get<int>(), 0) << at;
        anyFree = anyFree ||
                  (target["numWatchAds"].get<int>() == 0 && target["numDiamond"].get<int>() == 0);
        // The key is doll and id together, so the girl and the boy may each have a target with the
        // same id.
        EXPECT_TRUE(seenTargets.insert({dollType, id}).second) << at << " repeats a target";

        std::vector<int> compared;
        compared.reserve(kComparedByEveryTarget.size() + target["bonusItem"].size());
        // The common categories go in first, so that a bonus repeating one of them is caught by
        // the count below.
        for (const std::string& name : kComparedByEveryTarget) {
            compared.push_back(CategoryIndex(name));
        }
        for (const nlohmann::json& bonus : target["bonusItem"]) {
            ASSERT_TRUE(bonus.is_number_integer()) << at;
            // Counted from 1; only the doll's own categories can be compared.
            const int category = bonus.get<int>() - 1;
            // A bonus of 8 becomes index 7, CHEEKS, and 19 becomes 18, WINGS, the last one
            // allowed; 20 would become 19, SCENERY, and fail.
            EXPECT_GE(category, 0) << at;
            EXPECT_LT(category, 19) << at;
            // Counted before the push, so a bonus is compared with the common categories and all
            // earlier bonuses. A bonus of 11 becomes 10, OUTFIT, which is already there.
            EXPECT_EQ(std::count(compared.begin(), compared.end(), category), 0)
                << at << " compares category " << category << " twice";
            compared.push_back(category);
        }
        // The target wears item `cosplayId` in every compared category: each must exist, and
        // none may be waiting in the daily reward calendar, or the target cannot be reached.
        for (int category : compared) {
            EXPECT_TRUE(catalogue.Has(doll, category, id))
                << at << ": no item " << id << " in category " << category;
            // The reward items belong to the girl, so a boy's target may use the same numbers.
            if (doll == Doll::Girl) {
                EXPECT_FALSE(IsDailyRewardItem(category, id)) << at << " category " << category;
            }
        }
        // The catalogue check alone would let 0 through in categories whose range starts at 0.
        EXPECT_GT(id, 0) << at << ": item 00 is the empty choice";
    }
    EXPECT_TRUE(anyFree) << where << " has no target open from the start";
}

// The default value is itself JSON held in a string, so it needs a second parse. The first entry
// with the key wins. An entry without a default parses as null, which the table check then rejects
// as not being an object.
nlohmann::json RemoteDefault(const std::string& key) {
    const nlohmann::json declarations = LoadTable("RemoteConfig/RemoteConfigData");
    for (const nlohmann::json& entry : declarations.value("Data", nlohmann::json::array())) {
        if (entry.value("VariableName", "") == key) {
            return nlohmann::json::parse(entry.value("DefaultValue", "null"));
        }
    }
    ADD_FAILURE() << key << " is not declared";
    return nullptr;
}

}  // namespace

TEST(CosplayTable, FixedTableTargetsExistingItems) {
    ExpectValidCosplayTable(LoadTable("Json/FixedConfigItemCosplay"),
                            "Json/FixedConfigItemCosplay");
}

TEST(CosplayTable, RemoteDefaultIsTheFixedTable) {
    const nlohmann::json remote = RemoteDefault("list_item_cosplay");
    ExpectValidCosplayTable(remote, "list_item_cosplay");
    // Compares parsed values: spacing and member order do not matter, but the order of the targets
    // does.
    EXPECT_EQ(remote, LoadTable("Json/FixedConfigItemCosplay"));
}
