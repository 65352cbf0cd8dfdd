#pragma once
#include "game/shell/popups/Popup.h"

// "Go home?" asked by the dress-up session's home button. Its no button is the base close.
class PopupAskQuit : public Popup {
  public:
    // Closes the popup and goes home behind the screen-change cover.
    void OnClickYes();
};
