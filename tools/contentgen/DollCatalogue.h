#pragma once
#include <filesystem>
#include <string>

namespace contentgen {

// The item numbers of one doll per dressed category (0–18), read from content/Catalogue.json,
// and the naming scheme that turns a category and a number into skin and preview names.
struct DollCatalogue {
    static constexpr int kCategories = 19;
    std::string word;  // "Girl" or "Boy"
    int first[kCategories] = {};
    int last[kCategories] = {};

    // Throws when the table is missing, malformed or holds numbers outside 0..99.
    static DollCatalogue Load(const std::filesystem::path& catalogueJson, const std::string& word);

    static const char* Folder(int category);
    static std::string Two(int n);
    // Folder/<Word>FolderNN, e.g. Outfit/GirlOutfit05.
    std::string SkinLink(int category, int code) const;
    // ItemDoll3/<Word>/Folder/<Word>FolderNN.
    std::string PreviewPath(int category, int code) const;
};

// Concatenates names without the temporaries of a chain of +.
template <typename... Parts>
std::string Join(const Parts&... parts) {
    std::string out;
    (out += ... += parts);
    return out;
}

// Category numbers of the dressed categories.
enum DollCategory : int {
    kSkin,
    kEye,
    kEyebrow,
    kFrontHair,
    kBackHair,
    kNose,
    kMouth,
    kCheeks,
    kLeftHand,
    kRightHand,
    kOutfit,
    kNecklace,
    kChoker,
    kMask,
    kEarring,
    kBlindfold,
    kGlasses,
    kHeaddress,
    kWings
};

// The reaction face's code for eyes, eyebrows and mouth: in the skeleton, never in the catalogue.
constexpr int kReactionCode = 50;

}  // namespace contentgen
