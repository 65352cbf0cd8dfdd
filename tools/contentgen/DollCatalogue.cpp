/*
 * Reads the item ranges of one doll from a JSON table and builds the names under which its skins
 * and previews are stored. Load validates the ranges before returning them, so the loops over
 * first to last can use them directly. The naming functions build on each other: a preview path is
 * a prefix plus the skin link, which itself joins folder, word and two-digit number.
 */
#include "tools/contentgen/DollCatalogue.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace contentgen {

namespace {
// Both tables are indexed by DollCategory, so their order must match the enum; a swapped entry
// would give a category another one's range or folder.
constexpr const char* kEnumNames[DollCatalogue::kCategories] = {
    "SKIN",    "EYE",       "EYEBROW",    "FRONT_HAIR", "BACK_HAIR", "NOSE",   "MOUTH",
    "CHEEKS",  "LEFT_HAND", "RIGHT_HAND", "OUTFIT",     "NECKLACE",  "CHOKER", "MASK",
    "EARRING", "BLINDFOLD", "GLASSES",    "HEADDRESS",  "WINGS"};
constexpr const char* kFolders[DollCatalogue::kCategories] = {
    "Skin",    "Eye",       "Eyebrow",   "FrontHair", "BackHair", "Nose",   "Mouth",
    "Cheeks",  "LeftHand",  "RightHand", "Outfit",    "Necklace", "Choker", "Mask",
    "Earring", "Blindfold", "Glasses",   "Headdress", "Wings"};
}  // namespace

DollCatalogue DollCatalogue::Load(const std::filesystem::path& file, const std::string& word) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    // With exceptions turned off, malformed text yields a discarded value, which then fails with
    // the same message as a missing table.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains(word) || !doc[word].is_object()) {
        throw std::runtime_error(file.string() + " has no table for " + word);
    }
    DollCatalogue c;
    c.word = word;
    for (int i = 0; i < kCategories; ++i) {
        const auto& range = doc[word][kEnumNames[i]];
        if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() ||
            !range[1].is_number_integer()) {
            throw std::runtime_error(word + " " + kEnumNames[i] + " needs [first, last]");
        }
        c.first[i] = range[0].get<int>();
        c.last[i] = range[1].get<int>();
        // A range starts at 0 or 1 and may hold a single item. The limit of 49 keeps catalogue
        // numbers below kReactionCode.
        if (c.first[i] < 0 || c.first[i] > 1 || c.last[i] < c.first[i] || c.last[i] > 49) {
            throw std::runtime_error(word + " " + kEnumNames[i] + " has an unusable range");
        }
    }
    return c;
}

// An index outside the table gives an empty name instead of reading past the array.
const char* DollCatalogue::Folder(int category) {
    return category >= 0 && category < kCategories ? kFolders[category] : "";
}

// Pads to at least two digits: 5 gives "05" and 12 stays "12".
std::string DollCatalogue::Two(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The folder appears twice: wings number 3 of "Boy" give "Wings/BoyWings03".
std::string DollCatalogue::SkinLink(int category, int code) const {
    return std::string(Folder(category)) + "/" + word + Folder(category) + Two(code);
}

std::string DollCatalogue::PreviewPath(int category, int code) const {
    return "ItemDoll3/" + word + "/" + SkinLink(category, code);
}

}  // namespace contentgen
