/*
 * Pins down the static table that describes the item categories: layering, part names, default
 * codes, resource links and daily counts. The tests read it through CategoryTable's static
 * functions and need no game world. Lookups take a category from 0 to 22.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/CategoryTable.h"

using T = Configs::ITEM_TYPE;

namespace {

TEST(CategoryTable, ComposeOrderLayersEveryWornCategoryOnce) {
    std::set<T> seen;
    for (T type : CategoryTable::ComposeOrder()) {
        EXPECT_FALSE(CategoryTable::IsBackground(type)) << EnumName(type);
        // insert reports false for a category already seen. Distinct entries, none of them a
        // background, then have to add up to the full number of worn categories.
        EXPECT_TRUE(seen.insert(type).second) << EnumName(type) << " twice";
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(Configs::DOLL_ITEM_TYPE_COUNT));
}

TEST(CategoryTable, OnlyMultiSkinCategoriesNameParts) {
    for (const CategoryTable::Row& row : CategoryTable::Rows()) {
        // The first part name stands for the whole array: it is filled exactly when the category
        // is composed of parts.
        const bool hasParts = !row.parts[0].empty();
        EXPECT_EQ(hasParts, row.compose == CategoryTable::Compose::Parts) << row.name;
    }
    EXPECT_EQ(CategoryTable::Find(T::EYE)->parts[3], "RightIris");
    EXPECT_EQ(CategoryTable::Find(T::EARRING)->parts[1], "RightEarring");
}

TEST(CategoryTable, DefaultsAndLinks) {
    struct Case {
        T type;
        DollType doll;
        std::string defaultCode;
    } cases[] = {
        {T::SKIN, DollType::GIRL, "01"},    {T::NOSE, DollType::GIRL, "26"},
        {T::NOSE, DollType::BOY, "05"},     {T::OUTFIT, DollType::BOY, "01"},
        {T::CHEEKS, DollType::GIRL, ""},    {T::WINGS, DollType::BOY, ""},
        {T::SCENERY, DollType::GIRL, "00"}, {T::GRADIENT, DollType::BOY, "00"},
    };
    // The doll can change the answer: NOSE defaults to 26 for the girl and 05 for the boy.
    for (const Case& c : cases) {
        EXPECT_EQ(CategoryTable::DefaultCode(c.type, c.doll), c.defaultCode) << EnumName(c.type);
    }
    // A link is the folder, a slash, then doll, category name and code run together.
    EXPECT_EQ(CategoryTable::ItemLink(T::FRONT_HAIR, DollType::BOY, "12"),
              "FrontHair/BoyFrontHair12");
    // 23 is one past the last category and -1 one before the first; both give null, so callers
    // must check.
    EXPECT_EQ(CategoryTable::Find(23), nullptr);
    EXPECT_EQ(CategoryTable::Find(-1), nullptr);
    EXPECT_EQ(CategoryTable::Folder(static_cast<T>(23)), "");
}

TEST(CategoryTable, DailyItemsAndBackgroundLayers) {
    std::set<T> daily14, daily3, background;
    for (const CategoryTable::Row& row : CategoryTable::Rows()) {
        if (row.dailyItemNumber == 14) daily14.insert(row.type);
        if (row.dailyItemNumber == 3) daily3.insert(row.type);
        if (CategoryTable::IsBackground(row.type)) background.insert(row.type);
    }
    // Whole sets are compared, so a category gained by a group fails just as a lost one does.
    EXPECT_EQ(daily14, (std::set<T>{T::EYE, T::FRONT_HAIR, T::BACK_HAIR, T::OUTFIT, T::CHOKER,
                                    T::EARRING, T::HEADDRESS}));
    EXPECT_EQ(daily3, (std::set<T>{T::WINGS}));
    EXPECT_EQ(background, (std::set<T>{T::SCENERY, T::PLAIN, T::PATTERN, T::GRADIENT}));
}

}  // namespace
