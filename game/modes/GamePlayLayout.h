#pragma once

namespace engine {
class GameObject;
}

class GamePlay;

// The dress-up session, built into the main view: its view (the first child, which Show
// toggles) with the backdrop, the battle background, both dolls' background layers and the
// couple, and the session controls (_gamePlay): the buttons that slide in, the catalogue (item
// grid over the tab bar) and the two confirmation panels.
struct GamePlayLayout {
    // The studio behind a couple without a background of its own: a plain colour, a pattern and
    // a gradient, drawn once into one opaque picture.
    static constexpr const char* kBackdropPlain = "Background/Plain/Plain01";
    static constexpr const char* kBackdropPattern = "Background/Pattern/Pattern03";
    static constexpr const char* kBackdropGradient = "Background/Gradient/Gradient01";
    // The studio in the Christmas look.
    static constexpr const char* kBackdropChristmas = "Background/Christmas/WinterStudio";
    static constexpr float kDollScale = 0.58f;
    static constexpr float kDollSpacing = 420;
    // The item grid's top below the catalogue area's top, and the tab bar's height.
    static constexpr float kListTop = -16;
    static constexpr float kTabBarHeight = 166;

    static GamePlay* Build(engine::GameObject* parent);
};
