#pragma once

namespace engine {
class GameObject;
}

class ChooseBgController;

// The battle background chooser's screen: the two panels with the versus mark, the ten theme
// cards in two rows and the battle button. Built hidden.
struct ChooseBgLayout {
    static constexpr int kColumns = 5;
    static constexpr float kCardWidth = 196;
    static constexpr float kCardHeight = 300;
    static constexpr float kCardGap = 12;

    static ChooseBgController* Build(engine::GameObject* parent, int cardCount);
};
