#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/UserData.h"
#include "game/gallery/CaptureController.h"
#include "game/shell/screens/ScreenId.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/gallery/GalleryWorld.h"
#include "tests/game/modes/KeyPresses.h"

// A whole dress-up and its photo, from home to the gallery, with the keys alone.
namespace {

using gallery_tests::GalleryWorld;
using namespace key_presses;

TEST(KeyboardRound, ADressUpAndItsPhotoWithoutTheMouse) {
    GalleryWorld game;
    game.Advance(1.5);
    const int saved = game.Data()->GalleryData.GetDataCount();
    ASSERT_TRUE(PressByKeys(game, "OnClickDressUp", 3));
    ASSERT_EQ(InfoOf(ScreenRegistry::Front()).name, InfoOf(ScreenId::DressUp).name);
    // The tab bar changes tab as the ring moves along it.
    ASSERT_TRUE(TabTo(game, "SKIN"));
    ASSERT_TRUE(ArrowTo(game, Key::Right, "OUTFIT"));
    ASSERT_NE(game.run.input->FindTappable("GirlOutfit01"), nullptr);
    // Down a row and along the grid to an outfit, worn with Enter.
    ASSERT_TRUE(TabTo(game, "GirlOutfit01"));
    Press(game, Key::Down);
    Press(game, Key::Right);
    const std::string chosen = Focused(game);
    ASSERT_NE(chosen, "");
    ASSERT_NE(chosen, "GirlOutfit01");
    Press(game, Key::Return);
    game.Advance(1);
    const std::string worn =
        game.SessionGirl()->GetDollData()[static_cast<int>(Configs::ITEM_TYPE::OUTFIT)];
    EXPECT_NE(chosen.find(worn.substr(worn.size() - 2)), std::string::npos) << worn;

    ASSERT_TRUE(PressByKeys(game, "OnClickCapture", 1.5));
    ASSERT_TRUE(game.Capture()->IsShown());
    ASSERT_TRUE(PressByKeys(game, "OnClickButtonSaveAvatar", 3));
    EXPECT_EQ(game.Data()->GalleryData.GetDataCount(), saved + 1);
}

}  // namespace
