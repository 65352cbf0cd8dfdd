/*
 * Checks the on-screen developer helpers: the frame rate label and its box, the button panel and
 * the texture memory readout. The frame rate tests drive a small world with chosen frame lengths
 * and time scales, while the panel test calls the button handlers directly in a full game world.
 * The readout needs only a headless renderer, a page cache and two temporary pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/PageCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/shell/dev/DEVTOOL.h"
#include "game/shell/dev/Fps.h"
#include "game/shell/dev/TextureBudgetReadout.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace {

// An exact half goes to the even neighbour, so 59.5 and 60.5 both show 60 while 61.5 shows 62.
TEST(FpsReadout, LabelRoundsHalvesToEven) {
    EXPECT_EQ(Fps::Label(59.5f), "FPS: 60");
    EXPECT_EQ(Fps::Label(60.5f), "FPS: 60");
    EXPECT_EQ(Fps::Label(61.5f), "FPS: 62");
    EXPECT_EQ(Fps::Label(59.49f), "FPS: 59");
    EXPECT_EQ(Fps::Label(0.4f), "FPS: 0");
}

TEST(FpsReadout, SamplesTheUnscaledFrameRateEveryTenthOfASecond) {
    testing_support::TestWorld world;
    engine::Canvas* canvas = testing_support::MakeCanvas("Canvas", 0, 540, 960);
    engine::GameObject* object = world.Create("Fps", canvas->GetGameObject());
    object->Transform().StretchToParent();
    auto* fps = object->AddComponent<Fps>();
    world.Frames(1, 1.0f / 50);
    EXPECT_EQ(fps->depth, 2);
    EXPECT_FLOAT_EQ(fps->count, 0) << "no sample before 0.1 s";
    // With the frame above this makes 0.16 s at 0.02 s a frame, enough to pass the 0.1 s mark.
    world.Frames(7, 1.0f / 50);
    EXPECT_NEAR(fps->count, 50, 0.01f);
    // A time scale of 0.5 halves the game's time, not the frame rate.
    world.Engine().SetTimeScale(0.5f);
    // Twelve frames of 0.025 s last 0.3 s, so a sample taken across the change of rate is followed
    // by a newer one.
    world.Frames(12, 1.0f / 40);
    EXPECT_NEAR(fps->count, 40, 0.01f);
    EXPECT_EQ(fps->LabelText()->GetText(), "FPS: 40");
}

TEST(FpsReadout, DrawsItsBoxAtFixedScreenPixelsWhateverTheCanvasScale) {
    testing_support::TestWorld world;
    engine::Canvas* canvas = testing_support::MakeCanvas("Canvas", 0, 540, 960);  // scale 0.5
    engine::GameObject* object = world.Create("Fps", canvas->GetGameObject());
    object->Transform().StretchToParent();
    auto* fps = object->AddComponent<Fps>();
    world.Frames(1);
    engine::GameObject* box = object->Find("FpsBox");
    ASSERT_NE(box, nullptr);
    engine::Vec2 corners[4];
    box->Transform().WorldCorners(corners);
    // Corner 1 is the top left and corner 3 the bottom right. On screen the box is 150 by 100
    // pixels with a margin of 5, which is 300 by 200 units on this half-scale canvas.
    const engine::Vec2 topLeft = canvas->CanvasToScreen(corners[1]);
    const engine::Vec2 bottomRight = canvas->CanvasToScreen(corners[3]);
    EXPECT_NEAR(topLeft.x, 5, 0.01f);
    EXPECT_NEAR(topLeft.y, 5, 0.01f);
    EXPECT_NEAR(bottomRight.x, 155, 0.01f);
    EXPECT_NEAR(bottomRight.y, 105, 0.01f);
    EXPECT_EQ(fps->LabelText()->fontSize, 60) << "30 pixels at half scale";
    EXPECT_EQ(fps->LabelText()->color, engine::Color::Black());
}

TEST(DeveloperPanel, ItsButtonsShowThePanelWipePreferencesAndToggleTheDailyTest) {
    testing_support::GameWorld game;
    game.Start();
    engine::GameObject* root = engine::GameObject::Create("DevCanvas");
    auto* devTool = root->AddComponent<DEVTOOL>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", root);
    panel->SetActive(false);
    devTool->_panel = panel;

    devTool->OnClickShowHide();
    EXPECT_TRUE(panel->ActiveSelf());
    devTool->OnClickShowHide();
    EXPECT_FALSE(panel->ActiveSelf());

    UserData* userData = UserData::Instance();
    userData->SetGem(500);
    // This entry guarantees that there is something to wipe, so the empty check cannot pass by
    // default.
    game.Prefs().SetString("anything", "at all");
    devTool->OnClickDeleteData();
    EXPECT_TRUE(game.Prefs().Entries().empty());

    EXPECT_FALSE(userData->IsTestDaily);
    devTool->OnClickTestDaily();
    EXPECT_TRUE(userData->IsTestDaily);
    devTool->OnClickTestDaily();
    EXPECT_FALSE(userData->IsTestDaily);

    // Without a callback the button only writes a log line; once spawnGift is set, the same click
    // calls it.
    devTool->OnClickTestGift();
    EXPECT_TRUE(game.Logs().Contains("no gift controller"));
    int gifts = 0;
    devTool->spawnGift = [&] { ++gifts; };
    devTool->OnClickTestGift();
    EXPECT_EQ(gifts, 1);
}

}  // namespace

TEST(TextureBudgetReadout, ShowsWhatIsResidentAgainstTheBudget) {
    auto renderer = engine::SdlRenderer::CreateHeadless(4, 4);
    engine::PageCache pages(*renderer);
    pages.SetBudget(size_t{64} << 20);
    EXPECT_EQ(TextureBudgetReadout::Label(pages), "Textures 0.0/64 MiB, 0/0 pages");
    // Four bytes a pixel make 1024 x 512 x 4 = 2,097,152 bytes, exactly the 2.0 MiB expected
    // below.
    std::vector<uint8_t> pixels(static_cast<size_t>(1024) * 512 * 4, 255);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sweetduo-readout";
    std::filesystem::create_directories(dir);
    engine::Bitmap image{1024, 512, pixels};
    ASSERT_TRUE(engine::SavePng(image, dir / "A.png", true));
    ASSERT_TRUE(engine::SavePng(image, dir / "B.png", true));
    // The cache lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a local object.
    std::shared_ptr<engine::PageCache> shared(&pages, [](engine::PageCache*) {});
    auto a = pages.Make(shared, engine::ProbePicture(dir / "A.png"), "A.png");
    auto b = pages.Make(shared, engine::ProbePicture(dir / "B.png"), "B.png");
    // Asking for the backing brings in the first picture only. The second is registered but not
    // resident, hence 1 of 2 pages.
    ASSERT_TRUE(a->Backing());
    EXPECT_EQ(TextureBudgetReadout::Label(pages), "Textures 2.0/64 MiB, 1/2 pages");
    std::filesystem::remove_all(dir);
}
