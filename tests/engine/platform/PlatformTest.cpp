/*
 * Exercises the desktop side of the platform layer against real files and environment variables.
 * The album tests save small byte vectors below the test world's data folder and then look at the
 * returned flag, the files and the log, covering unsafe names, name clashes, an unusable root and
 * a full disk. The folder tests set environment variables, and in one case a user-dirs.dirs file,
 * before they ask for a default folder, so they touch state shared by the whole process. The rest
 * covers the review service's refusal and a fake platform reached through the engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/DesktopPlatform.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestWorld.h"

TEST(DesktopPlatform, AlbumWritesIntoItsFolderAndRefusesUnsafeNames) {
    testing_support::TestWorld world;
    engine::FolderPhotoAlbum album(world.DataDir() / "Pictures");
    const std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(album.Save(bytes, "Photo24122026183005.png", "Sweet Duo"));
    std::ifstream in(world.DataDir() / "Pictures" / "Sweet Duo" / "Photo24122026183005.png",
                     std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), std::string("\x01\x02\x03"));
    // A file name has to be one plain path component: these climb up, contain a separator, are
    // empty or name the parent folder.
    for (const char* bad : {"../escape.png", "a/b.png", "", ".."}) {
        EXPECT_FALSE(album.Save(bytes, bad, "Sweet Duo")) << bad;
    }
    // The album's folder name is held to the same rule as the file name.
    EXPECT_FALSE(album.Save(bytes, "ok.png", "../Elsewhere"));
    EXPECT_TRUE(world.Logs().Contains("unsafe name"));
}

TEST(DesktopPlatform, TheReviewAnswersThatThereIsNoStore) {
    engine::DesktopReview review;
    std::vector<engine::ReviewService::Result> answers;
    review.RequestReview([&](engine::ReviewService::Result r) { answers.push_back(r); });
    review.LaunchReview([&](engine::ReviewService::Result r) { answers.push_back(r); });
    // Nothing is pumped or waited for in between, so both answers have to arrive during the two
    // calls themselves.
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& answer : answers) {
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.error, "PLAY_STORE_NOT_FOUND");
    }
}

TEST(DesktopPlatform, FoldersFollowXdgVariables) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    // The XDG rules call for absolute paths, so a relative one counts as unset and the cache
    // folder falls back to one under .cache.
    setenv("XDG_CACHE_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::DefaultDataDir("sweetduo"), std::filesystem::path("/tmp/xdg-data/sweetduo"));
    EXPECT_NE(engine::DefaultCacheDir("sweetduo").string().find(".cache/sweetduo"),
              std::string::npos);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
}

TEST(FakePlatformTest, IsReachableThroughTheEngine) {
    testing_support::TestWorld world;
    auto fakes = testing_support::FakePlatform::Install(world.Engine(), {});
    ASSERT_EQ(engine::Platform::Get(), fakes.platform);
    // The call goes through the global accessor, so the pulse reaches the fake only if Install
    // made it the current platform.
    engine::Platform::Get()->haptics->Vibrate(100);
    EXPECT_EQ(fakes.haptics->pulses, std::vector<int>{100});
}

TEST(DesktopPlatform, AlbumGivesALaterPhotoOfTheSameSecondAFreeName) {
    testing_support::TestWorld world;
    const auto folder = world.DataDir() / "Pictures" / "Sweet Duo";
    engine::FolderPhotoAlbum album(world.DataDir() / "Pictures");
    const std::vector<uint8_t> first{1}, second{2}, third{3};
    ASSERT_TRUE(album.Save(first, "Photo24122026183005.png", "Sweet Duo"));
    ASSERT_TRUE(album.Save(second, "Photo24122026183005.png", "Sweet Duo"));
    ASSERT_TRUE(album.Save(third, "Photo24122026183005.png", "Sweet Duo"));
    // The number goes before the extension and starts at 2, so the third save of the same name
    // ends in _3.
    EXPECT_EQ(album.LastPath(), folder / "Photo24122026183005_3.png");
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    EXPECT_EQ(read(folder / "Photo24122026183005.png"), "\x01") << "the first photo is kept";
    EXPECT_EQ(read(folder / "Photo24122026183005_2.png"), "\x02");
    EXPECT_EQ(read(folder / "Photo24122026183005_3.png"), "\x03");
    // Nothing but the pictures: no temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 3);
}

TEST(DesktopPlatform, AlbumReportsAFolderItCannotWriteWithOneLineAndItsReason) {
    testing_support::TestWorld world;
    // The pictures folder is a file, so no album folder can be made in it.
    const auto root = world.DataDir() / "NotAFolder";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // album gets its path.
    std::ofstream(root) << "x";
    engine::FolderPhotoAlbum album(root);
    EXPECT_FALSE(album.Save({1, 2, 3}, "Photo.png", "Sweet Duo"));
    EXPECT_EQ(world.Logs().Count("Could not save the picture Photo.png"), 1u);
    EXPECT_TRUE(world.Logs().Contains("can't be made ("));
}

TEST(DesktopPlatform, AlbumReportsAFullDisk) {
    testing_support::TestWorld world;
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // A picture that can't be written (the stream fails) is reported, never taken as saved.
    const auto folder = world.DataDir() / "Pictures" / "Sweet Duo";
    std::filesystem::create_directories(folder);
    // The album writes Photo.png under the temporary name .Photo.png.part first. Linking that name
    // to /dev/full makes the writes fail for lack of space while the folder itself stays usable.
    std::filesystem::create_symlink("/dev/full", folder / ".Photo.png.part");
    engine::FolderPhotoAlbum album(world.DataDir() / "Pictures");
    EXPECT_FALSE(album.Save(std::vector<uint8_t>(64 * 1024, 7), "Photo.png", "Sweet Duo"));
    // The final name must not appear, or a failed save would look like a finished picture.
    EXPECT_FALSE(std::filesystem::exists(folder / "Photo.png"));
    EXPECT_EQ(world.Logs().Count("Could not save the picture"), 1u);
    EXPECT_TRUE(world.Logs().Contains("No space left on device"));
}

TEST(DesktopPlatform, PicturesFolderComesFromUserDirs) {
    testing_support::TestWorld world;
    const auto config = world.DataDir() / "config";
    std::filesystem::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const char* home = std::getenv("HOME");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes HOME.
    const std::string oldHome = home ? home : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("HOME", "/home/someone", 1);
    // Cleared so that the answer can come only from the file and HOME.
    unsetenv("XDG_PICTURES_DIR");
    // $HOME inside the file takes the value set above, so $HOME/Bilder becomes
    // /home/someone/Bilder.
    EXPECT_EQ(engine::DefaultPicturesDir(), std::filesystem::path("/home/someone/Bilder"));
    // Opening the file again truncates it, which removes the pictures entry. The next call has to
    // notice, so the first answer can't be cached, and it falls back to Pictures under HOME.
    std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n";
    EXPECT_EQ(engine::DefaultPicturesDir(), std::filesystem::path("/home/someone/Pictures"));
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", oldHome.c_str(), 1);
}
