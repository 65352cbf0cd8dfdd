/*
 * Follows item colours from the dress-up screen to the places a couple is shown: the photo frame,
 * the saved record, the gallery entry, its popup, the session reopened from there, and home. A
 * colour is checked in two ways, as the doll's colour text such as "FRONT_HAIR:3" and as
 * honey-coloured pixels counted in the exported picture. An export leaves the photo screen open,
 * so a test can take one picture before a colour is picked and others after it, and compare the
 * counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/CurrentColors.h"
#include "game/dressing/ItemColorBar.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/ItemGalleryController.h"
#include "game/modes/Home.h"
#include "tests/game/gallery/GalleryWorld.h"
#include "tests/support/FakePlatform.h"

namespace {

using gallery_tests::GalleryWorld;

// Pixels of the honey swatch's hue (red and green high, blue well under them): hardly any in
// the default couple on its pink backdrop, many once the hair is honey.
int HoneyPixels(const engine::Bitmap& picture) {
    int count = 0;
    // Four bytes make a pixel. The bound is written as i + 3 < size so that an empty picture gives
    // a count of 0 and a cut-off last pixel is skipped.
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        const int r = picture.rgba[i], g = picture.rgba[i + 1], b = picture.rgba[i + 2];
        // Ratios in whole numbers: green at least 60% of red, blue under 60% of green. The pixel
        // 200, 140, 60 counts (1400 >= 1200 and 600 < 840); 200, 140, 100 doesn't, as 1000 is not
        // under 840.
        if (r > 110 && g > 80 && g * 10 >= r * 6 && b * 10 < g * 6) ++count;
    }
    return count;
}

// The photo screen's export button, and the picture it wrote.
engine::Bitmap Export(GalleryWorld& game) {
    // Earlier exports are dropped first, so that the size check and saved[0] are about this tap
    // alone.
    game.run.platform.album->saved.clear();
    EXPECT_TRUE(game.Tap("OnClickButtonCapture"));
    game.Frames(2);
    EXPECT_EQ(game.run.platform.album->saved.size(), 1u);
    engine::Bitmap picture;
    // The expectation above doesn't end the function, so an empty album must not be indexed; the
    // caller then gets an empty picture with no honey pixels.
    if (!game.run.platform.album->saved.empty()) {
        picture = engine::DecodePng(game.run.platform.album->saved[0].bytes);
    }
    // The toast over the buttons goes first.
    game.Advance(3);
    return picture;
}

// Without a frame the answer is "?", which matches no expected colour text, so the comparison
// fails instead of a null frame being read.
std::string FrameGirlColors(GalleryWorld& game) {
    CaptureFrame* frame = game.Capture()->_captureFrame.Get();
    return frame ? frame->coupleDollCapture->GetDollGirl()->GetColorText() : "?";
}

TEST(ItemColorsFlow, AHairColourSurvivesSaveGalleryPhotoAndExport) {
    constexpr int kHoney = 3;
    const std::string colors = "FRONT_HAIR:3";
    GalleryWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    ASSERT_TRUE(game.Tap("FRONT_HAIR"));
    game.Frames(2);

    // The couple in its own colours, as the reference.
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(1);
    // Some pixels may match even before the hair is coloured, so later counts are measured against
    // this one and not against zero.
    const int own = HoneyPixels(Export(game));
    ASSERT_TRUE(game.Tap("OnClickButtonBack"));
    game.Frames(2);

    ASSERT_TRUE(game.Tap("ItemColor" + std::to_string(kHoney)));
    game.Frames(1);
    EXPECT_EQ(game.SessionGirl()->GetColorText(), colors);
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(1);
    EXPECT_EQ(FrameGirlColors(game), colors) << "the photo's couple";
    const int session = HoneyPixels(Export(game));
    EXPECT_GT(session, own + 2000) << "the exported hair is honey (" << own << " before)";

    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Advance(2.5);
    // Only the girl was coloured, so the boy's text must be stored empty. The save file is
    // searched as well, since a right record in memory doesn't show that the colour was written
    // out.
    const DollGalleryData* record = game.Data()->GalleryData.GetDollByIndex(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DollGirlColors, colors);
    EXPECT_EQ(record->DollBoyColors, "");
    EXPECT_NE(game.SaveFile("galleryDataSaveName").find(R"("DollGirlColors":"FRONT_HAIR:3")"),
              std::string::npos);

    ASSERT_TRUE(game.Gallery()->IsShown());
    ItemGalleryController* entry = game.Gallery()->EntryAt(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->coupleDoll->GetDollGirl()->GetColorText(), colors) << "the gallery entry";
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    ASSERT_TRUE(game.InfoPopup()->IsVisible());
    EXPECT_EQ(game.InfoPopup()->coupleDoll->GetDollGirl()->GetColorText(), colors) << "the popup";

    // The saved couple's photo, from the popup: the session and the photo get the colour back.
    ASSERT_TRUE(game.TapThroughTransition("OnClickCapture"));
    ASSERT_TRUE(game.Capture()->IsShown());
    game.Advance(1);
    EXPECT_EQ(game.SessionGirl()->GetColorText(), colors);
    EXPECT_EQ(FrameGirlColors(game), colors);
    const int saved = HoneyPixels(Export(game));
    EXPECT_GT(saved, own + 2000) << "the saved couple's export";
}

TEST(ItemColorsFlow, HomeShowsTheSavedCoupleInItsColours) {
    GalleryWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    game.AddCouples(1);
    GalleryData& gallery = game.Data()->GalleryData;
    // A copy, not a reference: the edits below change the stored record, and the second one needs
    // the original values again.
    const DollGalleryData first = *gallery.GetDollByIndex(0);
    ASSERT_TRUE(gallery.EditDoll(0, first.DollGirlData, first.DollBoyData, first.DollFilterColor,
                                 first.DollFilterAlpha, first.DollFlip, "OUTFIT:6", "WINGS:2"));
    game.Data()->SetIndexCoupleShowHome(0);
    Home* home = game.GetHome();
    ASSERT_NE(home, nullptr);
    home->SetDoll();
    EXPECT_EQ(home->coupleDoll->GetDollGirl()->GetColorText(), "OUTFIT:6");
    EXPECT_EQ(home->coupleDoll->GetDollBoy()->GetColorText(), "WINGS:2");
    // A couple saved before colours: its own colours, whatever the couple wore before.
    ASSERT_TRUE(gallery.EditDoll(0, first.DollGirlData, first.DollBoyData, first.DollFilterColor,
                                 first.DollFilterAlpha, first.DollFlip));
    // The dolls still wear the colours of the first SetDoll, so this passes only if a record with
    // no colours clears them.
    home->SetDoll();
    EXPECT_EQ(home->coupleDoll->GetDollGirl()->GetColorText(), "");
    EXPECT_EQ(home->coupleDoll->GetDollBoy()->GetColorText(), "");
}

}  // namespace
