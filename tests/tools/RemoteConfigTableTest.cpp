/*
 * Checks the remote config defaults that ship with the content: which keys are declared, whether
 * each default suits its type, and whether the tab and lock lists inside two JSON defaults make
 * sense. Declarations turns the table into a map by key, and JsonDefault parses one default out of
 * that map. The first test covers the table as a whole, and the other two look inside
 * list_tab_show and list_item_lock. The helpers record failures and carry on, so a broken table is
 * reported by them as well as by the test that asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "tests/tools/ContentTables.h"

using namespace content_tables;

namespace {

// The default is kept as text whatever the type says. For a JSON key it is a document inside a
// string, which needs a second parse.
struct Declared {
    std::string type;
    std::string defaultValue;
};

std::map<std::string, Declared> Declarations() {
    std::map<std::string, Declared> out;
    const nlohmann::json table = LoadTable("RemoteConfig/RemoteConfigData");
    ExpectMembers(table, {"Data"}, {}, "RemoteConfig/RemoteConfigData");
    // A table that did not load is null and ends here with an empty map. The first test then stops
    // at its first expected key, and JsonDefault gives null.
    if (!table.is_object() || !table["Data"].is_array()) {
        return out;
    }
    for (size_t i = 0; i < table["Data"].size(); ++i) {
        const nlohmann::json& entry = table["Data"][i];
        const std::string where = "Data[" + std::to_string(i) + "]";
        ExpectMembers(entry, {"VariableName", "Type", "DefaultValue"}, {}, where);
        // An entry with a member that is not text is reported and left out, so the remaining
        // entries are still checked.
        if (!entry["VariableName"].is_string() || !entry["Type"].is_string() ||
            !entry["DefaultValue"].is_string()) {
            ADD_FAILURE() << where << " members must be texts";
            continue;
        }
        const std::string key = entry["VariableName"].get<std::string>();
        // A read takes the first declaration, so a second one would silently do nothing.
        EXPECT_FALSE(out.count(key)) << key << " is declared twice";
        // emplace leaves an existing key alone, so after a duplicate the map still holds the first
        // declaration, the one a read would take.
        out.emplace(key, Declared{entry["Type"].get<std::string>(),
                                  entry["DefaultValue"].get<std::string>()});
    }
    return out;
}

// Gives null both for an undeclared key and for a default that does not parse. Only the second is
// reported here; callers pass the result to ExpectMembers, which fails on anything but an object.
nlohmann::json JsonDefault(const std::string& key) {
    const auto declarations = Declarations();
    const auto it = declarations.find(key);
    if (it == declarations.end()) {
        return nullptr;
    }
    // Catching the parse error lets the failure name the key, where an escaping exception would
    // not.
    try {
        return nlohmann::json::parse(it->second.defaultValue);
    } catch (const nlohmann::json::parse_error& e) {
        ADD_FAILURE() << key << " default is not JSON: " << e.what();
        return nullptr;
    }
}

bool IsDecimalInteger(const std::string& text) {
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // The size test is needed because all_of is true for an empty range: without it "" and "-"
    // would pass. "-5" and "007" are accepted, "+5" and "1.5" are not.
    return text.size() > start && std::all_of(text.begin() + static_cast<long>(start), text.end(),
                                              [](unsigned char ch) { return std::isdigit(ch); });
}

}  // namespace

TEST(RemoteConfigTable, DeclaresEveryKeyWithItsTypeAndAReadableDefault) {
    // The list is compared in both directions: the first loop finds missing keys and wrong types,
    // the second finds keys that are not listed here. Adding a key to the table therefore means
    // adding it here too.
    const std::map<std::string, std::string> expected = {
        {"tutorial_mode", "NUMBER"},
        {"ui_theme_christmas", "BOOLEAN"},
        {"rating_popup", "BOOLEAN"},
        {"show_button_battle_leaderboard", "BOOLEAN"},
        {"list_tab_show", "JSON"},
        {"list_item_lock", "JSON"},
        {"list_item_cosplay", "JSON"},
        {"hien_qc", "BOOLEAN"},
        {"draw_theme", "NUMBER"},
        {"show_open_ads", "BOOLEAN"},
        {"show_open_ads_first_open", "BOOLEAN"},
    };
    const auto declarations = Declarations();
    for (const auto& [key, type] : expected) {
        const auto it = declarations.find(key);
        // This must stop the test, because the next line reads through the iterator.
        ASSERT_NE(it, declarations.end()) << key << " is not declared";
        EXPECT_EQ(it->second.type, type) << key;
    }
    for (const auto& [key, declared] : declarations) {
        EXPECT_TRUE(expected.count(key)) << "unexpected key " << key;
        const std::string& value = declared.defaultValue;
        if (declared.type == "NUMBER") {
            EXPECT_TRUE(IsDecimalInteger(value)) << key << ": " << value;
        } else if (declared.type == "BOOLEAN") {
            // Anything but "true" reads as false; spell false out so the intent is visible.
            EXPECT_TRUE(value == "true" || value == "false") << key << ": " << value;
        } else if (declared.type == "JSON") {
            EXPECT_TRUE(nlohmann::json::accept(value)) << key << " default is not JSON";
        } else {
            // Any type other than the three above lands here, and only STRING passes. A STRING
            // default has no format to check.
            EXPECT_EQ(declared.type, "STRING") << key << " has an unknown type";
        }
    }
}

TEST(RemoteConfigTable, TabListsHoldEachCategoryOnceAndMixOnlyShownTabs) {
    const nlohmann::json tabs = JsonDefault("list_tab_show");
    ExpectMembers(
        tabs,
        {"listTabShowDollGirl", "listTabMixDollGirl", "listTabShowDollBoy", "listTabMixDollBoy"},
        {}, "list_tab_show");
    for (const char* doll : {"Girl", "Boy"}) {
        const nlohmann::json& show = tabs["listTabShowDoll" + std::string(doll)];
        const nlohmann::json& mix = tabs["listTabMixDoll" + std::string(doll)];
        ASSERT_TRUE(show.is_array() && mix.is_array()) << doll;
        // Three checks together prove the list is complete: values from 1 to 23, no repeats, and
        // 23 of them. The count alone would accept a list with 24 in place of 23.
        std::set<int> shown;
        for (const nlohmann::json& tab : show) {
            ASSERT_TRUE(tab.is_number_integer()) << doll;
            EXPECT_GE(tab.get<int>(), 1) << doll;  // counted from 1
            EXPECT_LE(tab.get<int>(), 23) << doll;
            EXPECT_TRUE(shown.insert(tab.get<int>()).second)
                << doll << " shows tab " << tab << " twice";
        }
        // Every category of the doll has a tab; a missing one could never be changed.
        EXPECT_EQ(shown.size(), 23u) << doll;
        // The mix list may hold fewer tabs than the shown list and in any order, but it needs at
        // least one, without repeats, and each must also be shown.
        std::set<int> mixed;
        for (const nlohmann::json& tab : mix) {
            ASSERT_TRUE(tab.is_number_integer()) << doll;
            EXPECT_TRUE(shown.count(tab.get<int>())) << doll << " mixes hidden tab " << tab;
            EXPECT_TRUE(mixed.insert(tab.get<int>()).second) << doll;
        }
        EXPECT_FALSE(mixed.empty()) << doll;
    }
}

TEST(RemoteConfigTable, LockListsNameExistingItemsOfTheRightDoll) {
    const ItemCatalogue catalogue;
    // Stopping here gives one clear failure when the catalogue did not load, before any item
    // number is looked up in it.
    ASSERT_TRUE(catalogue.Loaded());
    const nlohmann::json lock = JsonDefault("list_item_lock");
    ExpectMembers(
        lock, {"lockAdsDollGirl", "lockDiamondDollGirl", "lockAdsDollBoy", "lockDiamondDollBoy"},
        {}, "list_item_lock");
    for (Doll doll : {Doll::Girl, Doll::Boy}) {
        const std::string word = DollWord(doll);
        const nlohmann::json& ads = lock["lockAdsDoll" + word];
        const nlohmann::json& diamond = lock["lockDiamondDoll" + word];
        ASSERT_TRUE(ads.is_array() && diamond.is_array()) << word;
        // Both sizes are settled before the loop below, since indexing a const JSON array past its
        // end is undefined.
        ASSERT_EQ(ads.size(), 23u) << word << ": one list per category";
        ASSERT_EQ(diamond.size(), 23u) << word << ": one list per category";
        // Categories are list positions and run from 0 to 22, unlike the tab numbers in the test
        // above, which run from 1 to 23.
        for (int category = 0; category < 23; ++category) {
            // One set serves both lists of a category, so item 5 under both ads and diamonds fails
            // at the second list. It starts empty for each category, because the same number in
            // another category is a different item.
            std::set<int> seen;
            for (const nlohmann::json* list : {&ads[category], &diamond[category]}) {
                ASSERT_TRUE(list->is_array()) << word << " category " << category;
                for (const nlohmann::json& number : *list) {
                    // The type is checked before get, which would cut 5.5 down to 5 and throw on a
                    // text.
                    ASSERT_TRUE(number.is_number_integer()) << word << " category " << category;
                    const int n = number.get<int>();
                    const std::string at = word + " category " + std::to_string(category) +
                                           " item " + std::to_string(n);
                    EXPECT_TRUE(catalogue.Has(doll, category, n)) << at << " does not exist";
                    EXPECT_NE(n, 0) << at << ": the empty choice is always free";
                    // One lock per item: a video item listed for diamonds too would never be.
                    EXPECT_TRUE(seen.insert(n).second) << at << " is locked twice";
                    // IsDailyRewardItem takes no doll and knows only the girl's items, so a boy's
                    // item with the same category and number must not be tested against it.
                    if (doll == Doll::Girl) {
                        EXPECT_FALSE(IsDailyRewardItem(category, n)) << at;
                    }
                }
            }
        }
    }
}
