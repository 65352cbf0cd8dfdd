/*
 * Checks how a new couple starts and what name it gets when saved. The first test saves a red,
 * mirrored couple, starts another from home, the gallery or a task, and expects no trace of the
 * filter or the mirroring in it. The second changes a gallery of three through its popup, saves a
 * fourth couple and compares the whole list of names. Both go through the real buttons, so each
 * tap relies on the screen that the step before it left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/gallery/CaptureFrame.h"
#include "tests/game/gallery/GalleryWorld.h"
#include "tests/game/progression/ProgressionWorld.h"

// A couple started anew, from any of the screens that start one, and what it is saved as.

namespace {

using gallery_tests::GalleryWorld;
using progression_tests::ProgressionWorld;

// Names come in gallery order, so comparing the list also checks that a new couple is put at the
// end.
std::vector<std::string> Names(const GalleryData& gallery) {
    std::vector<std::string> names;
    for (int i = 0; i < gallery.GetDataCount(); ++i) {
        names.push_back(gallery.GetDollByIndex(i)->DollName);
    }
    return names;
}

// The session's photo button, then Save: the couple goes into the gallery, which opens.
template <class World>
void SaveFromPhotoScreen(World& game) {
    ASSERT_TRUE(game.Tap("OnClickCapture"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
    game.Advance(2.5);
}

// The red filter and the mirroring belong to the session's current state, not just to the saved
// record, so a start that fails to reset them would hand them on to the next couple.
TEST(NewCouple, StartsWithNoFilterAndNoMirrorFromEveryEntryPoint) {
    enum class From { HomeDressUp, GalleryCreate, TaskGo };
    struct Case {
        const char* what;
        From from;
    } cases[] = {
        {"home's dress-up button", From::HomeDressUp},
        {"the gallery's create button", From::GalleryCreate},
        {"a photo task's go button", From::TaskGo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a game of its own, so the red couple is record 0 and the new one is record
        // 1.
        ProgressionWorld game;
        game.StartAtHome();
        UserData::Instance()->SetIsDoneRating(true);
        // The photo task is stored first because the task case below taps the go button of
        // ItemTask0.
        ProgressionWorld::StoreTasks({{static_cast<int>(TaskType::TAKE_PHOTO), 0},
                                      {static_cast<int>(TaskType::TAP_DOLL), 0},
                                      {static_cast<int>(TaskType::WIN_BATTLE_MODE), 0},
                                      {static_cast<int>(TaskType::WATCH_VIDEO_ADS), 0},
                                      {static_cast<int>(TaskType::PLAY_BATTLE_MODE), 0}},
                                     {0, 0, 0, 0, 0});

        // A couple saved red and mirrored.
        ASSERT_TRUE(game.EnterDressUp());
        ASSERT_TRUE(game.Tap("OnClickCapture"));
        game.Advance(1);
        ASSERT_TRUE(game.Tap("FilterRed"));
        ASSERT_TRUE(game.Tap("OnClickButtonFlip"));
        ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
        game.Advance(2.5);
        ASSERT_EQ(UserData::Instance()->GalleryData.GetDataCount(), 1);

        // Saving has left the gallery open. Its create button can be tapped at once, while the
        // other two ways must close the gallery and wait for home first.
        switch (c.from) {
            case From::GalleryCreate:
                ASSERT_TRUE(game.TapThroughTransition("OnClickCreateNewAvatar"));
                break;
            case From::HomeDressUp:
                ASSERT_TRUE(game.TapThroughTransition("OnClickClose"));
                game.Advance(1);
                ASSERT_TRUE(game.EnterDressUp());
                break;
            case From::TaskGo:
                ASSERT_TRUE(game.TapThroughTransition("OnClickClose"));
                game.Advance(1);
                ASSERT_TRUE(game.Tap("OnClickTask"));
                game.Advance(0.5);
                ASSERT_TRUE(game.Tap("ItemTask0/OnClickGo"));
                game.Advance(3);
                break;
        }
        ASSERT_TRUE(MainView::IsShowGameplay());
        ASSERT_TRUE(game.Tap("OnClickCapture"));
        game.Advance(1);
        CaptureController* capture = game.Find<CaptureController>();
        ASSERT_TRUE(capture && capture->IsShown());
        // Mirroring is a negative x scale on the couple, so a positive one means it faces the
        // usual way.
        EXPECT_GT(capture->_captureFrame->coupleDollCapture->Transform().localScale.x, 0)
            << "not mirrored on the photo screen";
        EXPECT_EQ(capture->_captureFrame->_filterImage->color.a, 0) << "no overlay";
        ASSERT_TRUE(game.Tap("OnClickButtonSaveAvatar"));
        game.Advance(2.5);

        const GalleryData& gallery = UserData::Instance()->GalleryData;
        ASSERT_EQ(gallery.GetDataCount(), 2);
        // The first record must keep its red filter and its flip of -1: starting anew resets the
        // session, not what is already stored.
        EXPECT_EQ(gallery.GetDollByIndex(0)->DollFilterColor, FilterColor::Red);
        EXPECT_EQ(gallery.GetDollByIndex(0)->DollFlip, -1.0f);
        const DollGalleryData* fresh = gallery.GetDollByIndex(1);
        EXPECT_EQ(fresh->DollFilterColor, FilterColor::None);
        EXPECT_EQ(fresh->DollFilterAlpha, 1.0f);
        EXPECT_EQ(fresh->DollFlip, 1.0f);
    }
}

// The new name takes the lowest number that no stored "Couple N" uses, which need not be the count
// plus one. With Couple 1 and Couple 3 left, the new couple is Couple 2, though two couples are
// stored.
TEST(NewCouple, IsNamedWithTheFirstFreeNumber) {
    // Three couples saved, then the gallery changed through its popup before a new one is saved.
    enum class Change { None, DeleteSecond, DeleteLast, RenameFirst };
    // The names are the full list expected at the end. In the rename cases the first of them is
    // also the text typed into the popup.
    struct Case {
        const char* what;
        Change change;
        std::vector<std::string> names;
    } cases[] = {
        {"nothing changed", Change::None, {"Couple 1", "Couple 2", "Couple 3", "Couple 4"}},
        {"the second deleted", Change::DeleteSecond, {"Couple 1", "Couple 3", "Couple 2"}},
        {"the last deleted", Change::DeleteLast, {"Couple 1", "Couple 2", "Couple 3"}},
        {"the first renamed", Change::RenameFirst, {"Mimi", "Couple 2", "Couple 3", "Couple 1"}},
        // Names a save never writes hold no number.
        {"the first renamed with a leading zero",
         Change::RenameFirst,
         {"Couple 03", "Couple 2", "Couple 3", "Couple 1"}},
        {"the first renamed with a minus",
         Change::RenameFirst,
         {"Couple -1", "Couple 2", "Couple 3", "Couple 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GalleryWorld game;
        game.AddCouples(3);
        game.OpenGallery();
        switch (c.change) {
            case Change::None:
                break;
            case Change::DeleteSecond:
            case Change::DeleteLast:
                // Entries count from 0, so ItemGallery1 is Couple 2 and ItemGallery2 is Couple 3.
                ASSERT_TRUE(
                    game.Tap(c.change == Change::DeleteSecond ? "ItemGallery1" : "ItemGallery2"));
                game.Advance(1);
                ASSERT_TRUE(game.Tap("OnClickDelete"));
                game.Advance(1);
                break;
            case Change::RenameFirst: {
                ASSERT_TRUE(game.Tap("ItemGallery0"));
                game.Advance(1);
                ASSERT_TRUE(game.Tap("InputFieldDollName"));
                engine::InputField* field = game.InfoPopup()->inputFieldDollName.Get();
                // "Couple 1" has eight characters, so eight backspaces empty the field; with
                // fewer, the new name would be added to what is left of the old one.
                for (int i = 0; i < 8; ++i) field->OnKeyDown(engine::InputEvent::Key::Backspace);
                field->OnTextInput(c.names[0]);
                // Return finishes the edit before the popup is closed, and the gallery then holds
                // the name that the new couple's number is chosen against.
                field->OnKeyDown(engine::InputEvent::Key::Return);
                game.Frames(1);
                ASSERT_TRUE(game.Tap("PopupGalleryInfo/Panel/OnClickClose"));
                game.Advance(1);
                break;
            }
        }
        ASSERT_TRUE(game.TapThroughTransition("OnClickCreateNewAvatar"));
        SaveFromPhotoScreen(game);
        // A renamed first couple frees number 1. "Couple 03" and "Couple -1" don't take up 3 or 1,
        // so in all the rename cases the new couple is Couple 1.
        EXPECT_EQ(Names(game.Data()->GalleryData), c.names);
    }
}

}  // namespace
