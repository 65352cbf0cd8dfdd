/*
 * Forwards Show and Init to the referenced chooser, and does nothing when that reference is empty.
 */
#include "game/modes/battle/ChooseBgScreen.h"

#include "game/dressing/ChooseBgController.h"

void ChooseBgScreen::Show(bool isShow) {
    if (ChooseBgController* c = chooser.Get()) {
        c->Show(isShow);
    }
}

void ChooseBgScreen::Init() {
    if (ChooseBgController* c = chooser.Get()) {
        c->Init();
    }
}
