#pragma once
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/render/InputEvent.h"

namespace engine {
class GameObject;
}

// The desktop's keys, heard while no text field has the focus.
// - Esc backs out one step: it closes the topmost popup as its close button would, else presses
//   the front screen's own way back (its back or home button), else, on home, asks whether to
//   leave the game. One press is one step: while something animates or blocks input (the
//   screen-change cover, a popup opening or closing, the sponsor break) it does nothing.
// - F11 and Alt+Enter switch fullscreen.
// - The rest of the keys move and press the focus ring (KeyFocus, on the same object).
class KeyboardShortcuts : public engine::Component {
  public:
    enum class Back { Nothing, ClosedPopup, PressedBack, AskedToQuit };

    void OnEnable() override;
    void OnDisable() override;

    // Handles one key; true when it was one of the shortcuts.
    bool OnKey(const engine::InputEvent& event);
    // What Esc does now.
    Back GoBack();
    // The screen-change cover, the sponsor break or another blocking layer holds input.
    static bool InputBlocked();

  private:
    // A tap on the button, through the same raycast a finger's tap takes; false when the button
    // is not visible and uncovered.
    static bool Press(engine::GameObject* button);

    engine::Connection _listener;
};
