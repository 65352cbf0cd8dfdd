/*
 * Reads JSON tables from the content folder and turns the short text forms used in them, item
 * pairs and preview paths, into category indexes and item numbers. A category index is a position
 * in the category lists, so catalogue ranges, reward items and parsed previews can be compared
 * directly. Trouble with a table is recorded as a test failure where it is read and then comes
 * back as an empty or null value. Malformed pairs and paths come back as nullopt without a
 * failure, which leaves the verdict to the caller.
 */
#include "tests/tools/ContentTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace content_tables {

const std::vector<std::string>& CategoryNames() {
    static const std::vector<std::string> names = {
        "SKIN",   "EYE",     "EYEBROW",   "FRONT_HAIR", "BACK_HAIR", "NOSE",
        "MOUTH",  "CHEEKS",  "LEFT_HAND", "RIGHT_HAND", "OUTFIT",    "NECKLACE",
        "CHOKER", "MASK",    "EARRING",   "BLINDFOLD",  "GLASSES",   "HEADDRESS",
        "WINGS",  "SCENERY", "PLAIN",     "PATTERN",    "GRADIENT"};
    return names;
}

// Runs parallel to CategoryNames: "EYEBROW" and "Eyebrow" are both at 2. ParsePreviewPath returns
// positions in this list as categories, so a change to the order of one list alone would give
// previews the wrong category.
const std::vector<std::string>& CategoryFolders() {
    static const std::vector<std::string> folders = {
        "Skin",   "Eye",     "Eyebrow",  "FrontHair", "BackHair", "Nose",
        "Mouth",  "Cheeks",  "LeftHand", "RightHand", "Outfit",   "Necklace",
        "Choker", "Mask",    "Earring",  "Blindfold", "Glasses",  "Headdress",
        "Wings",  "Scenery", "Plain",    "Pattern",   "Gradient"};
    return folders;
}

