#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/InputEvent.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/KeyFocus.h"

// Key presses as the window delivers them, for a world of the whole game (ModesWorld and the
// worlds built on it).
namespace key_presses {

using Key = engine::InputEvent::Key;

template <class World>
void Press(World& game, Key key, bool shift = false) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::KeyDown;
    e.key = key;
    e.shift = shift;
    game.run.input->Enqueue(e);
    game.Frames(2);
}

// The name of the popup on top, or "" when none is open.
inline std::string TopPopup() {
    ::Popup* popup = UIManager::Instance()->TopmostPopup();
    return popup ? popup->Object().Name() : "";
}
template <class World>
std::string Focused(World& game) {
    KeyFocus* focus = game.template Find<KeyFocus>();
    engine::GameObject* focused = focus ? focus->Focused() : nullptr;
    return focused ? focused->Name() : "";
}

// Tab until the ring is on the button of that name; false when a whole round of Tab misses it.
template <class World>
bool TabTo(World& game, const std::string& name) {
    for (int i = 0; i < 80 && Focused(game) != name; ++i) Press(game, Key::Tab);
    return Focused(game) == name;
}

// The same arrow until the ring is on that button (in the tab bar each step changes tab).
template <class World>
bool ArrowTo(World& game, Key key, const std::string& name) {
    for (int i = 0; i < 40 && Focused(game) != name; ++i) {
        Press(game, key);
        game.Advance(0.4);
    }
    return Focused(game) == name;
}

// Tab to the button, press Enter, and let what it starts play out.
template <class World>
bool PressByKeys(World& game, const std::string& name, double settle = 1.5) {
    if (!TabTo(game, name)) return false;
    Press(game, Key::Return);
    game.Advance(settle);
    return true;
}

}  // namespace key_presses
