/*
 * Keeps a constant table with one row per category and answers lookups, naming and rule questions
 * from it. Access by category goes through Find, which indexes the table by the enum value and
 * gives null for a value outside it; the helpers built on Find turn that null into false or an
 * empty string. The naming functions join a row's folder with the doll word and a code or skin
 * name. Compile-time checks keep the row order that the indexing relies on, and the table never
 * changes at run time.
 */
#include "game/data/CategoryTable.h"

namespace CategoryTable {
namespace {

using T = Configs::ITEM_TYPE;
using C = Compose;

// clang-format off
constexpr std::array<Row, kCount> kRows{{
    // type          name          folder       must   compose       parts                                              girl  boy   byId   set   random cosplay daily sparkle        report counted
    {T::SKIN,       "SKIN",       "Skin",      true,  C::SkinTone,  {},                                                "01", "01", false, "01", true,  false, 0,  {0, 900},     false, true},
    {T::EYE,        "EYE",        "Eye",       true,  C::Parts,     {"LeftEye", "RightEye", "LeftIris", "RightIris"},  "01", "01", true,  "",   true,  true,  14, {0, 1350},    false, true},
    {T::EYEBROW,    "EYEBROW",    "Eyebrow",   true,  C::Parts,     {"LeftEyebrow", "RightEyebrow"},                   "01", "01", true,  "",   true,  true,  0,  {0, 1410},    false, true},
    {T::FRONT_HAIR, "FRONT_HAIR", "FrontHair", true,  C::Whole,     {},                                                "01", "01", true,  "",   true,  true,  14, {0, 1540},    true,  true},
    {T::BACK_HAIR,  "BACK_HAIR",  "BackHair",  true,  C::Whole,     {},                                                "01", "01", true,  "",   true,  true,  14, {130, 1380},  true,  true},
    {T::NOSE,       "NOSE",       "Nose",      true,  C::Whole,     {},                                                "26", "05", true,  "",   false, false, 0,  {0, 1310},    false, false},
    {T::MOUTH,      "MOUTH",      "Mouth",     true,  C::Whole,     {},                                                "01", "01", true,  "",   true,  true,  0,  {0, 1285},    false, true},
    {T::CHEEKS,     "CHEEKS",     "Cheeks",    false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 0,  {0, 1320},    false, true},
    {T::LEFT_HAND,  "LEFT_HAND",  "LeftHand",  false, C::HandTone,  {},                                                "",   "",   false, "",   true,  false, 0,  {-166, 790},  false, true},
    {T::RIGHT_HAND, "RIGHT_HAND", "RightHand", false, C::HandTone,  {},                                                "",   "",   false, "",   true,  false, 0,  {166, 790},   false, true},
    {T::OUTFIT,     "OUTFIT",     "Outfit",    true,  C::Whole,     {},                                                "01", "01", true,  "",   true,  true,  14, {0, 880},     true,  true},
    {T::NECKLACE,   "NECKLACE",   "Necklace",  false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 0,  {0, 1150},    false, true},
    {T::CHOKER,     "CHOKER",     "Choker",    false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 14, {0, 1225},    false, true},
    {T::MASK,       "MASK",       "Mask",      false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 0,  {0, 1300},    false, true},
    {T::EARRING,    "EARRING",    "Earring",   false, C::Parts,     {"LeftEarring", "RightEarring"},                   "",   "",   false, "",   true,  false, 14, {-110, 1300}, false, true},
    {T::BLINDFOLD,  "BLINDFOLD",  "Blindfold", false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 0,  {0, 1350},    false, true},
    {T::GLASSES,    "GLASSES",    "Glasses",   false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 0,  {0, 1350},    false, true},
    {T::HEADDRESS,  "HEADDRESS",  "Headdress", false, C::Whole,     {},                                                "",   "",   true,  "",   true,  false, 14, {0, 1620},    true,  true},
    {T::WINGS,      "WINGS",      "Wings",     false, C::Whole,     {},                                                "",   "",   false, "",   true,  false, 3,  {0, 1100},    false, true},
    {T::SCENERY,    "SCENERY",    "Scenery",   false, C::Background, {},                                               "00", "00", false, "00", true,  false, 0,  {},           false, true},
    {T::PLAIN,      "PLAIN",      "Plain",     false, C::Background, {},                                               "00", "00", false, "00", true,  false, 0,  {},           false, true},
    {T::PATTERN,    "PATTERN",    "Pattern",   false, C::Background, {},                                               "00", "00", false, "00", true,  false, 0,  {},           false, true},
    {T::GRADIENT,   "GRADIENT",   "Gradient",  false, C::Background, {},                                               "00", "00", false, "00", true,  false, 0,  {},           false, true},
}};
// clang-format on

constexpr bool RowsInEnumOrder() {
    // Also catches a missing row: the array would be padded with a zeroed row whose type reads as
    // SKIN (0), which matches no index but the first.
    for (int i = 0; i < kCount; ++i) {
        if (static_cast<int>(kRows[static_cast<size_t>(i)].type) != i) return false;
    }
    return true;
}
// Find uses the enum value as the row index, so a row out of place would silently answer for
// another category; this stops the build instead.
static_assert(RowsInEnumOrder(), "one row per category, in ITEM_TYPE order");

constexpr bool BackgroundIsLast() {
    for (int i = 0; i < kCount; ++i) {
        const bool background = kRows[static_cast<size_t>(i)].compose == Compose::Background;
        // Checked in both directions: index 18 (WINGS) must not be Background and index 19
        // (SCENERY) must be.
        if (background != (i >= Configs::DOLL_ITEM_TYPE_COUNT)) return false;
    }
    return true;
}
static_assert(BackgroundIsLast(), "the worn categories come first, the background layers last");

// Names each of the 19 worn categories once, in layering order rather than enum order. No
// compile-time check covers this list, and an entry left out would be filled with SKIN (0), so a
// new worn category has to be added here by hand too.
constexpr std::array<T, Configs::DOLL_ITEM_TYPE_COUNT> kComposeOrder{
    T::SKIN,    T::LEFT_HAND, T::RIGHT_HAND, T::BACK_HAIR, T::FRONT_HAIR, T::EYE,    T::EYEBROW,
    T::NOSE,    T::MOUTH,     T::CHEEKS,     T::OUTFIT,    T::NECKLACE,   T::CHOKER, T::MASK,
    T::EARRING, T::BLINDFOLD, T::GLASSES,    T::HEADDRESS, T::WINGS};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const Row* Find(int index) {
    if (index < 0 || index >= kCount) return nullptr;
    return &kRows[static_cast<size_t>(index)];
}

// An enum variable can hold a number that has no member, for example after a cast from stored
// data, so the range check of the int overload applies here as well.
const Row* Find(Configs::ITEM_TYPE type) {
    return Find(static_cast<int>(type));
}

const std::array<Row, kCount>& Rows() {
    return kRows;
}

const std::array<Configs::ITEM_TYPE, Configs::DOLL_ITEM_TYPE_COUNT>& ComposeOrder() {
    return kComposeOrder;
}

// An unknown category counts as not background, so false alone does not prove that the category is
// a worn one.
bool IsBackground(Configs::ITEM_TYPE type) {
    const Row* row = Find(type);
    return row && row->compose == Compose::Background;
}

std::string_view Folder(Configs::ITEM_TYPE type) {
    const Row* row = Find(type);
    return row ? row->folder : std::string_view();
}

// Any value other than GIRL reads as Boy; there is no result for an invalid doll.
std::string_view DollWord(DollType dollType) {
    return dollType == DollType::GIRL ? "Girl" : "Boy";
}

// The code is appended as given, without padding: OUTFIT, GIRL and "01" give Outfit/GirlOutfit01,
// while "1" would give Outfit/GirlOutfit1. For an unknown category the folder is empty and the
// result starts with the slash.
std::string ItemLink(Configs::ITEM_TYPE type, DollType dollType, std::string_view code) {
    const std::string_view folder = Folder(type);
    std::string link(folder);
    link += '/';
    link += DollWord(dollType);
    link += folder;
    link += code;
    return link;
}

// The girl and the boy can differ: NOSE gives "26" for her and "05" for him. An unknown category
// returns the same empty view as a category that wears nothing by default, so callers that need to
// tell them apart must ask Find.
std::string_view DefaultCode(Configs::ITEM_TYPE type, DollType dollType) {
    const Row* row = Find(type);
    if (!row) return {};
    return dollType == DollType::GIRL ? row->defaultGirl : row->defaultBoy;
}

std::string SkinLink(Configs::ITEM_TYPE type, std::string_view skinName, DollType dollType) {
    const std::string_view word = DollWord(dollType);
    std::string link(Folder(type));
    link += '/';
    // Looks for the word anywhere in the name and minds the case. For OUTFIT and BOY, both
    // "Outfit01" and "BoyOutfit01" end as Outfit/BoyOutfit01.
    if (skinName.find(word) == std::string_view::npos) {
        link += word;
    }
    link += skinName;
    return link;
}

std::string PreviewFolder(Configs::ITEM_TYPE type, DollType dollType) {
    // The root constant already ends in a slash, so none is added after it; the result itself has
    // no trailing slash.
    std::string folder(Configs::ROOT_FOLDER_LOAD_RESOURCE);
    folder += DollWord(dollType);
    folder += '/';
    folder += Folder(type);
    return folder;
}

const std::vector<Configs::ITEM_TYPE>& CosplayCompared() {
    // Built on the first call and kept, so the returned reference stays valid. With the present
    // rows it holds EYE, EYEBROW, FRONT_HAIR, BACK_HAIR, MOUTH and OUTFIT.
    static const std::vector<Configs::ITEM_TYPE> compared = [] {
        std::vector<Configs::ITEM_TYPE> types;
        for (const Row& row : kRows) {
            if (row.cosplayCompared) types.push_back(row.type);
        }
        return types;
    }();
    return compared;
}

}  // namespace CategoryTable
