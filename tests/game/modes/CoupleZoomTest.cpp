#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Png.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/EventSystem.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/CoupleZoom.h"
#include "game/dressing/DollController.h"
#include "game/dressing/ItemBtn.h"
#include "game/gallery/CaptureController.h"
#include "tests/game/modes/ModesWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace {

using engine::Vec2;
using modes_tests::ModesWorld;

// The session at one output pixel per canvas unit (canvas x + 540, 960 - y).
struct ZoomWorld : ModesWorld {
    ZoomWorld() : ModesWorld(1080, 1920) {
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        EXPECT_TRUE(EnterDressUp());
    }
    engine::EventSystem& Events() { return *engine::EventSystem::Current(); }
    CoupleZoom* Zoom() { return Session()->_coupleZoom.Get(); }
    float HolderScale() { return Zoom()->holder->Transform().localScale.x; }
    // A pixel over the couple's view that no doll, button or list takes.
    std::optional<Vec2> EmptySpot() {
        for (float y = 500; y <= 1100; y += 50) {
            for (float x = 200; x <= 900; x += 50) {
                const engine::RaycastHit hit = Events().Raycast({x, y});
                if (hit && hit.object == &Zoom()->Object()) return Vec2{x, y};
            }
        }
        return std::nullopt;
    }
    void Wheel(Vec2 pixel, float notches) {
        Events().PointerMove(pixel);
        Events().Wheel(notches);
        Frames(1);
    }
    // The couple's centre on the output, in pixels.
    Vec2 CouplePixel() {
        Vec2 corners[4];
        Session()->coupleDoll->Transform().WorldCorners(corners);
        const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        return {centre.x + 540, 960 - centre.y};
    }
};

TEST(CoupleZoom, TheWheelZoomsWithinBoundsAndADoubleTapPutsTheWholeCoupleBack) {
    ZoomWorld game;
    const auto spot = game.EmptySpot();
    ASSERT_TRUE(spot) << "some of the couple's view is free to press";
    game.Wheel(*spot, 1);
    EXPECT_FLOAT_EQ(game.HolderScale(), CoupleZoom::kWheelStep);
    game.Wheel(*spot, 30);
    EXPECT_FLOAT_EQ(game.HolderScale(), ZoomPan::kMaxScale);
    // Dragged far: the couple's centre stays on screen.
    testing_support::DragPixels(*game.run.world, *spot, {spot->x + 900, spot->y + 1500}, 10);
    const Vec2 centre = game.CouplePixel();
    EXPECT_GT(centre.x, 0);
    EXPECT_LT(centre.x, 1080);
    EXPECT_GT(centre.y, 0);
    EXPECT_LT(centre.y, 1920);
    EXPECT_FALSE(game.Zoom()->State().IsReset()) << "a drag is no tap";
    // Zoomed out as far as it goes is the whole view.
    game.Wheel(*spot, -30);
    EXPECT_FLOAT_EQ(game.HolderScale(), 1);
    EXPECT_TRUE(game.Zoom()->State().IsReset());

    game.Wheel(*spot, 3);
    ASSERT_GT(game.HolderScale(), 1.5f);
    const auto freeSpot = game.EmptySpot();
    ASSERT_TRUE(freeSpot);
    // One tap keeps the zoom, two taps slow apart too, two quick ones reset it.
    testing_support::TapPixel(*game.run.world, *freeSpot);
    EXPECT_GT(game.HolderScale(), 1.5f);
    game.Advance(1.0);
    testing_support::TapPixel(*game.run.world, *freeSpot);
    EXPECT_GT(game.HolderScale(), 1.5f);
    game.Frames(3);
    testing_support::TapPixel(*game.run.world, *freeSpot);
    EXPECT_FLOAT_EQ(game.HolderScale(), 1);
    EXPECT_EQ(game.Zoom()->holder->Transform().anchoredPosition, (Vec2{0, 0}));
}

