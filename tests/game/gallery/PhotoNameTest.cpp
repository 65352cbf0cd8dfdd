/*
 * Checks the file names of exported photos: how a moment is written into a name, how it is read
 * back from the new and the earlier form, and how old pictures are cleared from a folder by those
 * dates. The clean-up depends on the reading, since a name that doesn't read as a date marks a
 * file that must be left alone. Only the clean-up test touches the disk, in a test world's own
 * data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/gallery/PhotoName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DateTime;

// Fields are padded to a fixed width, so 4 January becomes 0104 and midnight 000000. Sorting by
// name relies on this.
TEST(PhotoName, NewNamesPutTheYearFirst) {
    EXPECT_EQ(PhotoName::Make({2026, 12, 24, 18, 30, 5}), "Photo-20261224-183005.png");
    EXPECT_EQ(PhotoName::Make({2027, 1, 4, 0, 0, 0}), "Photo-20270104-000000.png");
}

// Sorted by name, the new names are sorted by date, across days, months and years (which the
// earlier day-first names were not).
TEST(PhotoName, NamesSortByDate) {
    const std::vector<DateTime> moments = {
        {2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0},     {2026, 2, 1, 9, 0, 0},
        {2026, 1, 2, 9, 0, 0},      {2026, 12, 24, 18, 30, 5}, {2026, 12, 24, 18, 30, 4},
        {2025, 6, 30, 12, 0, 0},
    };
    // Names and moments are sorted separately and then matched place by place. Two of the moments
    // differ by one second, so the last digits count too.
    std::vector<std::string> names;
    for (const DateTime& t : moments) names.push_back(PhotoName::Make(t));
    std::sort(names.begin(), names.end());
    std::vector<DateTime> sorted = moments;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(names[i], PhotoName::Make(sorted[i])) << i;
    }
}

// An empty when means that the name must be refused.
struct ReadCase {
    const char* name;
    std::optional<DateTime> when;
};

// Digits in the right places are not enough, as they must form a real date: 29 February is read
// for 2028, a leap year, and refused for 2027. Month 13 and hour 24 are refused as well.
TEST(PhotoName, ReadsBothTheNewAndTheEarlierNames) {
    const ReadCase cases[] = {
        {"Photo-20261224-183005.png", DateTime{2026, 12, 24, 18, 30, 5}},
        {"Photo-20261224-183005_2.png", DateTime{2026, 12, 24, 18, 30, 5}},
        // The earlier form, day first.
        {"Photo24122026183005.png", DateTime{2026, 12, 24, 18, 30, 5}},
        {"Photo24122026183005_3.png", DateTime{2026, 12, 24, 18, 30, 5}},
        {"Photo01022027000000.png", DateTime{2027, 2, 1, 0, 0, 0}},
        {"Photo29022028120000.png", DateTime{2028, 2, 29, 12, 0, 0}},
        // Not a picture's name, or no real moment.
        {"Photo29022027120000.png", std::nullopt},
        {"Photo-20261324-183005.png", std::nullopt},
        {"Photo-20261224-243005.png", std::nullopt},
        {"Photo-20261224183005.png", std::nullopt},
        {"Photo2412202618300.png", std::nullopt},
        {"Photo24122026183005.jpg", std::nullopt},
        {"Photo24122026183005_.png", std::nullopt},
        {"Photo24122026183005_x.png", std::nullopt},
        {"Picture-20261224-183005.png", std::nullopt},
        {"Photo-2026-12-24-1830.png", std::nullopt},
        {".Photo-20261224-183005.png.part", std::nullopt},
        {"", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(PhotoName::Read(c.name), c.when) << c.name;
    }
    // What is written reads back.
    const DateTime t{2031, 7, 9, 8, 7, 6};
    EXPECT_EQ(PhotoName::Read(PhotoName::Make(t)), t);
}

TEST(PhotoName, KeepingTheNewestGoesByTheDateInEitherFormAndLeavesOtherFilesAlone) {
    testing_support::TestWorld world;
    const std::filesystem::path folder = world.DataDir() / "cache";
    std::filesystem::create_directories(folder);
    const std::vector<std::string> files = {
        "Photo31122025235959.png",    // 2025-12-31, earlier form
        "Photo-20260101-000000.png",  // 2026-01-01
        "Photo02012026100000.png",    // 2026-01-02, earlier form: newest but one
        "Photo-20260103-080000.png",  // 2026-01-03: the newest
        "Photo-20250101-000000.png",  // the oldest
        "notes.txt",
        "Photo-broken.png",
        "Sweetduo.db",
    };
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the clean-up looks at them.
    for (const std::string& f : files) std::ofstream(folder / f) << f;
    std::filesystem::create_directories(folder / "Photo-20200101-000000.png");  // a folder

    // Five of the files have names that read as dates, so keeping two removes three. The folder
    // with a picture's name is neither counted nor removed.
    EXPECT_EQ(PhotoName::KeepNewest(folder, 2), 3u);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        left.insert(entry.path().filename().string());
    }
    // Going by text would keep the wrong pictures: '-' sorts before digits, so both day-first
    // names would come last and the one from 3 January 2026 would be removed.
    EXPECT_EQ(left, (std::set<std::string>{"Photo-20260103-080000.png", "Photo02012026100000.png",
                                           "notes.txt", "Photo-broken.png", "Sweetduo.db",
                                           "Photo-20200101-000000.png"}));
    EXPECT_EQ(PhotoName::KeepNewest(folder, 2), 0u) << "nothing more to remove";
    // A folder that doesn't exist gives 0 and no error, even when no picture is to be kept.
    EXPECT_EQ(PhotoName::KeepNewest(folder / "missing", 0), 0u);
}

}  // namespace
