/*
 * Checks the text form of item colours, the set of categories that can be coloured, and the
 * storage of one such text per doll. FromText drops what it cannot use and ToText writes the rest
 * in category order, so reading and writing again gives a clean value. Colour 0 stands for no
 * choice, and swatches count from 1. CurrentColors applies the same cleaning when it stores a text
 * and when it reads one back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/CurrentColors.h"
#include "game/data/ItemColors.h"
#include "game/data/PreferenceKeys.h"
#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

TEST(ItemColors, TheTextFormReadsBackCleanAndSkipsWhatItCannotUse) {
    struct Case {
        const char* text;
        const char* clean;  // what it reads back as
        int hair, outfit, wings;
    };
    // A bad entry is dropped alone and its neighbours survive; of two entries for one category the
    // last wins. The table needs exactly 8 swatches: WINGS:8 must be accepted and OUTFIT:9
    // refused, so adding a swatch means changing these rows.
    const Case cases[] = {
        {"", "", 0, 0, 0},
        {"OUTFIT:3", "OUTFIT:3", 0, 3, 0},
        // Written in category order whatever order it was read in.
        {"WINGS:8,FRONT_HAIR:1", "FRONT_HAIR:1,WINGS:8", 1, 0, 8},
        {"OUTFIT:2,OUTFIT:5", "OUTFIT:5", 0, 5, 0},
        {"OUTFIT:0", "", 0, 0, 0},
        // The back hair is coloured through the front's choice, never on its own.
        {"BACK_HAIR:4", "", 0, 0, 0},
        {"EYE:2,OUTFIT:1", "OUTFIT:1", 0, 1, 0},
        {"SCENERY:2", "", 0, 0, 0},
        {"OUTFIT:9", "", 0, 0, 0},
        {"OUTFIT:-1", "", 0, 0, 0},
        {"OUTFIT:3x,WINGS:2", "WINGS:2", 0, 0, 2},
        {"OUTFIT:", "", 0, 0, 0},
        {"OUTFIT", "", 0, 0, 0},
        {"outfit:3", "", 0, 0, 0},
        {",,OUTFIT:4,", "OUTFIT:4", 0, 4, 0},
        {"OUTFIT: 4", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ItemColors colors = ItemColors::FromText(c.text);
        EXPECT_EQ(colors.ToText(), c.clean);
        EXPECT_EQ(colors.Get(T::FRONT_HAIR), c.hair);
        EXPECT_EQ(colors.Get(T::BACK_HAIR), c.hair) << "one choice for the whole hair";
        EXPECT_EQ(colors.Get(T::OUTFIT), c.outfit);
        EXPECT_EQ(colors.Get(T::WINGS), c.wings);
        EXPECT_EQ(ItemColors::FromText(colors.ToText()), colors);
    }
}

TEST(ItemColors, EveryNamedCategoryTakesEverySwatchAndNoOtherCategoryDoes) {
    // BACK_HAIR belongs here because Set and Get accept it, although the text form refuses it as
    // an entry.
    const std::set<T> named{T::FRONT_HAIR, T::BACK_HAIR, T::OUTFIT,  T::HEADDRESS, T::GLASSES,
                            T::NECKLACE,   T::CHOKER,    T::EARRING, T::MASK,      T::WINGS};
    ASSERT_GE(ItemColors::kSwatchCount, 8);
    std::set<std::string> seen;
    for (int n = 1; n <= ItemColors::kSwatchCount; ++n) {
        const engine::Color c = ItemColors::Swatch(n);
        seen.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(ItemColors::kSwatchCount)) << "all different";
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        const auto type = static_cast<T>(t);
        SCOPED_TRACE(std::string(EnumName(type)));
        // A new object for each category, so Get cannot see a colour set for an earlier one, such
        // as the front hair's when the back hair is checked.
        ItemColors colors;
        EXPECT_EQ(ItemColors::IsRecolourable(type), named.count(type) == 1);
        EXPECT_EQ(colors.Set(type, ItemColors::kSwatchCount), named.count(type) == 1);
        EXPECT_EQ(colors.Get(type), named.count(type) ? ItemColors::kSwatchCount : 0);
        EXPECT_FALSE(colors.Set(type, ItemColors::kSwatchCount + 1));
        EXPECT_FALSE(colors.Set(type, -1));
    }
}

TEST(CurrentColors, EachDollsColoursSurviveARestartUnderTheirOwnKeys) {
    GameWorld game;
    game.Content().CopyTables();
    game.Start();
    CurrentColors::Set(DollType::GIRL, "WINGS:2,OUTFIT:7,EYE:1");
    CurrentColors::Set(DollType::BOY, "FRONT_HAIR:4");
    game.Restart();
    EXPECT_EQ(CurrentColors::Get(DollType::GIRL), "OUTFIT:7,WINGS:2");
    EXPECT_EQ(CurrentColors::Get(DollType::BOY), "FRONT_HAIR:4");
    EXPECT_EQ(game.Prefs().GetString("currentColorsGirl", ""), "OUTFIT:7,WINGS:2");
    // Written straight to the preferences, past the cleaning in Set, so that Get has to reject the
    // value itself.
    game.Prefs().SetString("currentColorsBoy", "OUTFIT:99");
    EXPECT_EQ(CurrentColors::Get(DollType::BOY), "") << "a bad stored value reads as no colours";
    // New keys beside the store's own: none of its properties is read or written for them.
    EXPECT_EQ(PreferenceKeys::Find("currentColorsGirl"), nullptr);
    EXPECT_EQ(PreferenceKeys::Find("currentColorsBoy"), nullptr);
}

}  // namespace
