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
    std::ifstream in(world.DataDir() / "Pictures" / "Sweet Duo" / "Photo24122026183005.png", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), std::string("\x01\x02\x03"));
    for (const char* bad : {"../escape.png", "a/b.png", "", ".."}) {
        EXPECT_FALSE(album.Save(bytes, bad, "Sweet Duo")) << bad;
    }
    EXPECT_FALSE(album.Save(bytes, "ok.png", "../Elsewhere"));
    EXPECT_TRUE(world.Logs().Contains("unsafe name"));
}

TEST(DesktopPlatform, TheReviewAnswersThatThereIsNoStore) {
    engine::DesktopReview review;
    std::vector<engine::ReviewService::Result> answers;
    review.RequestReview([&](engine::ReviewService::Result r) { answers.push_back(r); });
    review.LaunchReview([&](engine::ReviewService::Result r) { answers.push_back(r); });
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& answer : answers) {
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.error, "PLAY_STORE_NOT_FOUND");
    }
}

TEST(DesktopPlatform, FoldersFollowXdgVariables) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    setenv("XDG_CACHE_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::DefaultDataDir("sweetduo"), std::filesystem::path("/tmp/xdg-data/sweetduo"));
    EXPECT_NE(engine::DefaultCacheDir("sweetduo").string().find(".cache/sweetduo"), std::string::npos);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
}

TEST(FakePlatformTest, IsReachableThroughTheEngine) {
    testing_support::TestWorld world;
    auto fakes = testing_support::FakePlatform::Install(world.Engine(), {});
    ASSERT_EQ(engine::Platform::Get(), fakes.platform);
    engine::Platform::Get()->haptics->Vibrate(100);
    EXPECT_EQ(fakes.haptics->pulses, std::vector<int>{100});
}
