#pragma once

// The desktop's fullscreen choice: the display's mode, remembered in the player's settings for
// the next start. F11, Alt+Enter and the settings switch all come here.
namespace Fullscreen {

bool IsOn();
// Puts the display in that mode and stores the choice; an open settings popup shows it.
void Set(bool on);
void Toggle();

}  // namespace Fullscreen
