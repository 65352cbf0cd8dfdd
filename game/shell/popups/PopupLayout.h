#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Popup;

// The frame every popup of the game is built in: a full-screen root (built hidden), the dark
// "Mask", the "Panel" (a rounded frame that scales and fades) and a title ribbon across its
// top. The popup's own content goes into the panel.
struct PopupLayout {
    // How far in, in the frame's pixels, both looks of the frame are solid: from the left and
    // right edges, from the top and bottom (their shadow and rounded corners lie outside); a test
    // reads the built frames' pixels to keep this true.
    static constexpr engine::Vec2 kFrameSolidInset{50, 23};

    engine::GameObject* root = nullptr;
    engine::Image* mask = nullptr;
    engine::CanvasGroup* panel = nullptr;
    engine::Text* title = nullptr;

    engine::GameObject* Panel() const;

    // Builds the frame under parent; the root is named after the popup.
    static PopupLayout Build(engine::GameObject* parent, std::string popupName, std::string title,
                             engine::Vec2 panelSize);
    // Wires a popup component added to the root.
    void Wire(Popup& popup) const;
    // A close X (a button named OnClickClose) at the panel's top-right corner.
    void AddCloseButton(Popup& popup) const;
};
