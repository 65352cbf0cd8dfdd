#pragma once
#include <string>

namespace engine {

// One input happening, already taken out of the platform layer (the window's event pump or a
// script in headless runs). Pointer positions are output pixels, y down from the top-left;
// mouse and touch are the same single pointer.
struct InputEvent {
    enum class Type {
        Quit,
        Resize,  // x, y: the new output size in pixels
        FocusGained,
        FocusLost,
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,      // wheelY: positive scrolls up (away from the user)
        Pinch,      // pinch: the factor two fingers' distance changed by (above 1: apart)
        TextInput,  // text: UTF-8 of the typed characters
        KeyDown,    // key: one of the Key values below
    };
    // Keys the UI cares about; everything else arrives as Key::Other.
    enum class Key {
        None,
        Backspace,
        Delete,
        Return,
        Escape,
        Left,
        Right,
        Home,
        End,
        Tab,
        Back,
        F11,
        Other,
        Up,
        Down,
        PageUp,
        PageDown,
        Space
    };

    Type type = Type::PointerMove;
    float x = 0;
    float y = 0;
    float wheelY = 0;
    float pinch = 1;
    std::string text;
    Key key = Key::None;
    bool alt = false;  // key: an Alt key was held
    // KeyDown only: the letter key pressed ('a'-'z', else 0) and the modifiers held, for the
    // game's shortcuts (Ctrl+Z); text entry goes through TextInput instead.
    char letter = 0;
    bool ctrl = false;
    bool shift = false;
};

}  // namespace engine
