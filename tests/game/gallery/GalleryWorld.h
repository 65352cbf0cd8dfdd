#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/gallery/CaptureController.h"
#include "game/gallery/GallerySceneController.h"
#include "game/gallery/PopupGalleryInfoController.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/Toast.h"
#include "tests/game/modes/ModesWorld.h"

namespace gallery_tests {

// The daily task popup as a recorder of the task steps reported to it.
class RecordingTasks : public Popup, public IPopupTask {
  public:
    void CheckDoTask(TaskType taskType) override { steps.push_back(taskType); }
    int Count(TaskType type) const {
        int n = 0;
        for (TaskType t : steps) n += t == type ? 1 : 0;
        return n;
    }
    std::vector<TaskType> steps;
};

// The whole game on its home screen (daily reward claimed), with the photo screen and the
// gallery built in, the task steps recorded and a cache folder for the exported pictures.
struct GalleryWorld : modes_tests::ModesWorld {
    explicit GalleryWorld(int width = 540, int height = 960) : ModesWorld(width, height) {
        PopupRegistry::Get()->Register(
            "Popups\\PopupTask",
            {"PopupTask", [](engine::GameObject* parent) {
                 PopupLayout layout = PopupLayout::Build(parent, "PopupTask", "Tasks", {600, 600});
                 auto* popup = layout.root->AddComponent<RecordingTasks>();
                 layout.Wire(*popup);
                 return layout.root;
             }});
        engine::Platform::Get()->info.cacheDir = run.world->DataDir() / "cache";
        Start();
        RunUntilHome();
        UserData::Instance()->SetIsClaimedDailyRewardNormal(true);
        // Home after "add" would ask for a rating over the gallery button.
        UserData::Instance()->SetIsDoneRating(true);
    }

    CaptureController* Capture() { return Find<CaptureController>(); }
    GallerySceneController* Gallery() { return Find<GallerySceneController>(); }
    PopupGalleryInfoController* InfoPopup() { return Find<PopupGalleryInfoController>(); }
    RecordingTasks* Tasks() { return Find<RecordingTasks>(); }
    UserData* Data() { return UserData::Instance(); }
    DollController* SessionGirl() { return Session()->coupleDoll->GetDollGirl(); }

    // Home -> dress-up -> the session's photo button, waiting until the buttons have slid in.
    void OpenPhotoScreen() {
        EnterDressUp();
        Tap("OnClickCapture");
        Advance(1.0);
    }
    // Home's gallery button, through the screen transition.
    void OpenGallery() {
        // Home's buttons slide in first.
        Advance(1.5);
        TapThroughTransition("OnClickGallery");
        Frames(2);
    }
    // Adds saved couples named "Couple 1"... with the given filter and flip.
    void AddCouples(int count, FilterColor color = FilterColor::None, float alpha = 1,
                    float flip = 1) {
        CoupleDollController* couple = Session()->coupleDoll.Get();
        for (int i = 0; i < count; ++i) {
            couple->RandomSkinCouple();
            GalleryData& gallery = Data()->GalleryData;
            gallery.AddDoll(
                UserData::ConvertListToStringSkinData(couple->GetDollGirl()->GetDollData()),
                UserData::ConvertListToStringSkinData(couple->GetDollBoy()->GetDollData()),
                "Couple " + std::to_string(gallery.GetDataCount() + 1), color, alpha, flip);
        }
    }
    // The whole text of a save file of the data folder.
    std::string SaveFile(const std::string& identifier) {
        std::ifstream in(run.world->DataDir() / identifier, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The text of the newest toast on screen, or "".
    std::string ToastText() {
        std::string text;
        run.Engine().ForEachRoot([&](engine::GameObject& root) {
            std::vector<Toast*> toasts;
            root.GetComponentsInChildren<Toast>(toasts);
            for (Toast* toast : toasts) {
                if (toast->GetText()) text = toast->GetText()->GetText();
            }
        });
        return text;
    }
};

}  // namespace gallery_tests
