#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/data/UserData.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/modes/ModesWorld.h"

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
// old file, is logged once per save, is told to the player once a run, and the game goes on.
TEST(SaveFailure, ThePlayerIsToldOnceAndTheGameGoesOn) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    UserData& userData = *UserData::Instance();
    // Where the gallery file should go there is a folder with something in it: the final
    // rename of every write fails, as a write to a full disk does.
    const std::filesystem::path blocked = game.run.world->DataDir() / "galleryDataSaveName";
    std::filesystem::create_directories(blocked / "in-the-way");
    game.run.world->Logs().Clear();

    userData.GalleryData.AddDoll("0101", "0202", "Couple 1", FilterColor::None, 1, 1);
    game.Advance(1);
    userData.GalleryData.AddDoll("0303", "0404", "Couple 2", FilterColor::None, 1, 1);
    game.Advance(1);
    EXPECT_EQ(game.run.world->Logs().Count("Could not write the save file"), 2u)
        << "one line per save";
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 1u) << "told once";
    EXPECT_TRUE(std::filesystem::exists(blocked / "in-the-way"));
    EXPECT_EQ(userData.GalleryData.GetDataCount(), 2) << "the run keeps what the player did";

    game.Advance(3);
    EXPECT_TRUE(game.EnterDressUp()) << "the game keeps running";
    EXPECT_EQ(ToastsSaying(game, UserData::SAVE_FAILED_TOAST), 0u) << "gone, and not again";
}

}  // namespace
