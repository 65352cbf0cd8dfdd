/*
 * Pins down the rules that turn categories and dolls into folder names, sprite names and saved
 * names, along with the default tab lists. The functions are called directly, without a game
 * world. Numbers and names from outside the enums must give an empty result and never a
 * neighbouring category.
 */
#include <gtest/gtest.h>

#include "game/data/Configs.h"
#include "game/data/CosplayData.h"
#include "game/data/Slave.h"

using T = Configs::ITEM_TYPE;

TEST(ItemNaming, FoldersSkinNamesAndLinks) {
    EXPECT_EQ(Slave::GetSkinName(T::GRADIENT, DollType::BOY), "BoyGradient");
    EXPECT_EQ(Slave::GetSkinName(T::FRONT_HAIR, DollType::GIRL), "GirlFrontHair");
    EXPECT_EQ(Slave::GetNameParentFolder(static_cast<T>(23)), "");
    EXPECT_EQ(Slave::GetNameParentFolder(static_cast<T>(-1)), "");
    // The doll's word is put in front unless the name has it already: Outfit05 becomes
    // GirlOutfit05, and GirlOutfit05 stays as it is.
    EXPECT_EQ(Slave::GetSkinLink(T::OUTFIT, "Outfit05", DollType::GIRL), "Outfit/GirlOutfit05");
    EXPECT_EQ(Slave::GetSkinLink(T::OUTFIT, "GirlOutfit05", DollType::GIRL), "Outfit/GirlOutfit05");
    EXPECT_EQ(Slave::GetSkinLink(T::EYE, "BoyEye03", DollType::GIRL), "Eye/GirlBoyEye03")
        << "only the named doll's word is looked for";
    EXPECT_EQ(Slave::GetSkinLink(T::FRONT_HAIR, "", DollType::BOY), "FrontHair/Boy");
    EXPECT_EQ(Slave::ConvertIndexItemTypeToItemLink(T::OUTFIT, DollType::GIRL),
              "ItemDoll3/Girl/Outfit");
}

TEST(ItemNaming, DefaultTabsAndCosplayTabs) {
    // The range runs past both ends, from -3 to 24, so negative numbers and those above the last
    // category are tried too.
    for (int i = -3; i < 25; ++i) {
        const bool expected = (i >= 0 && i <= 6) || i == 10;
        EXPECT_EQ(Slave::IsTabDefault(i), expected) << i;
    }
    const std::vector<T> compared{T::EYE,       T::EYEBROW, T::FRONT_HAIR,
                                  T::BACK_HAIR, T::MOUTH,   T::OUTFIT};
    EXPECT_EQ(Slave::GetTabDefaultCosplay(), compared);
    // Records are built on copies of the defaults with their bonus categories added: neither a
    // later call nor a record built on them may grow the defaults.
    CosplayData records;
    // No game world is running here, so saves are held back before the first record is added.
    records.HoldSaves();
    records.AddNewCosplay(ItemCosplayData{1, 0, 0, 0, {}}, Slave::GetTabDefaultCosplay());
    records.EditDataCosplay(0, ItemCosplayData{1, 0, 0, 0, {18, 19}});
    ASSERT_NE(records.GetCosplayByIndex(0), nullptr);
    // Six default categories and the two bonus ones of the edit make 8.
    EXPECT_EQ(records.GetCosplayByIndex(0)->totalItemType.size(), 8u);
    EXPECT_EQ(Slave::GetTabDefaultCosplay(), compared);
}

TEST(EnumNames, RoundTripAndRejectUnknown) {
    for (int i = 0; i < Configs::ITEM_TYPE_COUNT; ++i) {
        const auto type = static_cast<T>(i);
        EXPECT_EQ(ParseItemType(EnumName(type)), type);
    }
    EXPECT_EQ(EnumName(T::FRONT_HAIR), "FRONT_HAIR");
    EXPECT_EQ(EnumName(FilterColor::Purple), "Purple");
    EXPECT_FALSE(ParseItemType("front_hair"));
    // There are 23 categories counted from 0, so 22 is the last valid number and 23 the first
    // refused.
    EXPECT_FALSE(ItemTypeFromInt(23));
    EXPECT_FALSE(ItemTypeFromInt(-1));
    EXPECT_EQ(ItemTypeFromInt(22), T::GRADIENT);
}
