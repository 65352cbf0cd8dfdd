#include "game/shell/startup/ShowAfterFirstFrame.h"

void ShowAfterFirstFrame::Update() {
    // Update of the first frame runs before that frame is drawn: wait for the second one.
    if (++_frames < 2) {
        return;
    }
    if (engine::GameObject* object = target.Get()) {
        object->SetActive(true);
    }
    SetEnabled(false);
}
