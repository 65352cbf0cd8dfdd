// A toast's short message stays on one line at the sizes the game is played at: the box is sized
// from the text measured at reference scale, and a text drawn smaller must not wrap inside it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/gallery/CaptureController.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/ToastLayout.h"
#include "tests/engine/ui/HeadlessUi.h"

namespace {

TEST(ToastLine, AShortMessageStaysOnOneLineAtEverySupportedWindow) {
    if (!engine::FontLibrary::Shared().Available()) GTEST_SKIP() << "no font installed";
    struct Window {
        int w, h;
    };
    for (const Window win : {Window{360, 640}, Window{540, 960}, Window{720, 1280}}) {
        for (const std::string& message :
             {std::string(CaptureController::kToastSaved), std::string("Not enough diamond")}) {
            testing_support::HeadlessUi ui(win.w, win.h);
            ui.canvas->referenceResolution = {1080, 1920};
            ui.canvas->Fit(win.w, win.h);
            engine::GameObject* object = ToastTemplate().build(ui.root);
            Toast* toast = object->GetComponent<Toast>();
            toast->ShowToast(message, 0, 2);
            ui.world->Frames(20);  // past the pop, at its largest
            ui.Frame();
            engine::Text* text = toast->GetText();
            EXPECT_EQ(text->LineCount(), 1) << message << " at " << win.w << " x " << win.h;
        }
    }
}

TEST(ToastLine, AMessageWiderThanTheLargestBoxStillWraps) {
    if (!engine::FontLibrary::Shared().Available()) GTEST_SKIP() << "no font installed";
    testing_support::HeadlessUi ui(540, 960);
    ui.canvas->referenceResolution = {1080, 1920};
    ui.canvas->Fit(540, 960);
    Toast* toast = ToastTemplate().build(ui.root)->GetComponent<Toast>();
    toast->ShowToast("Watch a short video to unlock this outfit for both of your dolls today", 0,
                     2);
    ui.world->Frames(20);
    ui.Frame();
    EXPECT_GE(toast->GetText()->LineCount(), 2);
    EXPECT_LE(toast->GetGameObject()->Transform().sizeDelta.x, Toast::kMaxWidth);
}

}  // namespace