TEST(CoupleZoom, APinchZoomsLikeTheWheel) {
    ZoomWorld game;
    const auto spot = game.EmptySpot();
    ASSERT_TRUE(spot);
    game.Events().PointerMove(*spot);
    game.Events().Pinch(1.5f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(game.HolderScale(), 1.5f);
    game.Events().Pinch(0.1f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(game.HolderScale(), 1);
}

TEST(CoupleZoom, AfterAZoomTheItemGridAndTheDollsStillTakeTheirTaps) {
    ZoomWorld game;
    // Zoomed in on the middle of the couple, where both dolls still show.
    game.Wheel(game.CouplePixel(), 3);
    ASSERT_GT(game.HolderScale(), 1.5f);
    // An item of the open tab, tapped by name through the raycast.
    GamePlay* gp = game.Session();
    DollController* girl = gp->coupleDoll->GetDollGirl();
    ItemBtn* item = nullptr;
    for (const auto& ref : gp->ListButtonItems()) {
        ItemBtn* b = ref.Get();
        if (b && b->Object().ActiveSelf() && !b->IsLockedDailyReward() &&
            !girl->CheckCurrentSkin(b->GetItemType(), b->SkinLink())) {
            item = b;
            break;
        }
    }
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(game.Tap(item->Object().Name()));
    game.Frames(2);
    EXPECT_TRUE(girl->CheckCurrentSkin(item->GetItemType(), item->SkinLink()))
        << "the zoomed couple does not cover the grid";
    EXPECT_GT(game.HolderScale(), 1.5f) << "an item tap keeps the zoom";
    // The boy, tapped on his chest where he is drawn now, becomes the dressed doll.
    engine::GameObject* boyArea = gp->coupleDoll->GetDollBoy()->Object().FindDeep("ChooseDollBoy");
    ASSERT_NE(boyArea, nullptr);
    Vec2 corners[4];
    boyArea->Transform().WorldCorners(corners);
    const Vec2 chest{(corners[0].x + corners[2].x) * 0.5f + 540,
                     960 - (corners[0].y * 0.3f + corners[2].y * 0.7f)};
    ASSERT_EQ(game.Events().Raycast(chest).object, boyArea);
    testing_support::TapPixel(*game.run.world, chest);
    game.Frames(2);
    EXPECT_EQ(gp->GetDoll(), gp->coupleDoll->GetDollBoy());
    EXPECT_GT(game.HolderScale(), 1.5f) << "one tap on a doll keeps the zoom";
    game.Advance(1.0);
    // Two quick taps on the doll: the whole couple again.
    testing_support::TapPixel(*game.run.world, chest);
    game.Frames(2);
    testing_support::TapPixel(*game.run.world, chest);
    EXPECT_FLOAT_EQ(game.HolderScale(), 1);
}

TEST(CoupleZoom, TheExportedPhotoIsTheSameWhateverTheZoomOnScreen) {
    ZoomWorld game;
    engine::Platform::Get()->info.cacheDir = game.run.world->DataDir() / "cache";
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(1.0);
    CaptureController* capture = game.Find<CaptureController>();
    ASSERT_TRUE(capture && capture->IsShown());
    CoupleZoom* zoom = capture->_coupleZoom.Get();
    ASSERT_NE(zoom, nullptr);
    const engine::Rect frame = capture->FrameArea();
    const Vec2 inside{frame.x + frame.width * 0.5f + 540, 960 - (frame.y + frame.height * 0.8f)};
    game.Wheel(inside, 4);
    ASSERT_GT(zoom->holder->Transform().localScale.x, 1.5f) << "the frame zooms under the wheel";
    game.Wheel(inside, -30);
    ASSERT_TRUE(zoom->State().IsReset());

    // Both exports in one frame, so the dolls' idle animation is at the same pose.
    // The pictures as the album received them.
    auto lastSaved = [&game] {
        const auto& saved = game.run.platform.album->saved;
        return saved.empty() ? engine::Bitmap{} : engine::DecodePng(saved.back().bytes);
    };
    ASSERT_TRUE(capture->ExportNow());
    const engine::Bitmap plain = lastSaved();
    ASSERT_FALSE(plain.Empty());
    zoom->ZoomAt(2.5f, {frame.x + frame.width * 0.5f, frame.y + frame.height * 0.8f});
    ASSERT_GT(zoom->holder->Transform().localScale.x, 2.0f);
    ASSERT_TRUE(capture->ExportNow());
    EXPECT_TRUE(lastSaved().rgba == plain.rgba) << "the export is unzoomed";
    EXPECT_GT(zoom->holder->Transform().localScale.x, 2.0f) << "and the screen zoomed again";
}

}  // namespace
