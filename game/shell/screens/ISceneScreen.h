#pragma once

// A screen of the main scene that home opens through the ScreenRegistry: the battle background
// chooser, the cosplay list, the gallery. Their components implement it, so home reaches them
// without knowing them; a registry entry without one counts as missing.
class ISceneScreen {
  public:
    virtual ~ISceneScreen() = default;
    // Shows or hides the screen.
    virtual void Show(bool isShow) = 0;
    // Fills the screen afresh; called right after it is shown.
    virtual void Init() = 0;
};
