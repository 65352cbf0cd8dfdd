/*
 * Checks the compact text form of an outfit, in which each category takes two characters and its
 * position in the text is its category number. ConvertStringToListSkinData turns such a code into
 * skin names for a doll, and ConvertListToStringSkinData turns names back into a code. Two spaces
 * stand for an empty category in both directions. Codes cover at most 23 categories, or 46
 * characters.
 */
#include <gtest/gtest.h>

#include "game/data/UserData.h"
#include "tests/support/TestWorld.h"

using T = Configs::ITEM_TYPE;

namespace {

TEST(OutfitCode, StringToSkinNames) {
    // A trailing single character is ignored, so "053" gives the same as "05" and "0" gives
    // nothing. In "00  12" the blank pair still holds its place, which is why 12 lands on the
    // eyebrow, category 2.
    struct Case {
        std::string code;
        DollType doll;
        std::vector<std::string> expected;
    } cases[] = {
        {"", DollType::GIRL, {}},
        {"0", DollType::GIRL, {}},
        {"05", DollType::GIRL, {"Skin/GirlSkin05"}},
        {"053", DollType::GIRL, {"Skin/GirlSkin05"}},
        {"00  12", DollType::BOY, {"Skin/BoySkin01", "", "Eyebrow/BoyEyebrow12"}},
        // "00" means "01" only for the categories a doll always wears (0-6 and 10).
        {"00000000000000000000000000",
         DollType::GIRL,
         {"Skin/GirlSkin01", "Eye/GirlEye01", "Eyebrow/GirlEyebrow01", "FrontHair/GirlFrontHair01",
          "BackHair/GirlBackHair01", "Nose/GirlNose01", "Mouth/GirlMouth01", "Cheeks/GirlCheeks00",
          "LeftHand/GirlLeftHand00", "RightHand/GirlRightHand00", "Outfit/GirlOutfit01",
          "Necklace/GirlNecklace00", "Choker/GirlChoker00"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserData::ConvertStringToListSkinData(c.code, c.doll), c.expected)
            << '"' << c.code << '"';
    }
}

TEST(OutfitCode, LengthDecidesHowManyCategories) {
    // 45 characters make 22 whole pairs and one left over, so the last category is missing from
    // the list altogether rather than present and empty.
    EXPECT_EQ(UserData::ConvertStringToListSkinData(std::string(45, '1'), DollType::GIRL).size(),
              22u);
    const auto full = UserData::ConvertStringToListSkinData(std::string(46, '2'), DollType::GIRL);
    ASSERT_EQ(full.size(), 23u);
    EXPECT_EQ(full[22], "Gradient/GirlGradient22");
}

TEST(OutfitCode, CodesLongerThanTheCategoriesStopAtTheLast) {
    testing_support::TestWorld world;
    // 50 characters are 25 pairs, two more than there are categories. The world is created first
    // so that the warning can be read from its log.
    const auto list = UserData::ConvertStringToListSkinData(std::string(50, '3'), DollType::BOY);
    EXPECT_EQ(list.size(), 23u);
    EXPECT_TRUE(world.Logs().Contains("those after the 23rd are ignored"));
}

TEST(OutfitCode, SkinNamesToString) {
    // The number comes from the end of each name and the place from the list index. The name
    // itself does not decide the place: further down, a mouth at index 1 is written as the second
    // pair.
    EXPECT_EQ(
        UserData::ConvertListToStringSkinData({"Skin/GirlSkin01", "", "Eyebrow/GirlEyebrow05"}),
        "01  05");
    EXPECT_EQ(UserData::ConvertListToStringSkinData({}), "");
    testing_support::TestWorld world;
    EXPECT_EQ(UserData::ConvertListToStringSkinData({"x", "Mouth/GirlMouth07"}), "  07")
        << "a name too short to hold a number is written as an empty category";
    EXPECT_TRUE(world.Logs().Contains("has no item number"));
}

TEST(OutfitCode, RoundTripKeepsEveryCategory) {
    // Categories 0 to 9 are on the first line and 10 to 22 on the second, with category 7 left
    // blank. No pair is "00", since that would come back as "01" for a category the doll always
    // wears.
    const std::string code =
        "02030405060708  0109"
        "10111213141516171819202122";
    ASSERT_EQ(code.size(), 46u);
    const auto list = UserData::ConvertStringToListSkinData(code, DollType::GIRL);
    EXPECT_EQ(list[7], "");
    EXPECT_EQ(list[8], "LeftHand/GirlLeftHand01");
    EXPECT_EQ(list[10], "Outfit/GirlOutfit10");
    EXPECT_EQ(UserData::ConvertListToStringSkinData(list), code);
}

}  // namespace
