/*
 * Drives the saved-couples gallery as a player would, by tapping named objects and letting frames
 * pass, then compares what is drawn with the records in `UserData`'s `GalleryData`. A record
 * passes from there into a list entry, from the entry into the info popup, and from the popup to
 * deletion, photo or editing. The list builds few entries and rebinds them while scrolling, so
 * `ExpectShows` checks an entry against the record at its index and `ExpectLook` checks filter and
 * mirroring for entry and popup alike. Taps and scrolls need frames after them before their
 * results can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/data/DataCenter.h"
#include "game/gallery/ItemGalleryController.h"
#include "tests/game/gallery/GalleryWorld.h"

namespace {

using gallery_tests::GalleryWorld;

// What a saved couple's picture shows, wherever it is drawn.
void ExpectLook(engine::Image* filter, CoupleDollController* couple, FilterColor color, float alpha,
                float flip, const std::string& where) {
    // The checks below report positions inside this shared helper, so the trace is what tells an
    // entry's failure from a popup's.
    SCOPED_TRACE(where);
    // A fatal check leaves only this helper, which has to return void for it; the calling test
    // carries on.
    ASSERT_NE(filter, nullptr);
    // Without a filter the overlay object itself is switched off, so its colour and alpha mean
    // nothing and are not compared.
    EXPECT_EQ(filter->Object().ActiveSelf(), color != FilterColor::None);
    if (color != FilterColor::None) {
        // The enum's value doubles as the index into the colour table, so the order of the two has
        // to agree; `at` throws if the value is beyond the table.
        const engine::Color expected =
            DataCenter::Instance()->ListColorFilter.at(static_cast<size_t>(color));
        EXPECT_FLOAT_EQ(filter->color.r, expected.r);
        EXPECT_FLOAT_EQ(filter->color.g, expected.g);
        EXPECT_FLOAT_EQ(filter->color.b, expected.b);
        // The alpha comes from the caller, not the table: it is the stored strength after scaling,
        // hence the small tolerance for a rounded product.
        EXPECT_NEAR(filter->color.a, alpha, 1e-5);
    }
    // Only the sign is compared, as mirroring is a negative x scale and its size may differ
    // between an entry and the popup.
    EXPECT_EQ(couple->Transform().localScale.x < 0, flip < 0);
}

// Names come back in record order, so one comparison shows both which couples are left after a
// deletion and that the rest kept their order.
std::vector<std::string> Names(const GalleryData& gallery) {
    std::vector<std::string> names;
    for (int i = 0; i < gallery.GetDataCount(); ++i) {
        names.push_back(gallery.GetDollByIndex(i)->DollName);
    }
    return names;
}

// Names far longer than the name field takes, as a damaged or hand-edited save holds them: the
// gallery draws them cut to the field's limit.
TEST(GalleryScreen, CouplesWithHugeStoredNamesShowTheirNamesCut) {
    // This test writes its own save file, which has to be on disk before `Start()`, so it sets the
    // world up step by step.
    modes_tests::ModesWorld game;
    std::string accented, wide;
    // `size()` counts bytes, so whole phrases are added until the name reaches 100 KiB.
    while (accented.size() < 100 * 1024)
        accented += "\xC3\x89milie et Th\xC3\xA9o \xC3\xA0 la plage ";
    // Each of these characters takes three bytes, so the expected cut is 24 characters but 72
    // bytes; a limit counted in bytes would stop far earlier.
    std::string wideCut;
    for (int i = 0; i < 24; ++i) wideCut += "\xE3\x81\x82";
    while (wide.size() < 100 * 1024) wide += wideCut;
    const nlohmann::json save = {
        {"_listDollGalleryData",
         {{{"DollGirlData", ""}, {"DollBoyData", ""}, {"DollName", accented}},
          {{"DollGirlData", ""}, {"DollBoyData", ""}, {"DollName", wide}}}}};
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // game starts.
    std::ofstream(game.run.world->DataDir() / "galleryDataSaveName") << save.dump();
    game.Start();
    game.RunUntilHome();
    UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
    game.Advance(1.5);
    ASSERT_TRUE(game.TapThroughTransition("OnClickGallery"));
    game.Frames(2);
    GallerySceneController* gallery = game.Find<GallerySceneController>();
    ASSERT_TRUE(gallery->IsShown());
    ASSERT_NE(gallery->EntryAt(1), nullptr);
    // Again 24 characters, here 27 bytes because three are accented. The cut falls inside the last
    // word and never inside a character.
    EXPECT_EQ(gallery->EntryAt(0)->_txtDollName->GetText(),
              "\xC3\x89milie et Th\xC3\xA9o \xC3\xA0 la plag");
    EXPECT_EQ(gallery->EntryAt(1)->_txtDollName->GetText(), wideCut);
}

TEST(GalleryScreen, WithNoCouplesOnlyTheEmptyStateShows) {
    GalleryWorld game;
    game.OpenGallery();
    GallerySceneController* gallery = game.Gallery();
    ASSERT_TRUE(gallery->IsShown());
    EXPECT_TRUE(gallery->layEmptyGallery->ActiveSelf());
    EXPECT_EQ(gallery->Count(), 0);
}

// The stored strength 0.6 is drawn as 0.21, that is 0.6 x 0.35. `ExpectShows` gets the same factor
// from `Configs::MAX_CAPTURE_ALPHA`.
TEST(GalleryScreen, ACoupleShowsItsFilterAndMirroringInItsEntryAndPopup) {
    GalleryWorld game;
    game.AddCouples(1, FilterColor::Green, 0.6f, -1);
    game.OpenGallery();
    ItemGalleryController* entry = game.Gallery()->EntryAt(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Object().Name(), "ItemGallery0");
    EXPECT_EQ(entry->_txtDollName->GetText(), "Couple 1");
    ExpectLook(entry->_filter.Get(), entry->coupleDoll.Get(), FilterColor::Green, 0.21f, -1,
               "entry");
    const DollGalleryData* record = game.Data()->GalleryData.GetDollByIndex(0);
    // The record's string is parsed again for the comparison, so the test does not depend on which
    // skins the couple wears.
    EXPECT_EQ(entry->coupleDoll->GetDollGirl()->GetDollData(),
              UserData::ConvertStringToListSkinData(record->DollGirlData, DollType::GIRL));

    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    PopupGalleryInfoController* popup = game.InfoPopup();
    ASSERT_TRUE(popup && popup->IsVisible());
    ExpectLook(popup->_filter.Get(), popup->coupleDoll.Get(), FilterColor::Green, 0.21f, -1,
               "popup");
    EXPECT_EQ(popup->inputFieldDollName->GetText(), "Couple 1");
    // Opening the popup also makes the couple's look the current one. The strength kept there is
    // the stored 0.6, not the 0.21 that is drawn.
    EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::Green);
    EXPECT_FLOAT_EQ(game.Data()->currentAlphaFilter, 0.6f);
    EXPECT_EQ(game.Data()->currentFlip, -1.0f);
}

TEST(GalleryScreen, APopupOfACoupleWithoutFilterHidesTheOverlayAndClearsTheCurrentColour) {
    GalleryWorld game;
    game.AddCouples(1, FilterColor::None, 1, 1);
    // A leftover colour is planted first, so finding None at the end proves that opening the popup
    // cleared it.
    game.Data()->currentColorFilter = FilterColor::Red;
    game.OpenGallery();
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    PopupGalleryInfoController* popup = game.InfoPopup();
    ExpectLook(popup->_filter.Get(), popup->coupleDoll.Get(), FilterColor::None, 0, 1, "popup");
    EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::None);
}

// The couple, name and filter an entry shows, against its record.
void ExpectShows(GalleryWorld& game, int index) {
    SCOPED_TRACE("entry " + std::to_string(index));
    ItemGalleryController* entry = game.Gallery()->EntryAt(index);
    ASSERT_NE(entry, nullptr);
    const DollGalleryData* record = game.Data()->GalleryData.GetDollByIndex(index);
    ASSERT_NE(record, nullptr);
    // The object's name carries the index and is what `Tap` looks for, so a rebound entry has to
    // be renamed with its content.
    EXPECT_EQ(entry->Object().Name(), "ItemGallery" + std::to_string(index));
    EXPECT_EQ(entry->_txtDollName->GetText(), record->DollName);
    EXPECT_EQ(entry->coupleDoll->GetDollGirl()->GetDollData(),
              UserData::ConvertStringToListSkinData(record->DollGirlData, DollType::GIRL));
    EXPECT_EQ(entry->coupleDoll->GetDollBoy()->GetDollData(),
              UserData::ConvertStringToListSkinData(record->DollBoyData, DollType::BOY));
    ExpectLook(entry->_filter.Get(), entry->coupleDoll.Get(), record->DollFilterColor,
               record->DollFilterAlpha * Configs::MAX_CAPTURE_ALPHA, record->DollFlip, "entry");
}

// Couples alternating in filter and mirroring, so a reused entry showing its old couple's
// look is caught.
void AddMixedCouples(GalleryWorld& game, int count) {
    // Even indices get no filter and face forward, odd ones are green and mirrored. An entry moved
    // by an odd number of places must therefore change its overlay and its direction.
    for (int i = 0; i < count; ++i) {
        if (i % 2) {
            game.AddCouples(1, FilterColor::Green, 0.6f, -1);
        } else {
            game.AddCouples(1, FilterColor::None, 1, 1);
        }
    }
}

TEST(GalleryScreen, OnlyEntriesInReachAreBuiltAndThoseInViewHaveTheirContentOn) {
    GalleryWorld game;
    game.AddCouples(200);
    game.OpenGallery();
    GallerySceneController* gallery = game.Gallery();
    ASSERT_EQ(gallery->Count(), 200);
    // The bound is on live entries, not records: 200 couples, ten entries at most, both here and
    // after the scroll.
    EXPECT_LE(gallery->_list->LiveCount(), 10) << "entries out of reach are not built";
    EXPECT_TRUE(gallery->EntryAt(0)->_ui->ActiveSelf());
    EXPECT_EQ(gallery->EntryAt(199), nullptr);
    // Position 0 is the bottom of the list and 1 the top, so this jump takes entry 0 out of reach
    // and brings in entry 199.
    gallery->_scroll->SetVerticalNormalizedPosition(0);
    game.Frames(3);
    EXPECT_EQ(gallery->EntryAt(0), nullptr);
    ASSERT_NE(gallery->EntryAt(199), nullptr);
    EXPECT_TRUE(gallery->EntryAt(199)->_ui->ActiveSelf());
    EXPECT_LE(gallery->_list->LiveCount(), 10);
}

TEST(GalleryScreen, EntriesReusedWhileScrollingShowTheirOwnCouple) {
    GalleryWorld game;
    AddMixedCouples(game, 40);
    game.OpenGallery();
    GallerySceneController* gallery = game.Gallery();
    // Down and back up in steps, each stop checked for every live entry.
    const std::vector<float> stops = {1, 0.7f, 0.35f, 0, 0.5f, 1};
    for (float stop : stops) {
        SCOPED_TRACE("at " + std::to_string(stop));
        gallery->_scroll->SetVerticalNormalizedPosition(stop);
        game.Frames(2);
        // Live entries cover one unbroken run of indices, so the first index and the count are
        // enough to visit them all.
        const int first = gallery->_list->FirstLiveIndex();
        for (int i = first; i < first + gallery->_list->LiveCount(); ++i) {
            ExpectShows(game, i);
        }
    }
}

TEST(GalleryScreen, TappingAReusedEntryOpensItsOwnCouple) {
    GalleryWorld game;
    AddMixedCouples(game, 40);
    game.OpenGallery();
    GallerySceneController* gallery = game.Gallery();
    // Going to the bottom and then to the middle makes the list rebind its entries before one is
    // tapped.
    gallery->_scroll->SetVerticalNormalizedPosition(0);
    game.Frames(2);
    gallery->_scroll->SetVerticalNormalizedPosition(0.5f);
    game.Frames(2);
    // Two past the first live entry, which need not be in view itself.
    const int index = gallery->_list->FirstLiveIndex() + 2;
    ASSERT_NE(gallery->EntryAt(index), nullptr);
    ASSERT_TRUE(game.Tap("ItemGallery" + std::to_string(index)));
    game.Advance(1);
    PopupGalleryInfoController* popup = game.InfoPopup();
    ASSERT_TRUE(popup && popup->IsVisible());
    const DollGalleryData* record = game.Data()->GalleryData.GetDollByIndex(index);
    EXPECT_EQ(popup->inputFieldDollName->GetText(), record->DollName);
    EXPECT_EQ(popup->coupleDoll->GetDollGirl()->GetDollData(),
              UserData::ConvertStringToListSkinData(record->DollGirlData, DollType::GIRL));
    // Deleting from there removes that couple and the entries below move up a place.
    const std::string next = game.Data()->GalleryData.GetDollByIndex(index + 1)->DollName;
    // `next` was copied as a string beforehand, because the deletion shifts the records; `record`
    // is not read again after this tap.
    ASSERT_TRUE(game.Tap("OnClickDelete"));
    game.Frames(2);
    // Records and list are counted separately: 40 less one in both, so the screen followed the
    // data.
    EXPECT_EQ(game.Data()->GalleryData.GetDataCount(), 39);
    EXPECT_EQ(gallery->Count(), 39);
    EXPECT_EQ(game.Data()->GalleryData.GetDollByIndex(index)->DollName, next);
    ASSERT_NE(gallery->EntryAt(index), nullptr);
    EXPECT_TRUE(gallery->EntryAt(index)->_ui->ActiveSelf()) << "rebound in view, still drawn";
    const int first = gallery->_list->FirstLiveIndex();
    for (int i = first; i < first + gallery->_list->LiveCount(); ++i) {
        ExpectShows(game, i);
    }
}

TEST(GalleryScreen, DeletingTheHomeCoupleFallsBackToTheDefaultCouple) {
    GalleryWorld game;
    game.AddCouples(3);
    // The home screen refers to its couple by index, so deleting that record must also reset the
    // index.
    game.Data()->SetIndexCoupleShowHome(1);
    game.OpenGallery();
    ASSERT_TRUE(game.Tap("ItemGallery1"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("OnClickDelete"));
    game.Frames(2);
    EXPECT_EQ(game.Data()->IndexCoupleShowHome(), Configs::INDEX_DEFAULT_COUPLE_SHOW_HOME);
    EXPECT_EQ(Names(game.Data()->GalleryData), (std::vector<std::string>{"Couple 1", "Couple 3"}));
    EXPECT_EQ(game.CountEvent("ev_btn_delete_gallery"), 1);
    game.Advance(1);  // the refreshed list slides its close button in again
    ASSERT_TRUE(game.TapThroughTransition("OnClickClose"));
    // The home couple is dressed again from the index, which now stands for the default couple.
    game.GetHome()->SetDoll();
    EXPECT_TRUE(game.GetHome()->coupleDoll->GetDollGirl()->IsDefaultSkin());
}

TEST(GalleryScreen, DeletingTheLastEntryShowsTheEmptyState) {
    GalleryWorld game;
    game.AddCouples(1);
    game.OpenGallery();
    // Checked before the deletion too, so that the empty state seen later is a change and not how
    // the screen began.
    EXPECT_FALSE(game.Gallery()->layEmptyGallery->ActiveSelf());
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("OnClickDelete"));
    game.Frames(2);
    EXPECT_TRUE(game.Gallery()->layEmptyGallery->ActiveSelf());
    EXPECT_EQ(game.Data()->GalleryData.GetDataCount(), 0);
    EXPECT_FALSE(game.InfoPopup()->IsVisible());
}

TEST(GalleryScreen, RenameEditAndPhotoReachTheRightCoupleAfterADeletionInTheMiddle) {
    GalleryWorld game;
    game.AddCouples(4);
    game.OpenGallery();
    // Removes "Couple 2", so "Couple 3" moves from index 2 to 1. Each later action has to use the
    // new index, not the one the couple was saved under.
    ASSERT_TRUE(game.Tap("ItemGallery1"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("OnClickDelete"));
    game.Frames(2);
    // The entry now second is the third couple saved.
    ASSERT_TRUE(game.Tap("ItemGallery1"));
    game.Advance(1);
    PopupGalleryInfoController* popup = game.InfoPopup();
    EXPECT_EQ(popup->inputFieldDollName->GetText(), "Couple 3");
    // Every character typed is kept, up to the field's limit.
    ASSERT_TRUE(game.Tap("InputFieldDollName"));
    engine::InputField* field = popup->inputFieldDollName.Get();
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(game.Data()->IsClickInputField);
    // "Couple 3" is eight characters, so eight backspaces empty the field.
    for (int i = 0; i < 8; ++i) field->OnKeyDown(engine::InputEvent::Key::Backspace);
    // One-, two-, three- and four-byte characters together: 14 characters in 22 bytes, which fits
    // the limit only if characters are counted.
    field->OnTextInput("Zoë & Jun 🌸 東京");
    field->OnKeyDown(engine::InputEvent::Key::Return);
    game.Frames(1);
    const std::string typed = "Zoë & Jun 🌸 東京";
    // The new name has to reach the record, the entry and the save file; the neighbours' names
    // show that no other couple was renamed.
    EXPECT_EQ(Names(game.Data()->GalleryData),
              (std::vector<std::string>{"Couple 1", typed, "Couple 4"}));
    EXPECT_EQ(game.Gallery()->EntryAt(1)->_txtDollName->GetText(), typed);
    EXPECT_NE(game.SaveFile("galleryDataSaveName").find(typed), std::string::npos)
        << "UTF-8 in the file";
    field->OnTextInput(std::string(40, 'x'));
    EXPECT_LE(engine::Utf8Length(field->GetText()),
              static_cast<size_t>(PopupGalleryInfoController::kNameLimit));

    // Photo: the session gets that couple and the photo screen's save overwrites it.
    const DollGalleryData record = *game.Data()->GalleryData.GetDollByIndex(1);
    // `record` is a copy this time, so the photo screen's save cannot change what the session is
    // compared with.
    ASSERT_TRUE(game.TapThroughTransition("OnClickCapture"));
    CaptureController* capture = game.Capture();
    ASSERT_TRUE(capture->IsShown());
    EXPECT_EQ(capture->_indexDollEdit, 1);
    EXPECT_EQ(game.SessionGirl()->GetDollData(),
              UserData::ConvertStringToListSkinData(record.DollGirlData, DollType::GIRL));
    ASSERT_TRUE(game.Tap("FilterYellow"));
    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Frames(3);
    // Still three records: the save replaced the one at index 1 and did not add a fourth.
    EXPECT_EQ(game.Data()->GalleryData.GetDataCount(), 3);
    EXPECT_EQ(game.Data()->GalleryData.GetDollByIndex(1)->DollFilterColor, FilterColor::Yellow);
    EXPECT_EQ(game.Data()->GalleryData.GetDollByIndex(1)->DollName, typed) << "the name stays";

    // Edit: back to the session on the last couple.
    ASSERT_TRUE(game.Gallery()->IsShown());
    // No close button was tapped: saving the photo had already led back to the gallery.
    ASSERT_TRUE(game.Tap("ItemGallery2"));
    game.Advance(1);
    ASSERT_TRUE(game.TapThroughTransition("OnClickEdit"));
    const DollGalleryData* last = game.Data()->GalleryData.GetDollByIndex(2);
    EXPECT_EQ(last->DollName, "Couple 4");
    EXPECT_FALSE(MainView::IsShowHome());
    // The session remembers the record it edits, here index 2; a new couple has -1 instead, as the
    // next test checks.
    EXPECT_EQ(game.Session()->coupleDoll->GetIndexDollEdit(), 2);
    EXPECT_EQ(game.SessionGirl()->GetDollData(),
              UserData::ConvertStringToListSkinData(last->DollGirlData, DollType::GIRL));
    EXPECT_EQ(game.CountEvent("ev_btn_edit_gallery"), 1);
    EXPECT_EQ(game.CountEvent("ev_btn_camera_gallery"), 1);
}

TEST(GalleryScreen, CloseGoesHomeAndCreateStartsANewCouple) {
    GalleryWorld game;
    game.OpenGallery();
    ASSERT_TRUE(game.TapThroughTransition("OnClickClose"));
    EXPECT_FALSE(game.Gallery()->IsShown());
    EXPECT_TRUE(MainView::IsShowHome());
    // The gallery is opened a second time from home, so closing it must have left it able to open
    // again.
    game.OpenGallery();
    ASSERT_TRUE(game.TapThroughTransition("OnClickCreateNewAvatar"));
    EXPECT_FALSE(game.Gallery()->IsShown());
    EXPECT_TRUE(MainView::IsShowGameplay());
    EXPECT_EQ(game.Session()->coupleDoll->GetIndexDollEdit(), -1);
    EXPECT_EQ(game.CountEvent("ev_btn_create_gallery"), 1);
}

}  // namespace
