#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/data/UserData.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/modes/ModesWorld.h"
#include "tests/support/SmallFileSystem.h"

namespace {

using modes_tests::ModesWorld;

size_t ToastsSaying([[maybe_unused]] ModesWorld& game, const std::string& text) {
    std::vector<Toast*> toasts;
    UIManager::Instance()->GetGameObject()->GetComponentsInChildren(toasts);
    size_t count = 0;
    for (Toast* toast : toasts) count += toast->GetText()->GetText() == text ? 1 : 0;
    return count;
}

// A save that can't be written (a full disk, a file the folder won't let us replace) keeps the
// old file, is logged once per save and is told to the player at the failing save, once per
// burst of failures; the gallery holds only what was stored.
TEST(SaveFailure, ThePlayerIsToldAtEachBurstAndTheGameGoesOn) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    UserData& userData = *UserData::Instance();
    game.Advance(3);
    // Where the gallery file should go there is a folder with something in it: the final
    // rename of every write fails, as a write to a full disk does.
    const std::filesystem::path blocked = game.run.world->DataDir() / "galleryDataSaveName";
    std::filesystem::create_directories(blocked / "in-the-way");
    game.run.world->Logs().Clear();

    EXPECT_FALSE(userData.GalleryData.AddDoll("0101", "0202", "Couple 1", FilterColor::None, 1, 1));
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 1u) << "told at the failing save";
    game.Advance(1);
    userData.GalleryData.AddDoll("0303", "0404", "Couple 2", FilterColor::None, 1, 1);
    game.Advance(0.5);
    EXPECT_EQ(game.run.world->Logs().Count("Could not write the save file"), 2u)
        << "one line per save";
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 1u) << "one notice per burst";
    EXPECT_TRUE(std::filesystem::exists(blocked / "in-the-way"));
    EXPECT_EQ(userData.GalleryData.GetDataCount(), 0) << "nothing shown that is not stored";

    game.Advance(3);
    EXPECT_TRUE(game.EnterDressUp()) << "the game keeps running";
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 0u) << "gone with its burst";
    userData.GalleryData.AddDoll("0505", "0606", "Couple 1", FilterColor::None, 1, 1);
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 1u) << "a later failure is told";
}

// The data folder on a small disk of its own, which the test fills.
TEST(SaveFailure, APreferenceWriteOnAFullDiskIsToldAtTheTapThatMadeIt) {
    testing_support::SmallFileSystem disk(16 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    std::unique_ptr<ModesWorld> world;
    {
        testing_support::ScopedTempRoot root(disk.Path());
        world = std::make_unique<ModesWorld>();
    }
    ModesWorld& game = *world;
    game.Start();
    game.RunUntilHome();
    UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    game.Advance(3);
    ASSERT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 0u);
    const int sessions = UserData::Instance()->StartLevelCount();
    disk.Fill();
    game.run.world->Logs().Clear();

    ASSERT_TRUE(game.Tap("OnClickDressUp"));  // counts a session of play
    game.Advance(1);
    EXPECT_EQ(UserData::Instance()->StartLevelCount(), sessions) << "the count was not kept";
    EXPECT_TRUE(game.run.world->Logs().Contains("database or disk is full"));
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 1u);
}

}  // namespace
