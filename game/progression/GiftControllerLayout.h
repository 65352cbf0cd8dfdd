#pragma once

class GiftController;

// The gift box: the controller's object becomes a canvas of its own (between the screens and
// the popups) holding the box button.
struct GiftControllerLayout {
    static void Build(GiftController& controller);
};
