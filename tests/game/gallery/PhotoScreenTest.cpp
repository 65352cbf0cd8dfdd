/*
 * Drives the photo screen through its buttons and checks what comes out: the exported picture, the
 * saved couple, the toasts, the reported events and the filter, flip and scenery the session
 * holds. Exports end in the platform's album, which is a recording fake except where one test puts
 * a real folder album in its place. Saves go to the gallery data and its file, and one test fills
 * a small disk to make them fail. Several tests set session values directly or read the
 * controller's fields, so the order of opening the screen, setting values and tapping matters in
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/Slave.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/ItemBtn.h"
#include "game/gallery/BtnBgController.h"
#include "game/gallery/BtnFilterController.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/FilterPanel.h"
#include "game/gallery/ItemGalleryController.h"
#include "game/gallery/PhotoName.h"
#include "tests/game/gallery/GalleryWorld.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/SmallFileSystem.h"

namespace {

using gallery_tests::GalleryWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

// Records the frames in which its object was switched off and on again.
class ActivityProbe : public engine::Component {
  public:
    void OnDisable() override { off.push_back(Engine::Current()->Time().frameCount); }
    void OnEnable() override { on.push_back(Engine::Current()->Time().frameCount); }
    using Engine = engine::Engine;
    // Frame numbers in the order the switches happened. The same number in both lists means that
    // the object was never missing from a finished frame.
    std::vector<uint64_t> off, on;
};

// The skin list is indexed by item type. With at(), a list that is too short throws instead of
// being read past its end.
std::string Entry(const std::vector<std::string>& data, ITEM_TYPE type) {
    return data.at(static_cast<size_t>(type));
}

// Gives the last chosen button, or null if there is none. The count goes out separately, so that a
// caller can insist on exactly one and notice two buttons marked together.
BtnBgController* ChosenButton(CaptureController* capture, int* chosenCount) {
    BtnBgController* chosen = nullptr;
    *chosenCount = 0;
    for (const auto& ref : capture->_listBtnBg) {
        if (ref && ref->IsChosen()) {
            chosen = ref.Get();
            ++*chosenCount;
        }
    }
    return chosen;
}

// A screenshot with the controls switched off by hand serves as the reference. The export must
// then do the same hiding by itself and write the same pixels, cut to the frame's area.
TEST(PhotoScreen, ExportHidesTheControlsForTheCapturedFrameAndWritesTheFramesPixels) {
    // One canvas unit per pixel, so the picture's pixels are the screen's.
    GalleryWorld game(1080, 1920);
    game.OpenPhotoScreen();
    CaptureController* capture = game.Capture();
    ASSERT_TRUE(capture->IsShown());
    // The probe sits on the button layer, so it is told when the export switches that layer off
    // and on.
    auto* probe = capture->layButtons->AddComponent<ActivityProbe>();
    // Dolls and tweens stand still, so a screenshot now shows what the export will draw.
    game.run.Engine().SetTimeScale(0);
    game.Frames(1);

    // The panel, the buttons and the decoration are switched off just for the reference picture
    // and put back afterwards, so the export starts from the normal screen.
    capture->layButtons->SetActive(false);
    capture->_filterPanel->Object().SetActive(false);
    capture->frameImage2->SetActive(false);
    const engine::Bitmap screen = game.run.ui->Screenshot();
    capture->layButtons->SetActive(true);
    capture->_filterPanel->Object().SetActive(true);
    capture->frameImage2->SetActive(true);
    // The switching by hand was recorded too, and would spoil the counts of one expected below.
    probe->off.clear();
    probe->on.clear();

    ASSERT_TRUE(game.Tap("OnClickButtonCapture"));
    game.Frames(2);

    // Off and on again within the one frame that was captured.
    ASSERT_EQ(probe->off.size(), 1u);
    ASSERT_EQ(probe->on.size(), 1u);
    EXPECT_EQ(probe->off[0], probe->on[0]);
    EXPECT_TRUE(capture->layButtons->ActiveSelf());
    EXPECT_TRUE(capture->_filterPanel->Object().ActiveSelf());
    EXPECT_FALSE(capture->frameImage2->ActiveSelf()) << "the decoration stays hidden";

    auto& saved = game.run.platform.album->saved;
    ASSERT_EQ(saved.size(), 1u);
    // "Photo-" + yyyyMMdd-HHmmss + ".png", the calendar clock's moment, year first.
    const std::string& file = saved[0].fileName;
    // The length is 6 for "Photo-", 8 for the date, 1 for the dash, 6 for the time and 4 for
    // ".png", which makes 25.
    EXPECT_TRUE(file.size() == 25 && file.starts_with("Photo-20") && file.ends_with(".png"))
        << file;
    const auto when = PhotoName::Read(file);
    ASSERT_TRUE(when.has_value()) << file;
    // The clock may pass into the next second between the naming and this check, so a difference
    // of one is allowed.
    EXPECT_LE(std::llabs(when->ToSeconds() - game.run.Engine().Calendar().Now().ToSeconds()), 1)
        << file;
    EXPECT_EQ(saved[0].albumName, engine::Platform::Get()->info.displayName);
    // The album must get the very bytes the controller holds, not a second encoding of the
    // picture.
    EXPECT_EQ(saved[0].bytes, capture->imageBytes);
    EXPECT_TRUE(std::filesystem::exists(capture->imagePath)) << "the cache copy";

    const engine::PngInfo info = engine::ReadPngInfo(saved[0].bytes.data(), saved[0].bytes.size());
    const engine::Rect area = capture->FrameArea();
    ASSERT_TRUE(info.valid);
    EXPECT_EQ(info.channels, 3) << "24-bit RGB without alpha";
    EXPECT_EQ(info.bitDepth, 8);
    EXPECT_EQ(info.width, static_cast<int>(area.width));
    EXPECT_EQ(info.height, static_cast<int>(area.height));

    const engine::Bitmap picture = engine::DecodePng(saved[0].bytes);
    // Canvas y is up, picture rows go down from the top.
    const int left = static_cast<int>(std::lround(area.x + 540));
    const int top = static_cast<int>(std::lround(960 - (area.y + area.height)));
    int worst = 0;
    // Every seventh pixel in both directions is compared, which covers the whole picture with
    // about a 49th of the work. The largest difference in any colour channel is kept.
    for (int y = 0; y < picture.height; y += 7) {
        for (int x = 0; x < picture.width; x += 7) {
            for (int c = 0; c < 3; ++c) {
                // Both pictures have four bytes to a pixel, but each has its own row width. Alpha
                // is left out, as the exported file has none.
                const int a = picture.rgba[static_cast<size_t>((y * picture.width + x) * 4 + c)];
                const int b =
                    screen.rgba[static_cast<size_t>(((top + y) * screen.width + left + x) * 4 + c)];
                worst = std::max(worst, std::abs(a - b));
            }
        }
    }
    EXPECT_LE(worst, 2) << "the picture is the frame of the screen";
    EXPECT_EQ(game.ToastText(),
              CaptureController::SavedToast(engine::Platform::Get()->album->Folder(
                  engine::Platform::Get()->info.displayName)));
}

TEST(PhotoScreen, AFailedAlbumSaveShowsAFailureToastNotSuccess) {
    GalleryWorld game;
    game.run.platform.album->succeed = false;
    game.OpenPhotoScreen();
    ASSERT_TRUE(game.Tap("OnClickButtonCapture"));
    game.Frames(2);
    // The fake album records the attempt even when told to fail, so this shows that the picture
    // did reach it and that the toast comes from the album's answer.
    EXPECT_EQ(game.run.platform.album->saved.size(), 1u);
    EXPECT_EQ(game.ToastText(), CaptureController::kToastFailed);
}

TEST(PhotoScreen, TheDesktopAlbumsFailureIsOneLogLineWithItsReasonAndTheFailureToast) {
    GalleryWorld game;
    // The pictures folder is a file: the album folder can't be made in it.
    const auto pictures = game.run.world->DataDir() / "Pictures";
    std::ofstream(pictures) << "not a folder";
    // The real folder album replaces the fake one before the photo is taken, so the failure comes
    // from the file system.
    engine::Platform::Get()->album = std::make_unique<engine::FolderPhotoAlbum>(pictures);
    game.OpenPhotoScreen();
    // Lines logged while the game started and the screen opened are dropped, so the count of one
    // is about this export.
    game.run.world->Logs().Clear();
    ASSERT_TRUE(game.Tap("OnClickButtonCapture"));
    game.Frames(2);
    EXPECT_EQ(game.ToastText(), CaptureController::kToastFailed);
    EXPECT_EQ(game.run.world->Logs().Count("Could not save the picture"), 1u);
    EXPECT_TRUE(game.run.world->Logs().Contains("can't be made ("));
    EXPECT_TRUE(std::filesystem::exists(game.Capture()->imagePath)) << "the cache copy is kept";
}

TEST(PhotoScreen, SavingNamesTheFourthNewCoupleCouple4AndOpensTheGallery) {
    GalleryWorld game;
    game.AddCouples(3);
    game.OpenPhotoScreen();
    // Set once the photo screen is open, since a new dress-up starts without a filter and would
    // not be expected to keep earlier values.
    game.Data()->currentColorFilter = FilterColor::Purple;
    game.Data()->currentAlphaFilter = 0.4f;
    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Frames(3);
    const GalleryData& gallery = game.Data()->GalleryData;
    ASSERT_EQ(gallery.GetDataCount(), 4);
    const DollGalleryData* record = gallery.GetDollByIndex(3);
    EXPECT_EQ(record->DollName, "Couple 4");
    EXPECT_EQ(record->DollFilterColor, FilterColor::Purple);
    // The stored strength is the slider's own value, not the weaker alpha the overlay is drawn
    // with.
    EXPECT_FLOAT_EQ(record->DollFilterAlpha, 0.4f);
    EXPECT_EQ(record->DollGirlData,
              UserData::ConvertListToStringSkinData(game.SessionGirl()->GetDollData()));
    EXPECT_FALSE(game.Capture()->IsShown());
    EXPECT_TRUE(game.Gallery()->IsShown());
    EXPECT_EQ(game.Gallery()->Count(), 4);
    EXPECT_TRUE(MainView::IsShowHome());
    EXPECT_EQ(game.Tasks()->Count(TaskType::SAVE_PHOTO), 1);
}

// Entries that are null or switched off don't count, so the result can be lower than the gallery's
// own count.
size_t ShownEntries(GalleryWorld& game) {
    size_t shown = 0;
    for (int i = 0; i < game.Gallery()->Count(); ++i) {
        const ItemGalleryController* entry = game.Gallery()->EntryAt(i);
        shown += entry && entry->Object().ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// The data folder on a small disk of its own, which the test fills.
TEST(PhotoScreen, OnAFullDiskTheFailedSaveIsToldAndTheGalleryShowsOnlyStoredCouples) {
    // 16 << 20 is 16 MiB. The disk is declared before the world, so the world is destroyed first
    // and its data folder is still there while it shuts down.
    testing_support::SmallFileSystem disk(16 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    std::unique_ptr<GalleryWorld> world;
    {
        // The temporary root is needed only while the world is built, as that is when its data
        // folder is placed on the small disk.
        testing_support::ScopedTempRoot root(disk.Path());
        world = std::make_unique<GalleryWorld>();
    }
    GalleryWorld& game = *world;
    game.AddCouples(1);
    // The file as it was before the disk filled up. A failed save must leave these bytes as they
    // are, not an emptied or half-written file.
    const std::string stored = game.SaveFile("galleryDataSaveName");
    game.OpenPhotoScreen();
    game.Advance(3);
    // Filled only now, so the first couple and everything written while the screen opened are
    // stored, and the save below is what runs out of space.
    disk.Fill();

    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Frames(3);
    // Counts the toasts showing at the moment of the call, not those shown so far.
    auto told = [&game] {
        const std::vector<std::string> toasts = game.Toasts();
        return std::count(toasts.begin(), toasts.end(), UserData::SAVE_FAILED_TOAST);
    };
    EXPECT_EQ(told(), 1) << "at the save, once for all its failing writes";
    EXPECT_EQ(game.SaveFile("galleryDataSaveName"), stored);
    ASSERT_TRUE(game.Gallery()->IsShown());
    // The couple must also be gone from memory, or the gallery would list one that is lost at the
    // next start.
    EXPECT_EQ(game.Data()->GalleryData.GetDataCount(), 1);
    EXPECT_EQ(ShownEntries(game), 1u) << "the couple that was not stored is not shown";

    // The first failure's toast has to leave the screen, or the check after the delete would find
    // two or mistake the old one for a new one.
    game.Advance(3);
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickDelete"));
    game.Frames(3);
    EXPECT_EQ(told(), 1) << "the failed delete is told too";
    EXPECT_EQ(game.Data()->GalleryData.GetDataCount(), 1);
    EXPECT_EQ(ShownEntries(game), 1u) << "still stored, so still shown";
}

// The number after the save decides: 19 becomes 20 and is still sent, while 20 becomes 21 and is
// not. The game's own level event is expected in each case.
TEST(PhotoScreen, TheLevelCounterSendsAttributionEventsOnlyUpTo20) {
    struct Case {
        int before;
        bool attribution;
    } cases[] = {{0, true}, {19, true}, {20, false}};
    for (const Case& c : cases) {
        GalleryWorld game;
        game.Data()->SetSaveDressUpCount(c.before);
        const int wins = game.Data()->NumWin();
        game.OpenPhotoScreen();
        // The win event takes its number from the start level count, which is set to 7 to differ
        // from the save counts used here.
        game.Data()->SetStartLevelCount(7);
        ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
        game.Frames(2);
        const std::string count = std::to_string(c.before + 1);
        EXPECT_EQ(game.Data()->SaveDressUpCount(), c.before + 1);
        EXPECT_EQ(game.CountEvent("ev_complete_level_" + count), 1) << c.before;
        const auto af = game.run.events->Names("attribution");
        EXPECT_EQ(std::count(af.begin(), af.end(), "completed_level_" + count),
                  c.attribution ? 1 : 0)
            << c.before;
        EXPECT_EQ(game.CountEvent("win_level_7"), 1);
        EXPECT_EQ(game.Data()->NumWin(), wins + 1);
    }
}

// Adding stores the couple like a save, but leads home instead of to the gallery. Two couples are
// there already, so the new one has index 2.
TEST(PhotoScreen, AddStoresTheCoupleAndShowsItOnHome) {
    GalleryWorld game;
    game.AddCouples(2);
    game.OpenPhotoScreen();
    // The girl's list is taken before the tap, to compare home's couple with what was on the photo
    // screen.
    const std::vector<std::string> girl = game.SessionGirl()->GetDollData();
    ASSERT_TRUE(game.Tap("OnClickAdd"));
    game.Frames(3);
    EXPECT_EQ(game.Data()->IndexCoupleShowHome(), 2);
    EXPECT_TRUE(game.Data()->IsSaveImageFirstTime());
    EXPECT_FALSE(game.Gallery()->IsShown());
    EXPECT_EQ(game.GetHome()->coupleDoll->GetDollGirl()->GetDollData(), girl);
}

// The flip is kept both as a number in the user data, which is what gets saved, and as the sign of
// the couple's x scale, which is what is seen. The two must change together.
TEST(PhotoScreen, MirroringTwiceGivesFlip1) {
    GalleryWorld game;
    game.OpenPhotoScreen();
    CaptureFrame* frame = game.Capture()->_captureFrame.Get();
    ASSERT_TRUE(game.Tap("OnClickButtonFlip"));
    EXPECT_EQ(game.Data()->currentFlip, -1.0f);
    EXPECT_LT(frame->coupleDollCapture->Transform().localScale.x, 0);
    ASSERT_TRUE(game.Tap("OnClickButtonFlip"));
    EXPECT_EQ(game.Data()->currentFlip, 1.0f);
    EXPECT_GT(frame->coupleDollCapture->Transform().localScale.x, 0);
    EXPECT_EQ(game.CountEvent("ev_btn_reflect"), 2);
}

TEST(PhotoScreen, AGirlWearingScenery03MarksButton3) {
    GalleryWorld game;
    game.EnterDressUp();
    // The scenery is put on before the photo screen opens, so the marked button must come from
    // what the girl wears and not from a tap.
    game.SessionGirl()->ChangeSkin(
        Slave::GetSkinLink(ITEM_TYPE::SCENERY, "GirlScenery03", DollType::GIRL), ITEM_TYPE::SCENERY,
        false);
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(1);
    int chosen = 0;
    BtnBgController* button = ChosenButton(game.Capture(), &chosen);
    EXPECT_EQ(chosen, 1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ItemIndex(), 3);
    EXPECT_EQ(button->SkinName(), "GirlScenery03");
}

TEST(PhotoScreen, FilterStrengthIsTheSliderTimes035) {
    GalleryWorld game;
    game.OpenPhotoScreen();
    CaptureController* capture = game.Capture();
    engine::Image* overlay = capture->_captureFrame->_filterImage.Get();
    ASSERT_TRUE(game.Tap("FilterRed"));
    // The overlay takes its red and green from this entry of the colour list. Only its alpha
    // depends on the slider.
    const engine::Color red = DataCenter::Instance()->ListColorFilter.at(4);
    struct Case {
        float slider, alpha;
    } cases[] = {{1, 0.35f}, {0.5f, 0.175f}};
    // A full slider gives 1 x 0.35 = 0.35 and a half one 0.5 x 0.35 = 0.175, while the user data
    // keeps the plain 1 and 0.5.
    for (const Case& c : cases) {
        capture->_filterPanel->_filterAlphaSlider->SetValue(c.slider);
        EXPECT_NEAR(overlay->color.a, c.alpha, 1e-5) << c.slider;
        EXPECT_FLOAT_EQ(overlay->color.r, red.r);
        EXPECT_FLOAT_EQ(overlay->color.g, red.g);
        EXPECT_FLOAT_EQ(game.Data()->currentAlphaFilter, c.slider);
    }
    EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::Red);
    int ticks = 0;
    for (const auto& b : capture->_filterPanel->_listBtnFilterController) {
        ticks += b->IsTickShown() ? 1 : 0;
    }
    EXPECT_EQ(ticks, 1);
    // None: transparent whatever the slider says, and the strength stored as 0 once it moves.
    ASSERT_TRUE(game.Tap("FilterNone"));
    EXPECT_EQ(overlay->color.a, 0);
    // Tapping None alone doesn't show what is stored; the slider has to move before the strength
    // of 0 is written.
    capture->_filterPanel->_filterAlphaSlider->SetValue(0.8f);
    EXPECT_EQ(overlay->color.a, 0);
    EXPECT_EQ(game.Data()->currentAlphaFilter, 0);
}

TEST(PhotoScreen, TheStrengthSliderFollowsAFingerDrag) {
    GalleryWorld game(1080, 1920);
    game.OpenPhotoScreen();
    CaptureController* capture = game.Capture();
    ASSERT_TRUE(game.Tap("FilterGreen"));
    engine::Slider* slider = capture->_filterPanel->_filterAlphaSlider.Get();
    engine::Vec2 corners[4];
    slider->Transform().WorldCorners(corners);
    // Canvas to pixels at one pixel per unit: x + 540, 960 - y.
    const float y = 960 - (corners[0].y + corners[1].y) * 0.5f;
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the slider.
    const float right = corners[2].x + 540;
    const float middle = (corners[0].x + corners[2].x) * 0.5f + 540;
    // The drag starts two pixels inside the right end, so that the press lands on the slider, and
    // ends in the middle, where the value is about 0.5.
    testing_support::DragPixels(*game.run.world, {right - 2, y}, {middle, y}, 12);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.03f);
    // The tolerance follows from the slider's: 0.03 x 0.35 is 0.0105, rounded up to 0.011.
    EXPECT_NEAR(capture->_captureFrame->_filterImage->color.a, 0.175f, 0.011f);
    EXPECT_NEAR(game.Data()->currentAlphaFilter, 0.5f, 0.03f);
}

TEST(PhotoScreen, EachSceneryButtonReportsTwoTaskSteps) {
    GalleryWorld game;
    game.OpenPhotoScreen();
    CaptureController* capture = game.Capture();
    const auto& previews = DataCenter::Instance()->GetPreview(ITEM_TYPE::SCENERY, DollType::GIRL);
    // Opening the screen has already reported steps, so only the differences from here on are
    // checked.
    int before = game.Tasks()->Count(TaskType::UNLOCK_NEW_ITEM);
    capture->LoadItemBGButton();
    // The screen built its buttons when it opened. Loading them again must leave one button for
    // each preview, not add a second set.
    EXPECT_EQ(capture->_listBtnBg.size(), previews.size());
    EXPECT_EQ(game.Tasks()->Count(TaskType::UNLOCK_NEW_ITEM) - before,
              static_cast<int>(2 * previews.size()));
    // Twelve buttons set up, 24 steps.
    BtnBgController* button = capture->_listBtnBg.at(0).Get();
    // One button is set up twelve times over, which shows that the two steps come from Init itself
    // and not from making a button.
    before = game.Tasks()->Count(TaskType::UNLOCK_NEW_ITEM);
    for (int i = 0; i < 12; ++i) {
        button->Init(i, false, previews.at(static_cast<size_t>(i)), previews[i]->name,
                     ITEM_TYPE::SCENERY, false);
    }
    EXPECT_EQ(game.Tasks()->Count(TaskType::UNLOCK_NEW_ITEM) - before, 24);
}

// Follows one picked scenery from its button into the doll's data, the stored record, home's
// couple and the photo screen reopened from the gallery. The same link is expected at each stop,
// so a change of its form along the way is noticed.
TEST(PhotoScreen, APickedSceneryIsTheCatalogueLinkAndSurvivesSaveHomeAndReopening) {
    GalleryWorld game;
    game.OpenPhotoScreen();
    CaptureController* capture = game.Capture();
    // A plain colour would cover the scenery; picking a scenery takes it off.
    game.SessionGirl()->ChangeSkin("Plain/GirlPlain03", ITEM_TYPE::PLAIN, false);
    ASSERT_TRUE(game.Tap("GirlScenery05"));
    game.Frames(2);
    const std::string link =
        Slave::GetSkinLink(ITEM_TYPE::SCENERY, "GirlScenery05", DollType::GIRL);
    EXPECT_EQ(link, "Scenery/GirlScenery05");
    EXPECT_EQ(Entry(game.SessionGirl()->GetDollData(), ITEM_TYPE::SCENERY), link);
    // The plain colour put on above ends in 03. After the pick its entry ends in 00, so the
    // scenery has replaced it and is not merely drawn along with it.
    EXPECT_EQ(Entry(game.SessionGirl()->GetDollData(), ITEM_TYPE::PLAIN)
                  .substr(Entry(game.SessionGirl()->GetDollData(), ITEM_TYPE::PLAIN).size() - 2),
              "00");
    // The controller has a list of its own for the girl, which must follow the pick as the doll's
    // does.
    EXPECT_EQ(Entry(capture->_listDollGirlData, ITEM_TYPE::SCENERY), link);
    EXPECT_EQ(capture->_backgroundController->sceneryImage->sprite->name, "Scenery05");
    // The doll's own list read back through SetDollData gives the same link.
    DollController* girl = game.SessionGirl();
    // A separate copy goes in, so the result can't depend on the doll reading a list while it
    // changes it.
    girl->SetDollData(std::vector<std::string>(girl->GetDollData()));
    EXPECT_EQ(Entry(girl->GetDollData(), ITEM_TYPE::SCENERY), link);

    ASSERT_TRUE(game.Tap("OnClickAdd"));
    game.Frames(3);
    const DollGalleryData* record = game.Data()->GalleryData.GetDollByIndex(0);
    ASSERT_NE(record, nullptr);
    // The record holds the skins as one string, so it is turned back into a list before the
    // scenery is looked up.
    EXPECT_EQ(Entry(UserData::ConvertStringToListSkinData(record->DollGirlData, DollType::GIRL),
                    ITEM_TYPE::SCENERY),
              link);
    EXPECT_EQ(Entry(game.GetHome()->coupleDoll->GetDollGirl()->GetDollData(), ITEM_TYPE::SCENERY),
              link)
        << "home's couple is the saved one, scenery included";

    // Reopened from the gallery's photo button: scenery button 5 is the chosen one.
    game.OpenGallery();
    ASSERT_TRUE(game.Gallery()->IsShown());
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    ASSERT_TRUE(game.InfoPopup() && game.InfoPopup()->IsVisible());
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(2.5);
    ASSERT_TRUE(capture->IsShown());
    // Index 0 ties the screen to the stored couple it was opened from, where a new couple would
    // have no record yet.
    EXPECT_EQ(capture->_indexDollEdit, 0);
    int chosen = 0;
    BtnBgController* button = ChosenButton(capture, &chosen);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(button->SkinName(), "GirlScenery05");
}

}  // namespace

namespace {

// The positions are read right after the tap and again a second later, since letting time pass in
// between would already have moved the buttons.
TEST(PhotoScreen, ButtonsSlideInFromOutsideToWhereTheLayoutPutThem) {
    GalleryWorld game;
    game.EnterDressUp();
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    CaptureController* capture = game.Capture();
    engine::GameObject* sliding[] = {
        capture->_btnBack.Get(),     capture->_btnFlip.Get(),
        capture->_btnDownload.Get(), capture->_btnSave.Get(),
        capture->_btnCapture.Get(),  capture->_filterPanel->GetGameObject()};
    for (engine::GameObject* object : sliding) {
        engine::Vec2 start, rest;
        // Both lookups return false for an object that the slide doesn't know, so a button left
        // out of the slide fails here by name.
        ASSERT_TRUE(capture->_slideIn.StartOf(object, start)) << object->Name();
        ASSERT_TRUE(capture->_slideIn.RestOf(object, rest));
        EXPECT_EQ(object->Transform().anchoredPosition, start) << object->Name();
        // With start and rest in the same place the other checks would pass without anything
        // having moved.
        EXPECT_NE(start, rest) << object->Name();
    }
    game.Advance(1);
    for (engine::GameObject* object : sliding) {
        engine::Vec2 rest;
        capture->_slideIn.RestOf(object, rest);
        EXPECT_EQ(object->Transform().anchoredPosition, rest) << object->Name();
    }
}

// The chosen filter is told apart by its tick, not by its swatch's colour alone.
TEST(PhotoScreen, OnlyTheChosenFilterShowsItsTickInsideTheButton) {
    GalleryWorld game;
    game.OpenPhotoScreen();
    FilterPanel* panel = game.Capture()->_filterPanel.Get();
    // The names are made into strings so that the comparison below is by text and not by pointer.
    for (const std::string name : {"FilterRed", "FilterNone"}) {
        ASSERT_TRUE(game.Tap(name));
        game.Frames(1);
        for (const auto& b : panel->_listBtnFilterController) {
            const bool chosen = b->Object().Name() == name;
            EXPECT_EQ(b->IsTickShown(), chosen) << b->Object().Name() << " after " << name;
            // The ticks of the other buttons are hidden, so there is nothing to measure on them.
            if (!chosen) continue;
            engine::GameObject* tick = b->_filterTick.Get();
            // The tick must be active together with all its parents; its own switch alone would
            // not put it on screen.
            ASSERT_TRUE(tick->ActiveInHierarchy());
            ASSERT_TRUE(tick->GetComponent<engine::Image>()->sprite) << "drawn, not a placeholder";
            engine::Rect mark, face;
            ASSERT_TRUE(engine::EventSystem::PixelBounds(*tick, mark));
            ASSERT_TRUE(engine::EventSystem::PixelBounds(b->Object(), face));
            EXPECT_GT(mark.width, 10);
            // A badge on the button's corner: it may overhang, its middle is on the button.
            EXPECT_TRUE(face.Contains(mark.Center())) << name;
        }
    }
}

// In season the studio behind the dress-up session, the photo screen around the frame and the
// frame behind a couple without a background are winter pictures, shown untinted; out of season
// the everyday studio and flat tints.
TEST(PhotoScreen, TheChristmasLookPutsTheStudioAndThePhotoInWinter) {
    // Both looks are tried, each in a new game, so the winter pictures must appear in one and stay
    // away in the other.
    for (const bool christmas : {false, true}) {
        SCOPED_TRACE(christmas);
        GalleryWorld game;
        // Set after home has started but before the session and the photo screen open, so both
        // must take up the look as they open.
        GameContext::Current()->Prefs().SetInt("ui_theme_christmas", christmas ? 1 : 0);
        game.OpenPhotoScreen();
        testing_support::KeepScreenshot(*game.run.ui,
                                        christmas ? "photo-christmas.png" : "photo-everyday.png");
        engine::GameObject* studio = game.Session()->Object().FindDeep("GamePlayView");
        ASSERT_NE(studio, nullptr);
        // The studio has both backdrops and switches between them, so exactly one of the two must
        // be active.
        EXPECT_EQ(studio->Find("WinterBackdrop")->ActiveSelf(), christmas);
        EXPECT_EQ(studio->Find("Backdrop")->ActiveSelf(), !christmas);

        CaptureController* capture = game.Capture();
        ASSERT_TRUE(capture->IsShown());
        const auto* panel = capture->_bgPanel->GetComponent<engine::Image>();
        // The frame's backdrop is looked up from the panel's parent, as the two are separate
        // pictures and each has to change with the season.
        const auto* frame = capture->_bgPanel->Parent()->FindDeep("CaptureFrame")->Find("Backdrop");
        ASSERT_NE(frame, nullptr);
        const auto* frameImage = frame->GetComponent<engine::Image>();
        if (christmas) {
            ASSERT_NE(panel->sprite, nullptr);
            EXPECT_EQ(panel->sprite->name, "WinterStudio");
            EXPECT_EQ(panel->color, engine::Color::White()) << "a picture shown untinted";
            EXPECT_EQ(frameImage->sprite->name, "WinterPhoto");
            EXPECT_EQ(frameImage->color, engine::Color::White());
        } else {
            // Out of season the panel has no sprite at all, while the frame's backdrop still has
            // one and is told apart by its name and its tint.
            EXPECT_EQ(panel->sprite, nullptr) << "a flat tint";
            EXPECT_NE(frameImage->sprite->name, "WinterPhoto");
            EXPECT_NE(frameImage->color, engine::Color::White());
        }
    }
}

}  // namespace
