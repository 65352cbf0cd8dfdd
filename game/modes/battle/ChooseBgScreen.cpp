/*
 * Passes the screen calls on to the wired chooser; while that reference is empty, Show and Init do
 * nothing and IsShown gives false.
 */
#include "game/modes/battle/ChooseBgScreen.h"

#include "engine/core/GameObject.h"

#include "game/dressing/ChooseBgController.h"

void ChooseBgScreen::Show(bool isShow) {
    if (ChooseBgController* c = chooser.Get()) {
        c->Show(isShow);
    }
}

bool ChooseBgScreen::IsShown() const {
    ChooseBgController* c = chooser.Get();
    return c && c->Object().ActiveSelf();
}

void ChooseBgScreen::Init() {
    if (ChooseBgController* c = chooser.Get()) {
        c->Init();
    }
}
