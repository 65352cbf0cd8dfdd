/*
 * Gives the pair and path parsers one good input each and then a list of near misses, and probes
 * the catalogue at and beyond its ranges. The catalogue test reads the real table from the content
 * folder, so a change to the outfit or wings ranges there can require new numbers here.
 */
#include <gtest/gtest.h>

#include "tests/tools/ContentTables.h"

// The table tests lean on these readers; a reader that accepted everything would let a broken
// table through, so their rejections are pinned down here.
using namespace content_tables;

TEST(ContentTableReaders, ItemPairsRejectMalformedPieces) {
    const auto good = ParseItemPairs("19-3,20-0");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(*good, (std::vector<std::pair<int, int>>{{19, 3}, {20, 0}}));
    // "3-4," needs the separate trailing comma check, while "3-4,,5-6" fails because its empty
    // middle piece has no dash.
    for (const char* bad : {"", "3", "3-", "-3", "3-x", "3-4,", "3-4,,5-6", "3 -4", "3-4-5"}) {
        EXPECT_FALSE(ParseItemPairs(bad).has_value()) << bad;
    }
}

TEST(ContentTableReaders, PreviewPathsNeedTheFullNamingScheme) {
    const auto ref = ParsePreviewPath("ItemDoll3/Boy/Eyebrow/BoyEyebrow07");
    ASSERT_TRUE(ref.has_value());
    EXPECT_EQ(ref->doll, Doll::Boy);
    EXPECT_EQ(ref->category, CategoryIndex("EYEBROW"));
    EXPECT_EQ(ref->number, 7);
    // In turn: mixed dolls, one digit, three digits, no root folder, mixed categories, and letters
    // in place of the number.
    for (const char* bad :
         {"ItemDoll3/Girl/Outfit/BoyOutfit05", "ItemDoll3/Girl/Outfit/GirlOutfit5",
          "ItemDoll3/Girl/Outfit/GirlOutfit005", "Girl/Outfit/GirlOutfit05",
          "ItemDoll3/Girl/Eye/GirlEyebrow05", "ItemDoll3/Girl/Outfit/GirlOutfitab"}) {
        EXPECT_FALSE(ParsePreviewPath(bad).has_value()) << bad;
    }
}

TEST(ContentTableReaders, CatalogueKnowsTheRangesOfBothDolls) {
    const ItemCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const int outfit = CategoryIndex("OUTFIT");
    EXPECT_TRUE(catalogue.Has(Doll::Girl, outfit, 40));
    EXPECT_FALSE(catalogue.Has(Doll::Boy, outfit, 40));
    EXPECT_FALSE(catalogue.Has(Doll::Girl, outfit, 0));  // an outfit is always worn
    EXPECT_TRUE(catalogue.Has(Doll::Girl, CategoryIndex("WINGS"), 0));
    // Valid indexes run from 0 to 22, so 23 and -1 are the nearest ones outside.
    EXPECT_FALSE(catalogue.Has(Doll::Girl, 23, 1));
    EXPECT_FALSE(catalogue.Has(Doll::Girl, -1, 1));
}
