#pragma once
#include "game/shell/popups/Popup.h"

// "Leave the game?", asked when the player backs out of home (Esc on the desktop). Its no
// button is the base close.
class PopupQuitGame : public Popup {
  public:
    // Closes the popup and asks the run to end, as closing the window does.
    void OnClickYes();
};
