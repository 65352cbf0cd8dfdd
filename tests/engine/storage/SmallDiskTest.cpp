/*
 * Puts the stores on a small mounted file system to see how they behave when the disk turns
 * read-only or full. Each test saves good data first, then spoils the disk, and only then starts
 * the log capture, so just the messages of the failing phase count. Where the file system cannot
 * be mounted, the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestLog.h"

using testing_support::SmallFileSystem;

namespace {

// Reads around the store; a file that cannot be opened gives an empty string.
std::string Text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory order is unspecified, so the names are sorted to make the before and after lists
// comparable.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadOnlyDataFolder, TheStoredValuesAreReadAndNothingIsChangedOnDisk) {
    SmallFileSystem disk(1 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    const std::string folder = disk.Path().string();
    {
        // This scope ends both stores before the disk turns read-only, so the stores built later
        // can only know what reached the disk.
        engine::PreferenceStore prefs(folder);
        prefs.SetFloat("gem", 250);
        prefs.SetString("userName", "Mina");
        engine::SaveFileStore saves(folder);
        ASSERT_TRUE(saves.Write("galleryDataSaveName", R"({"_listDollGalleryData":[]})"));
    }
    ASSERT_TRUE(disk.MakeReadOnly());
    const std::vector<std::string> before = Names(disk.Path());

    testing_support::ScopedLogCapture capture;
    engine::PreferenceStore prefs(folder);
    EXPECT_EQ(prefs.GetStatus(), engine::PreferenceStore::Status::ReadOnlyCopy) << prefs.Problem();
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_FLOAT_EQ(prefs.GetFloat("gem", 0), 250) << "the player's diamonds, not the default";
    EXPECT_EQ(prefs.GetString("userName"), "Mina");
    // In this state the preferences work on a copy in memory: the new value is visible at once,
    // but IsPersistent has already said that it will not be kept.
    prefs.SetFloat("gem", 300);
    EXPECT_FLOAT_EQ(prefs.GetFloat("gem", 0), 300) << "changes last for the run";

    engine::SaveFileStore saves(folder);
    EXPECT_FALSE(saves.IsWritable());
    EXPECT_EQ(saves.Read("galleryDataSaveName"), R"({"_listDollGalleryData":[]})");
    // The repeated attempts show that a read-only folder is reported once and not once per refused
    // write.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(saves.Write("galleryDataSaveName", "{}"));
    }
    EXPECT_EQ(capture.Sink().Count("The save folder"), 1u) << "said once, not per write";
    // The refusal must also avoid the per-file failure message, the one the full-disk test
    // expects.
    EXPECT_EQ(capture.Sink().Count("Could not"), 0u);
    EXPECT_EQ(Names(disk.Path()), before) << "nothing moved aside, nothing created";
}

TEST(FullDisk, ASaveThatDoesNotFitKeepsThePreviousFileAndSaysSoOnce) {
    SmallFileSystem disk(256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    engine::SaveFileStore saves(disk.Path().string());
    const std::string old = R"({"_listDollGalleryData":[{"DollName":"Couple 1"}]})";
    ASSERT_TRUE(saves.Write("galleryDataSaveName", old));
    // Filling comes after the first save, so that save fits and only the next one runs out of
    // room.
    disk.Fill();

    testing_support::ScopedLogCapture capture;
    const std::string bigger(8 * 1024, 'x');
    EXPECT_FALSE(saves.Write("galleryDataSaveName", "[\"" + bigger + "\"]"));
    // The old content can survive only if the new text is completed elsewhere before it takes the
    // file's place.
    EXPECT_EQ(Text(disk.Path() / "galleryDataSaveName"), old);
    EXPECT_EQ(capture.Sink().Count("Could not write the save file"), 1u);
    EXPECT_EQ(saves.WritesFailed(), 1);
    // A half-written temporary file would hold on to scarce space, so nothing but the save and the
    // filler may remain.
    for (const std::string& name : Names(disk.Path())) {
        EXPECT_TRUE(name == "galleryDataSaveName" || name == ".filler") << "left over: " << name;
    }

    // Room again: the next save goes through.
    std::filesystem::remove(disk.Path() / ".filler");
    // The same store object succeeds now, so a failed write does not switch it off for later ones.
    EXPECT_TRUE(saves.Write("galleryDataSaveName", "[\"" + bigger + "\"]"));
}

}  // namespace