int CategoryIndex(const std::string& name) {
    const auto& names = CategoryNames();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

const char* DollWord(Doll doll) {
    return doll == Doll::Girl ? "Girl" : "Boy";
}

std::string LoadTableText(const std::string& resourcePath) {
    const std::string file = std::string(SWEET_CONTENT_DIR) + "/" + resourcePath + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing table " << file;
        return "";
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json LoadTable(const std::string& resourcePath) {
    const std::string text = LoadTableText(resourcePath);
    // LoadTableText has already reported a missing file, so parsing "" here would only add a
    // second failure.
    if (text.empty()) {
        return nullptr;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        ADD_FAILURE() << resourcePath << " is not valid JSON: " << e.what();
        return nullptr;
    }
}

ItemCatalogue::ItemCatalogue() {
    const nlohmann::json table = LoadTable("Catalogue");
    // Leaves both range lists empty and _loaded false, so Has answers false for everything.
    if (!table.is_object()) {
        return;
    }
    for (Doll doll : {Doll::Girl, Doll::Boy}) {
        const nlohmann::json& ranges = table.value(DollWord(doll), nlohmann::json::object());
        auto& out = _ranges[static_cast<int>(doll)];
        // Ranges are appended in category order, which makes the position in the vector the
        // category index. A bad range therefore ends the constructor: skipping it would shift
        // every later category down by one.
        for (const std::string& name : CategoryNames()) {
            const nlohmann::json range = ranges.value(name, nlohmann::json());
            if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() ||
                !range[1].is_number_integer()) {
                ADD_FAILURE() << "Catalogue has no range for " << DollWord(doll) << " " << name;
                return;
            }
            out.emplace_back(range[0].get<int>(), range[1].get<int>());
        }
    }
    _loaded = true;
}

bool ItemCatalogue::Has(Doll doll, int category, int number) const {
    const auto& ranges = _ranges[static_cast<int>(doll)];
    if (category < 0 || category >= static_cast<int>(ranges.size())) {
        return false;
    }
    // Both ends count: with a range of 1 to 40, number 40 exists and 0 does not.
    return number >= ranges[category].first && number <= ranges[category].second;
}

// Takes no doll, so the caller must ask only about the girl's items.
bool IsDailyRewardItem(int category, int number) {
    static const std::set<std::pair<int, int>> items = {
        {CategoryIndex("EYE"), 14},       {CategoryIndex("FRONT_HAIR"), 14},
        {CategoryIndex("BACK_HAIR"), 14}, {CategoryIndex("OUTFIT"), 14},
        {CategoryIndex("CHOKER"), 14},    {CategoryIndex("EARRING"), 14},
        {CategoryIndex("HEADDRESS"), 14}, {CategoryIndex("WINGS"), 3}};
    return items.count({category, number}) > 0;
}

// Failures are recorded, not thrown, so the caller carries on after a bad object and must still
// check members before it reads them.
void ExpectMembers(const nlohmann::json& obj, const std::vector<std::string>& required,
                   const std::vector<std::string>& optional, const std::string& where) {
    if (!obj.is_object()) {
        ADD_FAILURE() << where << " is not an object";
        return;
    }
    for (const std::string& name : required) {
        EXPECT_TRUE(obj.contains(name)) << where << " lacks \"" << name << "\"";
    }
    for (const auto& [key, value] : obj.items()) {
        const bool known = std::find(required.begin(), required.end(), key) != required.end() ||
                           std::find(optional.begin(), optional.end(), key) != optional.end();
        EXPECT_TRUE(known) << where << " has an unknown member \"" << key << "\"";
    }
}

namespace {

// Takes one to four digits and nothing else, so std::stoi can neither throw nor overflow, and the
// signs and leading spaces it would accept are refused. Leading zeros are fine: "05" gives 5.
std::optional<int> ParseDecimal(const std::string& text) {
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    for (char ch : text) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) {
            return std::nullopt;
        }
    }
    return std::stoi(text);
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> ParseItemPairs(const std::string& text) {
    std::vector<std::pair<int, int>> pairs;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        const size_t dash = piece.find('-');
        if (dash == std::string::npos) {
            return std::nullopt;
        }
        // Only the first dash splits, so "3-4-5" leaves "4-5" as the number, which ParseDecimal
        // refuses.
        const auto category = ParseDecimal(piece.substr(0, dash));
        const auto number = ParseDecimal(piece.substr(dash + 1));
        if (!category || !number) {
            return std::nullopt;
        }
        pairs.emplace_back(*category, *number);
    }
    // getline yields no last empty piece after a trailing comma, so "3-4," would otherwise pass as
    // one pair. Empty text gives no pairs, and testing that first keeps back() off an empty
    // string.
    if (pairs.empty() || text.back() == ',') {
        return std::nullopt;
    }
    return pairs;
}

std::optional<PreviewRef> ParsePreviewPath(const std::string& path) {
    for (Doll doll : {Doll::Girl, Doll::Boy}) {
        const std::string word = DollWord(doll);
        for (size_t c = 0; c < CategoryFolders().size(); ++c) {
            const std::string& folder = CategoryFolders()[c];
            std::string prefix = "ItemDoll3/";
            prefix.append(word).append("/").append(folder).append("/").append(word).append(folder);
            // The length test demands exactly two characters after the prefix: "GirlOutfit05"
            // fits, "GirlOutfit5" and "GirlOutfit005" do not.
            if (path.size() != prefix.size() + 2 || path.compare(0, prefix.size(), prefix) != 0) {
                continue;
            }
            const auto number = ParseDecimal(path.substr(prefix.size()));
            if (!number) {
                // No other doll and folder can share this prefix, so the search can end here.
                return std::nullopt;
            }
            return PreviewRef{doll, static_cast<int>(c), *number};
        }
    }
    return std::nullopt;
}

}  // namespace content_tables
