/*
 * Checks a constexpr table that pairs enum values with names and is searched in both directions. A
 * value without a name gives an empty string and an unknown name gives no value; ParseOrLog also
 * writes a log line.
 */
#include "engine/storage/EnumNames.h"

#include <gtest/gtest.h>

#include "tests/support/TestLog.h"

namespace {

// The values have gaps, so they cannot serve as table positions. HIDDEN is left out of the table
// on purpose of the lookup test.
enum class Part { SKIN = 0, EYE = 1, WINGS = 22, HIDDEN = 40 };

constexpr auto kPartNames = engine::MakeEnumNames<Part>(
    "ITEM_TYPE", {{Part::SKIN, "SKIN"}, {Part::EYE, "EYE"}, {Part::WINGS, "WINGS"}});
// Checked while compiling: a repeated value or name in the table stops the build.
static_assert(kPartNames.IsConsistent());
static_assert(kPartNames.Size() == 3);
static_assert(kPartNames.Name(Part::WINGS) == "WINGS");
static_assert(*kPartNames.Parse("EYE") == Part::EYE);

TEST(EnumNames, MapsBothWaysAndLeavesUnknownsOut) {
    for (const auto& entry : kPartNames.Entries()) {
        EXPECT_EQ(kPartNames.Parse(kPartNames.Name(entry.value)), entry.value) << entry.name;
    }
    EXPECT_EQ(kPartNames.Name(Part::HIDDEN), "");
    EXPECT_FALSE(kPartNames.Parse("skin").has_value());  // names are exact
    EXPECT_FALSE(kPartNames.Parse("").has_value());
    EXPECT_FALSE(kPartNames.Parse("SKIN ").has_value());
}

TEST(EnumNames, ParseOrLogNamesTheTypeTheValueAndThePlace) {
    testing_support::ScopedLogCapture capture;
    EXPECT_FALSE(kPartNames.ParseOrLog("TAIL", "dataGirl").has_value());
    EXPECT_TRUE(capture.Sink().Contains("Unknown ITEM_TYPE name \"TAIL\" in dataGirl; skipped."));
    // Clearing drops the first message, so the empty log below belongs to the successful parse
    // alone.
    capture.Sink().Clear();
    EXPECT_EQ(kPartNames.ParseOrLog("SKIN", "dataGirl"), Part::SKIN);
    EXPECT_TRUE(capture.Sink().Entries().empty());
}

TEST(EnumNames, ConsistencyCatchesRepeatedValuesOrNames) {
    // Each of these tables breaks one rule only.
    constexpr auto repeatedValue =
        engine::MakeEnumNames<Part>("Part", {{Part::SKIN, "SKIN"}, {Part::SKIN, "EYE"}});
    constexpr auto repeatedName =
        engine::MakeEnumNames<Part>("Part", {{Part::SKIN, "SKIN"}, {Part::EYE, "SKIN"}});
    constexpr auto emptyName = engine::MakeEnumNames<Part>("Part", {{Part::SKIN, ""}});
    EXPECT_FALSE(repeatedValue.IsConsistent());
    EXPECT_FALSE(repeatedName.IsConsistent());
    EXPECT_FALSE(emptyName.IsConsistent());
    EXPECT_TRUE(kPartNames.IsConsistent());
}

}  // namespace
