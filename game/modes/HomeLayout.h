#pragma once

namespace engine {
class GameObject;
}

class Home;

// The home screen, built into the main view: its view (the first child, which Show toggles)
// with the background, the couple, the four button groups that slide in and the tutorial's
// highlights; Home, TutorialController and the pointer effect sit on the screen's object.
struct HomeLayout {
    static constexpr const char* kBackground = "Background/Scenery/Scenery05";
    static constexpr float kDollScale = 0.6f;
    static constexpr float kDollSpacing = 390;
    static constexpr float kCoupleFeetY = 560;

    static Home* Build(engine::GameObject* parent);
};
