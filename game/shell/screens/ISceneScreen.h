#pragma once
#include "game/shell/screens/IScreen.h"

// A screen of the main scene that home opens through the ScreenRegistry: the battle background
// chooser, the cosplay list, the gallery. Their components implement it, so home reaches them
// without knowing them; a registry entry without one counts as missing.
class ISceneScreen : public IScreen {
  public:
    // Fills the screen afresh; called right after it is shown.
    virtual void Init() = 0;
};
