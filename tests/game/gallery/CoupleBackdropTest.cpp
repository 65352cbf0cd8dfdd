#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueListController.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/ItemGalleryController.h"
#include "tests/game/gallery/GalleryWorld.h"

// The backdrop behind a couple wherever it is drawn: the photo frame, the exported picture, the
// gallery entry and its popup show the girl's four background layers as the session does.

namespace {

using gallery_tests::GalleryWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

// The photo frame's own backdrop, under every layer.
constexpr int kBackdrop[3] = {255, 237, 245};

// Scrolls the session's tab bar to a tab, taps it, then taps an item of it, all by name.
bool Choose(GalleryWorld& game, ITEM_TYPE type, const std::string& item) {
    GamePlay* session = game.Session();
    int shown = 0;
    CatalogueBtn* tab = nullptr;
    for (const auto& ref : session->ListCatalouge()) {
        if (ref && ref->Object().ActiveSelf()) {
            ++shown;
            if (ref->GetCatalougeItemType() == type) tab = ref.Get();
        }
    }
    if (!tab) return false;
    const float x = shown > 1 ? static_cast<float>(tab->CatalogueIndex()) / (shown - 1) : 0;
    session->_catalogueList->Scroll()->SetHorizontalNormalizedPosition(std::min(1.0f, x));
    game.Frames(2);
    if (!game.Tap(tab->Object().Name())) return false;
    game.Frames(2);
    const bool tapped = game.Tap(item);
    game.Frames(2);
    return tapped;
}

// A background picture as the content holds it.
engine::Bitmap Layer(const std::string& path) {
    return engine::LoadPng(std::string(SWEET_CONTENT_DIR) + "/" + path + ".png");
}

// The share of the picture's backdrop samples (the strips left and right of the couple) that
// match the layers stretched over the picture and blended over the backdrop in order, within a
// few levels per channel.
double BackdropMatch(const engine::Bitmap& picture, const std::vector<engine::Bitmap>& layers) {
    int matched = 0;
    int samples = 0;
    const int side = picture.width / 14;
    for (int y = 2; y < picture.height - 2; y += 5) {
        for (int x = 2; x < picture.width - 2; x += 5) {
            if (x >= side && x < picture.width - side) continue;
            double rgb[3] = {kBackdrop[0], kBackdrop[1], kBackdrop[2]};
            for (const engine::Bitmap& layer : layers) {
                const int u =
                    std::min(layer.width - 1, (2 * x + 1) * layer.width / (2 * picture.width));
                const int v =
                    std::min(layer.height - 1, (2 * y + 1) * layer.height / (2 * picture.height));
                const uint8_t* texel = &layer.rgba[static_cast<size_t>((v * layer.width + u) * 4)];
                const double a = texel[3] / 255.0;
                for (int c = 0; c < 3; ++c) rgb[c] = texel[c] * a + rgb[c] * (1 - a);
            }
            const uint8_t* pixel = &picture.rgba[static_cast<size_t>((y * picture.width + x) * 4)];
            bool close = true;
            for (int c = 0; c < 3; ++c) close = close && std::abs(pixel[c] - rgb[c]) <= 8;
            matched += close ? 1 : 0;
            ++samples;
        }
    }
    return samples ? static_cast<double>(matched) / samples : 0;
}

// A rectangle of the screen drawn on its own, the way the export draws the photo frame.
engine::Bitmap Draw(engine::GameObject* rect, engine::GameObject* subtree) {
    engine::Vec2 corners[4];
    rect->Transform().WorldCorners(corners);
    engine::Vec2 lo = corners[0];
    engine::Vec2 hi = corners[0];
    for (const engine::Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const int width = static_cast<int>(hi.x - lo.x);
    const int height = static_cast<int>(hi.y - lo.y);
    return engine::UiRenderSystem::Current()->CaptureArea(
        {lo.x, lo.y, static_cast<float>(width), static_cast<float>(height)}, width, height,
        subtree);
}

TEST(CoupleBackdrop, TheExportedPictureShowsEveryBackgroundLayerTheSessionChose) {
    // One canvas unit per pixel: the picture is the frame at its size.
    GalleryWorld game(1080, 1920);
    game.EnterDressUp();
    const engine::Bitmap plain = Layer("Background/Plain/Plain03");
    const engine::Bitmap pattern = Layer("Background/Pattern/Pattern02");
    const engine::Bitmap gradient = Layer("Background/Gradient/Gradient04");
    const engine::Bitmap scenery = Layer("Background/Scenery/Scenery03");
    ASSERT_FALSE(plain.Empty() || pattern.Empty() || gradient.Empty() || scenery.Empty());

    // Each step adds a layer in the session, then photographs and exports the couple; the last
    // picks a scenery on the photo screen, which takes the plain colour off.
    struct Step {
        const char* what;
        ITEM_TYPE type;
        const char* item;
        std::vector<const engine::Bitmap*> layers;
    };
    const Step steps[] = {
        {"plain 03", ITEM_TYPE::PLAIN, "GirlPlain03", {&plain}},
        {"pattern 02", ITEM_TYPE::PATTERN, "GirlPattern02", {&plain, &pattern}},
        {"gradient 04", ITEM_TYPE::GRADIENT, "GirlGradient04", {&plain, &pattern, &gradient}},
        {"scenery 03 on the photo screen",
         ITEM_TYPE::SCENERY,
         "GirlScenery03",
         {&scenery, &pattern, &gradient}},
    };
    CaptureController* capture = game.Capture();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.type == ITEM_TYPE::SCENERY) {
            ASSERT_TRUE(game.Tap(step.item));
            game.Advance(1);
        } else {
            if (capture->IsShown()) {
                ASSERT_TRUE(game.Tap("OnClickButtonBack"));
                game.Frames(2);
            }
            ASSERT_TRUE(Choose(game, step.type, step.item));
            ASSERT_TRUE(game.Tap("OnClickCapture"));
            game.Advance(1);
        }
        ASSERT_TRUE(capture->IsShown());
        game.run.platform.album->saved.clear();
        ASSERT_TRUE(game.Tap("OnClickButtonCapture"));
        game.Frames(2);
        ASSERT_EQ(game.run.platform.album->saved.size(), 1u);
        const engine::Bitmap picture = engine::DecodePng(game.run.platform.album->saved[0].bytes);
        std::vector<engine::Bitmap> expected;
        for (const engine::Bitmap* layer : step.layers) expected.push_back(*layer);
        EXPECT_GE(BackdropMatch(picture, expected), 0.95);
        // The toast over the buttons goes first.
        game.Advance(3);
    }

    // The record holds the four codes; the gallery entry and its popup draw them as the photo.
    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Advance(2.5);
    const DollGalleryData* record = game.Data()->GalleryData.GetDollByIndex(0);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->DollGirlData.ends_with("03000204")) << record->DollGirlData;
    ASSERT_TRUE(game.Gallery()->IsShown());
    ItemGalleryController* entry = game.Gallery()->EntryAt(0);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->_ui->ActiveInHierarchy()) << "the first entry is in view";
    const std::vector<engine::Bitmap> saved = {scenery, pattern, gradient};
    EXPECT_GE(
        BackdropMatch(Draw(entry->_background->GetGameObject()->Parent(), entry->GetGameObject()),
                      saved),
        0.95)
        << "the gallery entry";
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    PopupGalleryInfoController* popup = game.InfoPopup();
    ASSERT_TRUE(popup && popup->IsVisible());
    EXPECT_GE(BackdropMatch(Draw(popup->_background->GetGameObject()->Parent(),
                                 popup->_background->GetGameObject()->Parent()),
                            saved),
              0.95)
        << "the info popup";
}

}  // namespace
